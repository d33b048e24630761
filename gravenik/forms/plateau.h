#pragma once

#include <map>

#include "gravenik/forms/feuille.h"
#include "gravenik/rules/labyrinthe.h"

namespace gravenik {

/// The grid of number cells on the game screen, and the barriers between them.
class Plateau {
 public:
  Plateau(Feuille& feuille, const Niveau& niveau);

  void Montre(const auto& étage) {
    for (Case c = 0; c < étage.grille().NbCases(); ++c) {
      MontreCase(c, étage.grille()[c], étage.AspectDe(c));
    }
  }
  void MontreMurs(const std::set<Mur>& murs);
  /// Flashes a cell, and leaves it red.
  Task Clignote(Case c);

  /// A double-click raises it once.
  Event<Case> onClick;

 private:
  Task Clique(Case c);
  void MontreCase(Case c, int nombre, Aspect aspect);

  Feuille& feuille_;
  std::deque<Label> lblNbres;
  std::map<Mur, Line> lineBarr;
  /// The cell on which the second click of a double-click is under way.
  std::optional<Case> doublée_;
};

}  // namespace gravenik
