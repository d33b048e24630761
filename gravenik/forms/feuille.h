/*
 * Gives the game's forms their common base, bound to Globales, and their shared background.
 */
#pragma once

#include "gravenik/rules/globales.h"
#include "shell/forms/feuille.h"

namespace gravenik {

using Feuille = AvecEtat<Globales>;

inline constexpr Color kFondDuDonjon = rgb(0x27345A);

}  // namespace gravenik
