/*
 * Runs an exercise in which the player completes a sentence by picking each word from a list of
 * candidates. Présente() draws a sentence, builds jeu_ from it and fills the screen; each choice
 * in the list then goes to VerifieMot(), which asks jeu_ for the outcome and offers new candidates
 * after a right word. The wrong words shown come from MotsBanque, which load() reads.
 */
#include "kela/forms/kela4.h"

namespace kela {
namespace {

constexpr ParNiveau<int> kCorps{{14, 14, 12, 12, 11, 11, 10, 10, 10}};

// The leading line break keeps the first word off the top edge: two words a and b with the dash "-
// " give "\n- a\n- b\n", and no words give a lone line break.
Text EnListe(const std::vector<Text>& mots, const Text& tiret) {
  Text liste = u"\n";
  for (const Text& mot : mots) liste += tiret + mot + u"\n";
  return liste;
}

}  // namespace

kela4::kela4(Programme& programme)
    : Cadre(programme, {.titre = u"kela - 4 - Finir une phrase",
                        .placeOuiNon = {780, 5100, 2400, 900},
                        .duréeOuiNon = 0.5}) {
  AfficheModeEmploi();
  txtAffPh.setSpokenName(u"Phrase à compléter");
  txtAffPh.setFont(sans(kCorps[gNiveau]));
  lstChoixMot.setSpokenName(u"Mots proposés");
  lstChoixMot.setFont(sans(kCorps[gNiveau]));
  lstChoixMot.onChoose = [this](int rang) { return VerifieMot(rang); };
}

Task kela4::load() {
  MotsBanque = LitBanque(suite.dossier);
  co_return;
}

void kela4::AfficheModeEmploi() {
  lblExplic1.setText(
      u" FINIR  UNE  PHRASE  :  MODE D'EMPLOI\n\n\n\n\n\n"
      u" Dans le cadre orange, tu vois 2 mots qui forment le début d'une phrase.\n"
      u" Tu devras choisir le 3ème mot de cette phrase dans la liste de mots bleus.\n");
  lblExplic2.setText(u"     - cheval\n      - enragé\n      - branche\n      - gentil\n");
  lblExplic2.setAlign(Align::MiddleLeft);
  lblExplic3.setText(u"\n   Sur une ...");
  lblExplic4.setText(
      u" Bien entendu, c'est le mot : \n\n\n"
      u" Tu trouveras les autres mots de la phrase de la même façon.\n"
      u"Bon courage!");
  lblExplic5.setText(u" branche");
}

bool kela4::Présente() {
  // When no sentence can be drawn, jeu_ and the screen keep their previous state.
  if (!séance.TirePhrase(suite.hasard)) return false;
  jeu_.emplace(séance.phrase(), gNiveau);
  lblMotsLongs.setText(EnListe(jeu_->MotsLongs(), u"   - "));
  AffichePhrase();
  AfficheChoix();
  return true;
}

void kela4::AffichePhrase() {
  txtAffPh.setText(u" PHRASE  A  COMPLETER :\r\n" + jeu_->Texte());
}

void kela4::AfficheChoix() {
  const int numéro = jeu_->MotCourant();
  fraChoixMot.setText(u"Choisis le mot No" + Str(numéro) + u" de la phrase.");
  lstChoixMot.setRows(jeu_->TireCandidats(numéro, MotsBanque, suite.hasard));
  lstChoixMot.setFocus();
  // After the last word there is no word numéro + 1 to draw candidates for, so the preview is
  // emptied and the method stops here.
  if (jeu_->AuDernierMot()) {
    lblTitreAide1.setText({});
    lblMotSuivant.setText({});
    return;
  }
  lblTitreAide1.setText(u"Le mot No" + Str(numéro + 1) + u" se trouve dans cette liste.");
  lblMotSuivant.setText(
      EnListe(jeu_->TireCandidats(numéro + 1, MotsBanque, suite.hasard), u"  - "));
}

Task kela4::VerifieMot(int rang) {
  // The row's text is read first, since AfficheChoix() replaces the rows and rang would then point
  // at another word.
  const Coup coup = jeu_->VerifieMot(lstChoixMot.row(rang), compteurs);
  AffichePhrase();
  // After a wrong word the same candidates stay in the list for another try.
  if (coup == Coup::Juste) AfficheChoix();
  return Conclut(coup);
}

}  // namespace kela
