/*
 * Defines the arithmetic behind each numbered kind of calculation. DeSorte looks the number up in
 * a fixed table and adds the conversion flag; Applique then computes the result from the operands,
 * with the constant in place of a second one if the kind takes only one.
 */
#include "davo/rules/operations.h"

#include <numeric>

namespace davo {
namespace {

using enum Operation::Forme;

// From this number up, the pupil types the converted result itself.
constexpr int kPremièreConversion = 20;

constexpr Operation Table(int sorte) {
  switch (sorte) {
    case 1: return {Somme, 2, 0, u"addition de 2 nombres"};
    case 2: return {Différence, 2, 0, u"soustraction"};
    case 3: return {Produit, 2, 0, u"multiplication"};
    case 4: return {Quotient, 2, 0, u"division"};
    case 5: return {Somme, 3, 0, u"addition de 3 nombres"};
    case 6: return {Somme, 4, 0, u"addition de 4 nombres"};
    case 7: return {Somme, 5, 0, u"addition de 5 nombres"};
    case 8: return {Somme, 6, 0, u"addition de 6 nombres"};
    case 9: return {Produit, 1, 3.14, u"multiplication par Pi. ( Pi = 3,14)         "};
    case 10: return {Produit, 1, 2, u"multiplication par 2"};
    case 11: return {Produit, 1, 4, u"multiplication par 4"};
    case 12: return {Quotient, 1, 3.14, u"division par Pi. ( Pi = 3,14)"};
    case 13: return {Quotient, 1, 2, u"division par 2"};
    case 14: return {Quotient, 1, 4, u"division par 4"};
    // Paired numbers share their arithmetic and differ in the flag that DeSorte sets: 15 expects a
    // written multiplication by 100, 21 just its result.
    case 15:
    case 21: return {Produit, 1, 100, u"multiplication par 100"};
    case 16:
    case 27: return {Quotient, 1, 100, u"division par 100"};
    case 17:
    case 22: return {Produit, 1, 1000, u"multiplication par 1000"};
    case 18:
    case 28: return {Quotient, 1, 1000, u"division par 1000"};
    case 20: return {Produit, 1, 10, u"multiplication par 10"};
    case 23: return {Produit, 1, 10'000, u"multiplication par 10 000"};
    case 24: return {Produit, 1, 60, u"multiplication par 60"};
    case 25: return {Produit, 1, 1'000'000, u"multiplication par 1 000 000"};
    case 26: return {Quotient, 1, 10, u"division par 10"};
    case 29: return {Quotient, 1, 10'000, u"division par 10 000"};
    case 30: return {Quotient, 1, 60, u"division par 60"};
    case 31: return {Quotient, 1, 1'000'000, u"division par 1 000 000"};
    // Numbers such as 19, or 32 to 34, land here: no operands, no name, and a result of 0.
    default: return {};
  }
}

}  // namespace

Operation Operation::DeSorte(int sorte) {
  Operation opération = Table(sorte);
  opération.conversion = sorte >= kPremièreConversion;
  return opération;
}

double Operation::Applique(std::span<const double> opérandes) const {
  // Kind 12 takes one operand, so 6.28 is divided by the constant 3.14 and gives 2. The caller
  // must supply at least nbOpérandes numbers; further ones are ignored.
  const double second = nbOpérandes > 1 ? opérandes[1] : constante;
  switch (forme) {
    case Somme: return std::accumulate(opérandes.begin(), opérandes.begin() + nbOpérandes, 0.0);
    case Différence: return opérandes[0] - second;
    case Produit: return opérandes[0] * second;
    // A zero divisor gives an infinity or a NaN, which Calculs refuses as an expected result.
    case Quotient: return opérandes[0] / second;
    case Aucune: break;
  }
  return 0;
}

}  // namespace davo
