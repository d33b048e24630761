#pragma once

#include "gravenik/rules/grille.h"

namespace gravenik {

/// Floor 3: a chain of numbers, shown in red two at a time, whose differences the pupil types.
class Différences {
 public:
  enum class Coup { ErreurDeCalcul, Juste, Arrivée };

  Différences(const Niveau& niveau, Random& hasard);

  Coup Ecrit(int différence);

  const Grille& grille() const { return grille_; }
  const std::vector<int>& chaîne() const { return Chaine; }
  Aspect AspectDe(Case c) const;
  int MarchesMontées() const { return RangChaine - 1; }

 private:
  Coup NombreRougeSuivant();

  Grille grille_;
  std::vector<int> Chaine;
  /// The place in `Chaine` of the newer red number.
  int RangChaine = 0;
  /// The older red cell, and the newer.
  Case CaseDepart;
  Case CaseJouee;
};

}  // namespace gravenik
