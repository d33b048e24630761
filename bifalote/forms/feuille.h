#pragma once

#include "bifalote/rules/globales.h"
#include "shell/forms/feuille.h"

namespace bifalote {

using Feuille = AvecEtat<Globales>;

inline constexpr ModeEcran kEcranResultats = 8, kEcranChoix = 9;

constexpr ModeEcran EcranDe(Exercice exercice) {
  return LigneDe(exercice) + 1;
}

inline constexpr Color kBleuPâle = bgr(0xFFFF80), kCrème = rgb(0xFFFFE0);

/// One text of each row of a table, for a list.
template <class Table, class Colonne = std::identity>
std::vector<Text> Lignes(const Table& table, Colonne colonne = {}) {
  std::vector<Text> lignes;
  for (const auto& ligne : table) lignes.emplace_back(std::invoke(colonne, ligne));
  return lignes;
}

}  // namespace bifalote
