/*
 * Loads the saved progress, then sets the level reached before the first screen opens, since the
 * choice of levels reads it; a failed read stops there.
 */
#include "gravenik/forms/graveni1.h"

#include "gravenik/rules/progression.h"

namespace gravenik {

Task graveni1::Travaille() {
  const bool lue = co_await LitProgression(Text(kPremièreProgression));
  if (!lue) co_return;
  état.gNiveauAtteint = NiveauAtteint(suite.gProgression);
  Affiche(programme.description.premierEcran);
}

}  // namespace gravenik
