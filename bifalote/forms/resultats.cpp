/*
 * Sums up the exercise just left, then adds it to the progression and saves that. The text is made
 * in the constructor, the recording waits for activate.
 */
#include "bifalote/forms/resultats.h"

namespace bifalote {

Résultats::Résultats(Programme& programme)
    : Feuille(programme, {.caption = u"BIFALOTE - Résultats"}) {
  std::vector<Text> lignes{
      u"Exercice choisi : " + état.gTexteExercice,
      u"Niveau choisi : " + état.gTexteNiveau,
      u"Coups réussis   : " + Str(état.gCoupsReussis),
      u"Coups joués     : " + Str(état.gCoupsJoues),
  };
  // With nothing tried there is no percentage to give, as the count of attempts would be zero.
  if (état.gCoupsJoues > 0) {
    lignes.push_back(u"Pourcentage de réussites : " + Str(état.Bilan().Pourcentage()) + u" %.");
  }
  lblRésult.setText(u"\n" + join(lignes, u"\n\n") + u"\n\n");
}

Task Résultats::activate() {
  if (état.gCoupsJoues > 0) co_await EnregistreExercice();
}

Task Résultats::EnregistreExercice() {
  suite.gProgression = AvecResultat(suite.gProgression, état.Bilan());
  co_await SauveProgression();
}

}  // namespace bifalote
