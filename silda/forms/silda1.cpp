/*
 * Readies the pupil's results for the number of exercises in the list, and shows the list only if
 * that succeeded; the teacher's action opens the editor instead.
 */
#include "silda/forms/silda1.h"

#include "silda/rules/liste.h"
#include "silda/rules/progression.h"

namespace silda {

silda1::silda1(Programme& programme) : AccueilCommun(programme) {
  mnuCréation.onClick = [this] { SaisieCodeMaitre(); };
}

Task silda1::Travaille() {
  const int nbExercices = Liste::Lit(suite.dossier).gNbExercices();
  const auto prépare = [this, nbExercices] { PrépareProgression(suite, nbExercices); };
  const bool prête = co_await Insiste(*this, prépare);
  if (prête) Affiche(kEcranListe);
}

Task silda1::ActionDuMaître() {
  co_await Affiche(kEcranEditeur);
}

}  // namespace silda
