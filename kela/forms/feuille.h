/*
 * Gives the forms their common base, their screen numbers and their pale colours.
 */
#pragma once

#include "kela/rules/globales.h"
#include "shell/forms/feuille.h"

namespace kela {

using Feuille = AvecEtat<Globales>;

inline constexpr ModeEcran kEcranChoix = 1, kEcranRésultats = 10, kEcranCréation = 11;

// Exercise 1 is screen 2 and exercise 8 is screen 9, just before the results.
constexpr ModeEcran EcranDe(Exercice exercice) {
  return static_cast<int>(exercice) + 1;
}

inline constexpr Color kJaunePâle = bgr(0x80FFFF), kVertPâle = bgr(0x80FF80),
                       kCyanPâle = bgr(0xFFFF80);

}  // namespace kela
