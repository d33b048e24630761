#pragma once

#include "gravenik/rules/niveaux.h"

namespace gravenik {

/// The bomb under the staircase, which counts the errors of one floor.
class Bombe {
 public:
  enum class Etat { Cachée, Visible, Amorcée, Explosée };

  explicit Bombe(const Niveau& niveau) : ErreursTolerees(niveau.ErreursTolerees) {}

  void CompteErreur() { ++NbErreurs; }

  Etat état() const {
    if (NbErreurs > ErreursTolerees) return Etat::Explosée;
    if (NbErreurs == ErreursTolerees) return Etat::Amorcée;
    return NbErreurs > 0 ? Etat::Visible : Etat::Cachée;
  }

 private:
  int ErreursTolerees;
  int NbErreurs = 0;
};

}  // namespace gravenik
