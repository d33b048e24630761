#pragma once

#include "wumo/rules/etapes.h"

namespace wumo {

/// The end code of a game. `Abandon`, `PointsEpuisés` and `Assommé` are the wall's, and each room
/// has the code after the last; a fall in the rooms has its own series, from the kitchens'
/// `AssomméDansLeChâteau` on. Codes keep their meaning: a new one goes after the others.
enum class RaisonFin {
  Abandon = 1,
  PointsEpuisés = 7,
  Assommé = 13,
  Diamant,
  NouveauNiveau,
  AssomméDansLeChâteau,
};

RaisonFin AbandonDans(const Etape& étape);
RaisonFin PointsEpuisésDans(const Etape& étape);
/// The pupil was hit and will not try again.
RaisonFin AssomméDans(const Etape& étape);

Text TexteDeFin(RaisonFin raison, int niveauJoué);

}  // namespace wumo
