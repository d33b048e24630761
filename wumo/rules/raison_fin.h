#pragma once

#include "wumo/rules/etapes.h"

namespace wumo {

/// The end code of a game. The first two are the wall's; each room has the one after the last.
enum class RaisonFin { Abandon = 1, PointsEpuisés = 7, Assommé = 13, Diamant, NouveauNiveau };

RaisonFin AbandonDans(const Etape& étape);
RaisonFin PointsEpuisésDans(const Etape& étape);
/// The pupil was hit and will not try again. In a room, that is giving up.
RaisonFin AssomméDans(const Etape& étape);

Text TexteDeFin(RaisonFin raison, int niveauJoué);

}  // namespace wumo
