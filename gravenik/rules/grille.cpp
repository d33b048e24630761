/*
 * Keeps a floor's numbers in one list, row by row, and works out positions and neighbours from the
 * index. RemplitGrille writes to every cell, so it has to come before the centre and the drawn
 * cells get their own numbers.
 */
#include "gravenik/rules/grille.h"

#include <algorithm>

namespace gravenik {

Grille::Grille(const Niveau& niveau)
    : NbColonnes(niveau.NbColonnes),
      NbLignes(niveau.NbLignes),
      ValeursCases(NbColonnes * NbLignes) {}

std::optional<Case> Grille::Voisine(Case c, Direction direction) const {
  using enum Direction;
  const int colonne = Colonne(c) + (direction == Est) - (direction == Ouest);
  const int ligne = Ligne(c) + (direction == Sud) - (direction == Nord);
  // Without this test, a step east from the last column would land on the first cell of the next
  // row.
  if (colonne < 0 || colonne >= NbColonnes || ligne < 0 || ligne >= NbLignes) return std::nullopt;
  return CaseEn(colonne, ligne);
}

std::optional<Direction> Grille::Vers(Case de, Case à) const {
  for (const Direction direction : kDirections) {
    if (Voisine(de, direction) == à) return direction;
  }
  return std::nullopt;
}

Case Grille::Cherche(int valeur) const {
  // A number that no cell holds would give NbCases(), an index that at() refuses with an
  // exception.
  return static_cast<Case>(std::ranges::find(ValeursCases, valeur) - ValeursCases.begin());
}

void Grille::RemplitGrille(int ValeurMin, int ValeurMax, Random& hasard) {
  for (int& valeur : ValeursCases) valeur = hasard.between(ValeurMin, ValeurMax - 1);
}

Case Grille::PlaceDepart(int ValeurDepart) {
  // The level table has odd sizes only, so half the cell count is the true middle: 9 by 9 gives
  // cell 40, column 4 of row 4.
  ValeursCases[Centre()] = ValeurDepart;
  return Centre();
}

std::vector<Case> Grille::TireCases(int nombre, Case coin, Random& hasard) const {
  std::vector<Case> libres;
  for (Case c = 0; c < NbCases(); ++c) {
    const bool écartée = c == Centre() || Colonne(c) == Colonne(coin) || Ligne(c) == Ligne(coin);
    if (!écartée) libres.push_back(c);
  }
  hasard.shuffle(libres);
  // There must be at least `nombre` free cells, or resize would pad the list with cell 0. A 9 by 9
  // grid leaves 8 * 8 - 1 = 63.
  libres.resize(nombre);
  return libres;
}

}  // namespace gravenik
