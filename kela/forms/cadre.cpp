/*
 * Drives an exercise made of sentences, from the instructions to the results screen.
 * PhraseSuivante shows a sentence, Conclut handles the outcome of each move, and a finished
 * sentence leads to a question, then to the next sentence or to Termine. The séance supplies the
 * score and the reasons for ending.
 */
#include "kela/forms/cadre.h"

namespace kela {

// The base class reads the réglages parameter before it is moved into réglages_, so the body must
// use the member.
Cadre::Cadre(Programme& programme, Réglages réglages)
    : Feuille(programme, {.caption = réglages.titre, .fore = kYellow, .back = kDarkGreen},
              réglages.ajustement),
      réglages_(std::move(réglages)) {
  lblOuiNon.place(réglages_.placeOuiNon);
  cmdAbandon.place(réglages_.placeAbandon);
  cmdContinuer.onClick = [this] { return PhraseSuivante(); };
  cmdAbandon.onClick = [this] { return Abandonne(); };
  cmdContinuer.setFocus();
  AfficheScore();
}

Look Cadre::Explication(Rect place, Color encre, std::optional<Color> fond) {
  return {.at = place, .font = courierBold(9.75), .fore = encre, .back = fond};
}

Text Cadre::Aérée(const std::vector<Text>& lignes, TextView marge) {
  return Text(marge) + join(lignes, u"\n\n" + Text(marge));
}

void Cadre::AfficheScore() {
  lblScore.setText(séance.Score());
}

Task Cadre::MontreOuiNon(Verdict lequel) {
  constexpr TextView kTextes[] = {u"NON", u"OUI", u"MOT JUSTE"};
  // The texts are indexed by Verdict and must keep its order.
  lblOuiNon.setText(kTextes[static_cast<int>(lequel)]);
  lblOuiNon.setFont(sansBold(lequel == Verdict::MotJuste ? 24 : 36));
  lblOuiNon.setBack(lequel == Verdict::Oui ? kGreen : kRed);
  lblOuiNon.show();
  co_await Attendre(réglages_.duréeOuiNon);
  lblOuiNon.hide();
}

// A cancelled display never reaches its own hide, so the label is hidden here.
void Cadre::EffaceVerdict() {
  verdict.cancel();
  lblOuiNon.hide();
}

Task Cadre::Conclut(Coup coup) {
  AfficheScore();
  if (coup == Coup::Faux) {
    if (réglages_.bipSiFaux) beep();
    // Started without being awaited, so the move ends while the verdict is still showing.
    verdict.start(MontreOuiNon(Verdict::Non));
  } else if (coup == Coup::PhraseTerminée) {
    co_await ProposeLaSuite();
  }
}

Task Cadre::ProposeLaSuite() {
  EffaceVerdict();
  const bool encore = co_await confirm(réglages_.question, réglages_.titreQuestion);
  if (!encore) co_return Termine(séance.EnRoute());
  co_await PhraseSuivante();
}

Task Cadre::PhraseSuivante() {
  hideAll(fraModeEmploi, cmdContinuer);
  cmdAbandon.show();
  if (Présente()) {
    fraExercice.show();
    co_return AfficheScore();
  }
  const RaisonFin raison = séance.AuBout();
  // Reached when Présente has nothing more to show; the séance says whether the story is finished
  // or the sentences have run out.
  const Text annonce = raison == RaisonFin::HistoireFinie
                           ? u"L'histoire est finie."
                           : u"Je n'ai plus de phrases à te présenter.";
  co_await message(annonce, u"EXERCICE TERMINE");
  Termine(raison);
}

Task Cadre::Abandonne() {
  // The exercise is interrupted before the question and resumes only on a refusal.
  Interrompt();
  const bool oui = co_await confirm(u"Es-tu sûr(e) de vouloir abandonner ?", u"ABANDON ?");
  if (oui) co_return unload();
  Reprend();
}

void Cadre::Termine(RaisonFin raison) {
  état.gRaisonFin = raison;
  unload();
  Affiche(kEcranRésultats);
}

}  // namespace kela
