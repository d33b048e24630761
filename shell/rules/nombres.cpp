/*
 * Converts between numbers and their text, and rounds to whole numbers. Str sends floating values
 * through Décimal, with 15 or 7 significant digits, and whole numbers through Chiffres; Int and
 * CInt round first and then share the limits of Borné.
 */
#include "shell/rules/nombres.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace shell {
namespace {

Text AvecSigne(bool négatif, std::string_view chiffres) {
  return (négatif ? u"-" : u" ") + fromUtf8(chiffres);
}

Text Décimal(double nombre, int significatifs) {
  std::array<char, 64> tampon{};
  const auto écrit = [&](double valeur, auto... format) {
    const char* fin = std::to_chars(tampon.begin(), tampon.end(), valeur, format...).ptr;
    return std::string_view(tampon.data(), fin);
  };
  // The rounding must come before the plain writing: 0.1 + 0.2 becomes "0.3" at 15 digits, is read
  // back as 0.3 and ends as " .3". `arrondi` looks into `tampon`, so it is read before the second
  // call overwrites it.
  const std::string_view arrondi =
      écrit(std::abs(nombre), std::chars_format::general, significatifs);
  double valeur = 0;
  std::from_chars(arrondi.begin(), arrondi.end(), valeur);
  // Pupils do not read exponents: they are kept for what no exercise can reach.
  const bool lisible = valeur >= 1e-15 && valeur < 1e21;
  std::string_view chiffres = lisible ? écrit(valeur, std::chars_format::fixed) : arrondi;
  if (chiffres.starts_with("0.")) chiffres.remove_prefix(1);
  return AvecSigne(nombre < 0, chiffres);
}

int Borné(double entier) {
  // NaN is tested first, since clamping keeps it and casting it to int is undefined.
  return std::isnan(entier) ? 0 : static_cast<int>(std::clamp(entier, -1e9, 1e9));
}

}  // namespace

Text Str(int nombre) {
  return Str(static_cast<long long>(nombre));
}

Text Str(long long nombre) {
  return (nombre < 0 ? u"" : u" ") + Chiffres(nombre);
}

Text Str(double nombre) {
  return Décimal(nombre, 15);
}

Text Str(float nombre) {
  return Décimal(nombre, 7);
}

Text Chiffres(long long nombre) {
  return fromUtf8(std::to_string(nombre));
}

double Val(TextView texte) {
  std::string nombre;
  for (const char16_t caractère : texte) {
    if (caractère == u' ' || (caractère == u'+' && nombre.empty())) continue;
    if (!isDigit(caractère) && caractère != u'.' && caractère != u'-') break;
    nombre += static_cast<char>(caractère);
  }
  double valeur = 0;
  // Stops at a second point, and leaves 0 if nothing can be read.
  std::from_chars(nombre.data(), nombre.data() + nombre.size(), valeur);
  return valeur;
}

int Int(double nombre) {
  return Borné(std::floor(nombre));
}

int CInt(double nombre) {
  return Borné(std::nearbyint(nombre));
}

}  // namespace shell
