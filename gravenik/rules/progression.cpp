/*
 * Reads the saved level and decides what a finished game adds to it.
 */
#include "gravenik/rules/progression.h"

#include <algorithm>

#include "gravenik/rules/niveaux.h"

namespace gravenik {

int NiveauAtteint(TextView progression) {
  // A saved 0 gives level 1, and 12 gives level 10.
  return std::clamp(CInt(Val(progression)), 1, kNbNiveaux);
}

Bilan FaitLeBilan(const Globales& partie) {
  using enum Bilan::Issue;
  // Giving up comes first, so it saves nothing even at the highest level. Str writes a leading
  // space, as in “ 2”.
  if (partie.gAbandon) return {Abandon};
  if (partie.gNiveauChoisi < partie.gNiveauAtteint) return {NiveauInférieur};
  if (partie.gNiveauChoisi == kNbNiveaux) return {DernierNiveau, Str(kNbNiveaux)};
  return {NiveauSupérieur, Str(partie.gNiveauChoisi + 1)};
}

}  // namespace gravenik
