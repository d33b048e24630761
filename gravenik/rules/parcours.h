#pragma once

#include "gravenik/rules/grille.h"

namespace gravenik {

/// Floors 1 and 2: counting on by a fixed step, from the centre to the violet cell.
class Parcours {
 public:
  enum class Genre {
    Chemin,  ///< The numbers lie along a hidden path of neighbouring cells.
    Sauts,   ///< They are scattered, and any cell that holds the next one will do.
  };
  enum class Coup { Départ, DéjàJouée, HorsChemin, ErreurDeCalcul, FaussePiste, Atteinte, Arrivée };

  Parcours(Genre genre, const Niveau& niveau, int pas, Random& hasard);

  Coup Joue(Case c);
  /// Jumps to the first cell that holds the number, if it is the next one.
  Coup Ecrit(int nombre);

  const Grille& grille() const { return grille_; }
  Aspect AspectDe(Case c) const;
  int MarchesMontées() const { return static_cast<int>(atteintes_.size()); }
  int ValeurDepart() const { return grille_[CaseDepart]; }
  Case CaseArrivee() const { return étapes_.back(); }

 private:
  bool Prolonge(Case bout, int reste, Random& hasard);
  bool CaseOccupee(Case c) const;
  Case CaseJouee() const { return atteintes_.empty() ? CaseDepart : atteintes_.back(); }
  int NombreSuivant() const { return grille_[CaseJouee()] + Pas; }

  Genre genre_;
  int Pas;
  Grille grille_;
  Case CaseDepart;
  /// The cells that were given the numbers after the start, in order.
  std::vector<Case> étapes_;
  std::vector<Case> atteintes_;
};

}  // namespace gravenik
