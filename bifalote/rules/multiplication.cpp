/*
 * Draws a multiplication or division by a power of ten, words it and judges the answer. The sign
 * of `rangs_` carries the operation, and the expected number is worked out from the question by
 * shifting ranks. A wrong answer is first compared with other shifts of the same number; if none
 * fits, the explanation points to a digit.
 */
#include "bifalote/rules/multiplication.h"

#include "bifalote/rules/mots.h"

namespace bifalote {
namespace {

constexpr int kRéussitesAvantLaVirgule = 5;
constexpr int kPlusGrandeConfusion = 6;

Text Facteur(int rangs) {
  return Lisible(Nombre(1, std::abs(rangs)));
}

}  // namespace

Multiplication Multiplication::Tire(int coupsRéussis, Random& hasard) {
  const int rangs = hasard.between(1, 3);
  const int décimales = coupsRéussis < kRéussitesAvantLaVirgule ? 0 : hasard.below(4);
  const Nombre petit(hasard.between(2, hasard.below(2) == 0 ? 99 : 999), -décimales);
  if (hasard.below(2) == 0) return {petit, rangs};
  // The number is shifted up first, so that the quotient is the number drawn: 35 becomes 350 : 10.
  return {petit.Décalé(rangs), -rangs};
}

Text Multiplication::Consigne() const {
  return (rangs_ > 0 ? u"Multiplie ce nombre par " : u"Divise ce nombre par ") + Facteur(rangs_) +
         u".";
}

Text Multiplication::Enoncé() const {
  return Lisible(nombre_) + (rangs_ > 0 ? u" × " : u" : ") + Facteur(rangs_);
}

Text Multiplication::Egalité() const {
  return Enoncé() + u"  =  " + Lisible(Attendu());
}

Jugement Multiplication::Juge(const Nombre& réponse) {
  if (réponse == Attendu()) return Jugement::Juste(Egalité());
  return Jugement::Faux(Erreur(réponse) + (rangs_ > 0 ? u"\nMultiplié par " : u"\nDivisé par ") +
                        Facteur(rangs_) + u", le chiffre des unités devient le chiffre des " +
                        NomDuRang(rangs_) + u".");
}

Text Multiplication::Erreur(const Nombre& réponse) const {
  // A shift of 0 would match in the loop and be told as a division by 1, so this test comes first.
  if (réponse == nombre_) return u"Ta réponse vaut toujours " + Lisible(nombre_) + u".";
  for (int rangs = -kPlusGrandeConfusion; rangs <= kPlusGrandeConfusion; ++rangs) {
    if (réponse != nombre_.Décalé(rangs)) continue;
    return u"En écrivant " + Lisible(réponse) +
           (rangs > 0 ? u", tu as multiplié par " : u", tu as divisé par ") + Facteur(rangs) + u".";
  }
  return ChiffreFautif(réponse, Attendu());
}

}  // namespace bifalote
