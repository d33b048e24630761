/*
 * Judges what the pupil types for each step against two parallel tables of cells, one exact and
 * one rounded as on the screen. The drawn values take the cells from 1 up, and each right entry
 * fills a result cell that later steps may use. VerifieCalcul must not be called once Finis is
 * true, as no calculation is left to index.
 */
#include "davo/rules/calculs.h"

#include <cmath>

namespace davo {
namespace {

// Without the test for a finite b, a division by zero would accept any number, since both sides of
// the comparison would be infinite.
bool Proches(double a, double b) {
  constexpr double kTolérance = 0.0001, kBruit = 1e-12;
  return std::isfinite(b) && std::abs(a - b) <= kTolérance + kBruit * std::abs(b);
}

}  // namespace

Calculs::Calculs(const Solution& solution, const std::vector<double>& valeurs)
    : calculs_(solution.calculs) {
  int place = 0;
  for (const double valeur : valeurs) Range(++place, valeur, valeur);
}

std::optional<Refus> Calculs::VerifieCalcul(TextView saisie) {
  ++coups_;
  const Calcul& calcul = CalculCourant();
  const bool conversion = calcul.opération.conversion;
  const Lecture lecture = conversion ? LitConversion(saisie) : LitOpération(saisie);
  if (const auto* refus = std::get_if<Refus>(&lecture)) return *refus;

  const double valeur = std::get<double>(lecture);
  const double exact = CalculAttendu(exactes_);
  // Were 10/3 shown as 3,33, multiplying it by 3 next would accept both 10 and 9,99.
  if (!Proches(valeur, exact) && !Proches(valeur, CalculAttendu(affichées_))) {
    return conversion ? Refus::MauvaiseConversion : Refus::MauvaiseOpération;
  }
  Range(calcul.caseDuRésultat, exact, valeur);
  résultats_.push_back(valeur);
  return std::nullopt;
}

double Calculs::CalculAttendu(const Cases& cases) const {
  std::vector<double> opérandes;
  for (const int place : CalculCourant().casesDesOpérandes) opérandes.push_back(cases[place]);
  return CalculCourant().opération.Applique(opérandes);
}

void Calculs::Range(int place, double exact, double affiché) {
  exactes_[place] = exact;
  affichées_[place] = Val(Affiché(affiché));
}

}  // namespace davo
