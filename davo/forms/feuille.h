/*
 * Ties the program's forms to its own state, Globales, and gives them common screen modes and a
 * colour.
 */
#pragma once

#include "davo/rules/globales.h"
#include "shell/forms/feuille.h"

namespace davo {

using Feuille = AvecEtat<Globales>;

inline constexpr ModeEcran kEcranAccueil = 0, kEcranOptions = 2, kEcranTravail = 3,
                           kEcranRésultats = 4;

inline constexpr Color kBleuPâle = bgr(0xFFFF80);

}  // namespace davo
