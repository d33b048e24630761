#pragma once

#include <compare>

#include "shell/rules/nombres.h"

namespace bifalote {

using namespace shell;

/// A decimal number that is not negative, kept as its digits: exact, however long a pupil makes it.
///
/// A digit's rank is its power of ten: 0 for the units, 1 for the tens, -1 for the tenths.
class Nombre {
 public:
  Nombre() = default;
  /// That many of the given rank: (47, -1) is 4,7.
  explicit Nombre(long long quantité, int rang = 0) : Nombre(Chiffres(quantité), rang) {}
  /// The number that a text begins with, blanks aside; 0 if there is none.
  static Nombre Lit(TextView saisie);

  /// Times ten to that power.
  Nombre Décalé(int rangs) const { return {chiffres_, rang_ + rangs}; }
  int Chiffre(int rang) const;
  /// The ranks of the first and last digits that are written, the units always among them.
  int PremierRang() const;
  int DernierRang() const;
  bool EstEntier() const { return rang_ >= 0; }
  /// Without the zeros at either end: what multiplying by ten leaves unchanged.
  const Text& Significatifs() const { return chiffres_; }
  /// "4700" or "0,047", filled up with zeros to that many decimals.
  Text Texte(int décimales = 0) const;

  bool operator==(const Nombre&) const = default;
  std::strong_ordering operator<=>(const Nombre& autre) const;

 private:
  Nombre(Text chiffres, int rang);

  Text chiffres_;
  int rang_ = 0;  ///< Of the last of `chiffres_`.
};

constexpr long long DixPuissance(int exposant) {
  return exposant <= 0 ? 1 : 10 * DixPuissance(exposant - 1);
}

/// The highest rank at which two different numbers differ.
int RangQuiDiffère(const Nombre& a, const Nombre& b);

/// "123 456".
Text SepareMilliers(const Nombre& nombre, char16_t espace = u' ');
/// The same for a sentence, where a line must not break inside the number.
Text Lisible(const Nombre& nombre);

/// Whether a text of digits, blanks and commas is one number and nothing more.
bool EstUnNombre(TextView saisie);
/// The filter of an answer box: digits, blanks and the comma, which the point also types.
char16_t ToucheDeNombre(char16_t touche);

}  // namespace bifalote
