/*
 * Sets a number in words and marks the figures typed for it. The number is built as a string of
 * digits, then read by Nombre::Lit. Gabarit describes the same number as groups of boxes, one per
 * class of three digits and one per decimal.
 */
#include "bifalote/rules/ecriture.h"

#include <algorithm>

#include "bifalote/rules/exercices.h"
#include "bifalote/rules/mots.h"

namespace bifalote {

Ecriture Ecriture::Tire(int niveau, Random& hasard) {
  const auto nonNul = [&] { return Chiffres(hasard.between(1, 9)); };
  const auto chiffres = [&](int nombre) {
    Text tirés;
    while (length(tirés) < nombre) tirés += hasard.below(3) == 0 ? u"0" : nonNul();
    return tirés;
  };

  Text texte;
  if (niveau == kNiveauDécimal) {
    texte = chiffres(hasard.between(1, 3)) + u",";
    texte += chiffres(hasard.below(3));
    // The last decimal is never 0, so the number can't turn out whole.
    texte += nonNul();
  } else {
    texte = nonNul();
    // Level 2 gives 1 + 5 = 6 digits.
    texte += chiffres(3 * niveau - 1);
  }
  return Ecriture(Nombre::Lit(texte));
}

Text Ecriture::Enoncé() const {
  return EnLettres(nombre_);
}

Jugement Ecriture::Juge(const Nombre& réponse) {
  if (réponse == nombre_) return Jugement::Juste(Lisible(nombre_));
  // 3 050 and 3 005 both reduce to 35, which shows that only the zeros are wrong.
  const auto sansZéros = [](const Nombre& n) { return replaced(n.Significatifs(), u"0", u""); };
  const bool mêmesChiffres = sansZéros(réponse) == sansZéros(nombre_);
  return Jugement::Faux(ChiffreFautif(réponse, nombre_) +
                        (mêmesChiffres ? u"\nAttention aux zéros : il faut un chiffre par case."
                                       : u"\nRelis bien : il faut un chiffre par case."));
}

std::vector<Cases> Ecriture::Gabarit() const {
  std::vector<Cases> gabarit;
  const int nbChiffres = nombre_.PremierRang() + 1;
  for (int classe = nombre_.PremierRang() / 3; classe >= 0; --classe) {
    // 45 300 has 5 digits: 2 boxes for the thousands, then 3.
    gabarit.push_back({NomDeLaClasse(classe), std::min(nbChiffres - 3 * classe, 3)});
  }
  // Must come before the decimals are added, while the last group is still the units.
  gabarit.back().virguleAprès = !nombre_.EstEntier();
  for (int rang = -1; rang >= nombre_.DernierRang(); --rang)
    gabarit.push_back({NomDuRang(rang), 1});
  return gabarit;
}

}  // namespace bifalote
