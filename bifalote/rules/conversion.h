#pragma once

#include "bifalote/rules/familles.h"
#include "bifalote/rules/nombre.h"
#include "platform/base/random.h"

namespace bifalote {

/// A measure to write in another unit of its family.
struct Conversion {
  enum class Essai { Juste, PremièreErreur, DeuxièmeErreur };

  /// Every digit of the value and of the answer has a column in the family's table.
  static Conversion Tire(int famille, Random& hasard);

  /// The places that the comma moves; positive towards smaller units.
  int Decalage() const { return ColonneCible() - ColonneSource(); }
  int ColonneSource() const { return FamilleDe(famille).ColonneDe(UniteSource); }
  int ColonneCible() const { return FamilleDe(famille).ColonneDe(UniteCible); }
  Nombre Reponse() const { return Valeur.Décalé(Decalage()); }

  /// Right when the typed number is the answer itself: however small the answer, a slip in its last
  /// digit is wrong. Zeros that change nothing, as in "9,500", are no error.
  Essai Propose(TextView saisie);

  int famille = 1;
  int UniteSource = 1;
  int UniteCible = 2;
  Nombre Valeur{};
  bool déjàFausse = false;
};

/// How a conversion is done in the table.
struct Explication {
  struct Case {
    int colonne;
    Text texte;
  };

  explicit Explication(const Conversion& conversion);

  /// The value's digits from left to right, its comma after the units digit.
  std::vector<Case> chiffres;
  /// Which of them is the units digit.
  int unités;
  /// The zeros that join them to the column of the unit asked for, nearest first.
  std::vector<Case> zéros;
  /// The answer's units digit and its comma, in place of one of the above.
  Case marque;
};

}  // namespace bifalote
