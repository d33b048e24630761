/*
 * Gives the forms of jakori their common base and their shared colours.
 */
#pragma once

#include "jakori/rules/globales.h"
#include "shell/forms/feuille.h"

namespace jakori {

using Feuille = AvecEtat<Globales>;

inline constexpr Color kFond = rgb(0x1F5C7A);
inline constexpr Color kPapier = rgb(0xFFFBEA);

}  // namespace jakori
