/*
 * Reads the range allowed for each number of a statement, draws from it and writes the draws into
 * the text. Lit reduces a range to whole multiples of a step, which lets Tire draw an integer and
 * divide once at the end. Tirage draws the values in order, each one taking the next free "@".
 */
#include "davo/rules/valeurs.h"

#include <algorithm>
#include <cmath>

namespace davo {
namespace {

constexpr int kValeurFixe = 20, kMaxChiffres = 9;
// 1.15 x 100 falls just short of 115.
constexpr double kMarge = 1e-6;

}  // namespace

Valeur Valeur::Lit(Champs& champs) {
  Valeur valeur;
  const int chiffres = champs.Entier(0);
  // The multiples and the divisor keep their default of 1, so Tire gives back this number itself.
  if (chiffres == kValeurFixe) {
    valeur.pas_ = champs.Nombre();
    champs.Saute(3);
    return valeur;
  }

  const int décimales = champs.Entier(0);
  // Nine digits keep the scaled maximum at 999999999, which fits in an int.
  champs.Exige(chiffres + décimales <= kMaxChiffres, u"Une valeur a trop de chiffres.");
  valeur.diviseur_ = std::pow(10, décimales);
  valeur.pas_ = champs.Entier(1);
  const double minimum = std::max(champs.Nombre() * valeur.diviseur_, 0.0);
  const double maximum =
      std::min(champs.Nombre() * valeur.diviseur_, std::pow(10, chiffres + décimales) - 1);
  // For two digits, step 5 and bounds 83 to 200, the maximum drops to 99; the multiples run from
  // 17 to 19, so 85, 90 or 95.
  valeur.premierMultiple_ = Int(std::ceil((minimum - kMarge) / valeur.pas_));
  valeur.dernierMultiple_ = Int((maximum + kMarge) / valeur.pas_);
  champs.Exige(valeur.premierMultiple_ <= valeur.dernierMultiple_,
               u"Aucun nombre ne tient entre les bornes d'une valeur.");
  return valeur;
}

double Valeur::Tire(Random& hasard) const {
  return hasard.between(premierMultiple_, dernierMultiple_) * pas_ / diviseur_;
}

Tirage::Tirage(std::vector<Text> modèle, const std::vector<Valeur>& valeurs, Random& hasard)
    : gEnonce(std::move(modèle)) {
  for (const Valeur& valeur : valeurs) {
    const double nombre = ValeursTirees.emplace_back(valeur.Tire(hasard));
    const auto ligne =
        std::ranges::find_if(gEnonce, [](TextView texte) { return contains(texte, u"@"); });
    // A value with no slot left is still drawn and kept in ValeursTirees.
    if (ligne == gEnonce.end()) continue;
    const size_t place = ligne->find(u'@');
    // Cutting at the end of the line keeps its length, so every later character stays in its
    // place. The stored value is not cut.
    const Text écrit = replaced(Affiché(nombre), u".", u",").substr(0, ligne->size() - place);
    ligne->replace(place, écrit.size(), écrit);
  }
}

}  // namespace davo
