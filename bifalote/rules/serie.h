#pragma once

#include <array>

#include "bifalote/rules/nombre.h"
#include "platform/base/random.h"

namespace bifalote {

/// Six numbers that lie close together, to be picked one by one in a drawn order.
class Serie {
 public:
  static constexpr int kTaille = 6;

  enum class Choix {
    Juste,
    Faux,
    ErreurDOrdre,  ///< The first number picked is the one that should come last.
  };

  static Serie TireSerie(int niveau, Random& hasard);

  Choix Choisit(int ligne);

  bool Croissante() const { return croissante_; }
  bool Finie() const { return Rang == kTaille; }
  bool Classé(int ligne) const { return RangDe(ligne) < Rang; }
  /// A wrong choice has just made it time to show every number with three decimals.
  bool AppelleAideDécimale() const { return décimale_ && erreurs_ == 1; }

  /// What a row of the list shows: nothing once its number is classed.
  Text Ligne(int ligne) const;
  Text AideDécimale(int ligne) const;
  /// The numbers classed so far, with their signs.
  const Text& Classement() const { return classement_; }

  /// By row; the first is the one that the others were drawn around.
  std::array<Nombre, kTaille> NombresSerie;

 private:
  int RangDe(int ligne) const;

  bool décimale_ = false;
  bool croissante_ = true;
  int Rang = 0;
  int erreurs_ = 0;
  Text classement_;
};

}  // namespace bifalote
