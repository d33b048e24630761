/*
 * Turns the finished game into a comment and, if the level reached has changed the progression,
 * saves it. The verdict comes from FaitLeBilan, which works on the state that Travail leaves
 * behind.
 */
#include "gravenik/forms/resultats.h"

#include "gravenik/rules/progression.h"

namespace gravenik {
namespace {

Text Commentaire(const Bilan& bilan) {
  switch (bilan.issue) {
    case Bilan::Issue::Abandon:
      return u"\nDommage que tu aies abandonné.\n\n"
             u"J'espère que tu arriveras à sortir de l'gravenike une prochaine fois.";
    case Bilan::Issue::NiveauInférieur:
      return u"Tu n'avais pas joué à ton meilleur niveau.\n\n"
             u"Tu devrais peut-être essayer de le faire.\n\nBon courage !";
    // This outcome must come with a progression, as its value is read here without a test.
    case Bilan::Issue::NiveauSupérieur:
      return u"Tu vas pouvoir jouer au niveau supérieur.\n\nC'est-à-dire au niveau " +
             *bilan.progression + u".";
    case Bilan::Issue::DernierNiveau:
      return u"Félicitations !\n\nTu as terminé le niveau 10, le dernier et le plus difficile.\n\n"
             u"Tu peux rejouer au niveau de ton choix.";
  }
  return {};
}

}  // namespace

Résultats::Résultats(Programme& programme)
    : Feuille(programme, {.caption = u"Gravenik - Résultats", .back = kFondDuDonjon}) {}

Task Résultats::load() {
  const Bilan bilan = FaitLeBilan(état);
  lblRésult.setText(u"\n\n" + Commentaire(bilan));
  // With no new progression there is nothing to save, and the stored one is left as it is.
  if (!bilan.progression) co_return;
  // Stored first, since SauveProgression is given no value of its own.
  suite.gProgression = *bilan.progression;
  co_await SauveProgression();
}

}  // namespace gravenik
