/*
 * Lets the player type erased words straight over their gaps in a sentence. Présente() shows the
 * sentence and PlaceReponse() lays a text box on the current gap; Tape() and Aide() change its
 * content through jeu_, and Valide() judges it, then places the next box. réponse_ points to the
 * box in use, and while it is null typing, Enter and help do nothing.
 */
#include "kela/forms/kela5.h"

namespace kela {

kela5::kela5(Programme& programme)
    : Cadre(programme, {.titre = u"KELA - 5 - Les mots effacés",
                        .placeOuiNon = {3600, 4200, 2400, 900},
                        .ajustement = Ajustement::SansPolices}) {
  AfficheModeEmploi();
  cmdAbandon.setFont(timesBold(9.75));
  cmdAide.onClick = [this] { Aide(); };
}

void kela5::AfficheModeEmploi() {
  lblExplic0.setText(
      u"\n  LES  MOTS  EFFACES : MODE D'EMPLOI\n"
      u"  Dans le cadre bleu, tu vois une phrase incomplète.\n\n\n\n\n\n\n"
      u"  A la place des étoiles, il y a 3 mots de 2 lettres. Tu devras les écrire.\n\n"
      u"  Bien sûr, tu as deviné que les mots à trouver sont :");
  lblExplic1.setText(
      u"\n      Dans ** jardin ** facteur, poussent des fleurs ** toutes les couleurs.");
  lblExplic2.setText(u"\nle\ndu\nde");
}

bool kela5::Présente() {
  // A sentence without words to erase at this level would leave nothing to ask.
  const auto convient = [this](const Phrase& phrase) {
    return !MotsAEffacer(phrase, gNiveau).empty();
  };
  if (!séance.TirePhrase(suite.hasard, convient)) return false;
  jeu_.emplace(séance.phrase(), gNiveau);
  lblAffPh.setText(u" PHRASE  A  COMPLETER :\r\n\r\n" + Aérée(jeu_->Lignes()));
  txtRép.clear();
  // Must follow the clear above, which destroys the boxes réponse_ may still point to.
  PlaceReponse();
  return true;
}

void kela5::Reprend() {
  if (réponse_) réponse_->setFocus();
}

void kela5::PlaceReponse() {
  const auto [ligne, colonne, longueur] = jeu_->PlaceDuMot();
  const auto [largeur, hauteur] = cellOf(lblAffPh.font());
  // Columns count from 1: with cells 120 wide, column 5 starts at 480. The heading takes two rows,
  // so a ligne of 1 lands just below it, and each further one is two rows lower.
  const Look look{
      .at = {largeur * (colonne - 1), 2 * hauteur * ligne, largeur * longueur + 40, hauteur},
      .font = lblAffPh.font(),
      .fore = kDarkGreen,
      .back = kWhite,
      .border = false};
  // A deque keeps its elements in place when it grows at the end, so the pointer stays good.
  réponse_ = &txtRép.emplace_back(fraPhrase, look, TextBoxOptions{.appendOnly = true});
  réponse_->setSpokenName(u"Mot effacé");
  réponse_->onKey = [this](char16_t touche) { return Tape(touche); };
  réponse_->onEnter = [this] { return Valide(); };
  réponse_->setFocus();
}

Task kela5::Tape(char16_t touche) {
  if (!réponse_) co_return;
  const Coup coup = jeu_->Tape(touche, compteurs);
  réponse_->setText(jeu_->Tapé());
  co_await Conclut(coup);
}

Task kela5::Valide() {
  if (!réponse_) co_return;
  const Coup coup = jeu_->Valide(compteurs);
  if (coup != Coup::Faux) {
    // Cleared before the wait, so that keys struck while the verdict shows cannot alter the
    // accepted word; the local reference still reaches the box.
    TextBox& acceptée = *std::exchange(réponse_, nullptr);
    EffaceVerdict();
    co_await MontreOuiNon(Verdict::Oui);
    acceptée.setColors(kPurple, kCyan);
    acceptée.setEnabled(false);
  }
  if (coup == Coup::Juste) PlaceReponse();
  co_await Conclut(coup);
}

void kela5::Aide() {
  if (!réponse_) return;
  jeu_->DonneUneLettre(compteurs);
  réponse_->setText(jeu_->Tapé());
  réponse_->setFocus();
  AfficheScore();
}

}  // namespace kela
