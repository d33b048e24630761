#pragma once

#include <chrono>

#include "wumo/rules/etapes.h"
#include "wumo/rules/joueur.h"
#include "wumo/rules/operations.h"

namespace wumo {

/// One stage, stone by stone: each stone bears the result of one of the operations.
class Ascension {
 public:
  enum class Choix { SansEffet, Juste, Faux };
  struct Pierre {
    Position position;
    int nombre;
  };

  Ascension(const Etape& étape, int niveau, Random& hasard);

  /// Judges the operation of that rank against the current stone, and counts the points.
  Choix VerifieOperation(int rang, Joueur& joueur);
  void TempsEcoulé(Joueur& joueur) const { joueur.Gagne(-gPointsParPierre); }
  bool Terminée() const { return courante_ == std::ssize(pierres_); }
  /// The time allowed for the current stone.
  std::chrono::milliseconds gDelai() const;

  /// Draws the column, one of four, down which something falls.
  int ColonneDeChute(Random& hasard) const;
  /// The heights between which it falls.
  int HautDeChute() const { return muraille_ ? 900 : 0; }
  int BasDeChute(int colonne) const;
  bool Touche(int colonne) const { return colonne == Ici().colonne; }

  /// The text of one that has been used is empty.
  const std::vector<Opération>& opérations() const { return opérations_; }
  const std::vector<Pierre>& pierres() const { return pierres_; }
  /// The rank of the stone to reach, from 0.
  int PierreCourante() const { return courante_; }

 private:
  Position Ici() const { return pierres_.at(courante_).position; }

  bool muraille_;
  int gPointsParPierre;
  std::vector<Opération> opérations_;
  std::vector<Pierre> pierres_;
  int courante_ = 0;
};

}  // namespace wumo
