#pragma once

#include <array>
#include <optional>
#include <vector>

#include "gravenik/rules/niveaux.h"

namespace gravenik {

/// A cell's index: row by row, from the top left one.
using Case = int;

enum class Direction { Nord, Ouest, Sud, Est };
inline constexpr std::array kDirections{Direction::Nord, Direction::Ouest, Direction::Sud,
                                        Direction::Est};

/// What a cell is to the pupil at this point of a floor.
enum class Aspect { Ordinaire, Rouge, Violette, Atteinte };

/// The numbers of a floor.
class Grille {
 public:
  explicit Grille(const Niveau& niveau);

  int NbCases() const { return static_cast<int>(ValeursCases.size()); }
  int Colonne(Case c) const { return c % NbColonnes; }
  int Ligne(Case c) const { return c / NbColonnes; }
  Case CaseEn(int colonne, int ligne) const { return ligne * NbColonnes + colonne; }
  std::optional<Case> Voisine(Case c, Direction direction) const;
  /// Nothing unless the two cells share a side.
  std::optional<Direction> Vers(Case de, Case à) const;

  int& operator[](Case c) { return ValeursCases.at(c); }
  int operator[](Case c) const { return ValeursCases.at(c); }
  /// The first cell that holds a number, which one does.
  Case Cherche(int valeur) const;

  /// Draws every number, from `ValeurMin` to `ValeurMax` - 1.
  void RemplitGrille(int ValeurMin, int ValeurMax, Random& hasard);
  /// Puts the start number on the centre cell, and gives that cell.
  Case PlaceDepart(int ValeurDepart);
  /// Draws different cells, other than the centre and outside the row and the column of `coin`.
  std::vector<Case> TireCases(int nombre, Case coin, Random& hasard) const;

 private:
  Case Centre() const { return NbCases() / 2; }

  int NbColonnes;
  int NbLignes;
  std::vector<int> ValeursCases;
};

}  // namespace gravenik
