/*
 * Fills the shared player from the progression read, then shows the presentation, unless reading
 * fails.
 */
#include "wumo/forms/wumo1.h"

namespace wumo {

Task wumo1::Travaille() {
  const Joueur débutant;
  const bool lue = co_await LitProgression(débutant.Progression());
  if (!lue) co_return;
  état.joueur = Joueur::Lit(suite.gProgression);
  Affiche(kEcranPrésentation);
}

}  // namespace wumo
