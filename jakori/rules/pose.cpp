/*
 * Lays out an operation on the grid as rows of text, with ruled lines given in cell corners. Tire
 * draws operands until they suit the operation, then De writes them, in columns or as a long
 * division. The other rules read the result back through Chiffre, one cell at a time.
 */
#include "jakori/rules/pose.h"

#include <algorithm>
#include <numeric>

namespace jakori {
namespace {

/// Adds a row whose last digit lies just before the column `fin`.
void AjouteLigne(Pose& pose, const Text& chiffres, int fin) {
  pose.Grille.push_back(repeated(u' ', fin - length(chiffres)) + chiffres);
}

void Souligne(Pose& pose, int largeur) {
  const int bas = static_cast<int>(pose.Grille.size());
  pose.traits.push_back({{0, bas}, {largeur, bas}});
}

/// Writes the operands, ruled off, then the partial products if there are any, then the result.
Pose EnColonnes(const std::vector<int>& opérandes, int résultat,
                const std::vector<int>& produitsPartiels = {}) {
  // The first operand counts because a difference can be shorter than it: 1203 - 987 = 216 still
  // needs 4 columns. In sums and products the result is at least as wide as the operands.
  const int largeur = length(Chiffres(std::max(résultat, opérandes[0])));
  Pose pose;
  pose.nbSignes = static_cast<int>(opérandes.size()) - 1;
  for (const int opérande : opérandes) AjouteLigne(pose, Chiffres(opérande), largeur);
  Souligne(pose, largeur);
  int fin = largeur;
  // Each partial product ends one column further left, with no zero written: for 347 x 26, 2082
  // ends at column 4 and 694 at column 3.
  for (const int produit : produitsPartiels) AjouteLigne(pose, Chiffres(produit), fin--);
  if (!produitsPartiels.empty()) Souligne(pose, largeur);
  AjouteLigne(pose, Chiffres(résultat), largeur);
  return pose;
}

Pose Multiplication(int multiplicande, int multiplicateur) {
  std::vector<int> partiels;
  for (int reste = multiplicateur; reste > 0; reste /= 10) {
    partiels.push_back(reste % 10 * multiplicande);
  }
  return EnColonnes({multiplicande, multiplicateur}, multiplicande * multiplicateur, partiels);
}

/// The subtractions are not written: each row is a remainder, followed by the digit brought down.
Pose Potence(int dividende, int diviseur) {
  const Text chiffres = Chiffres(dividende);
  const Text quotient = Chiffres(dividende / diviseur);
  const int montant = length(chiffres);

  Pose pose;
  pose.Grille = {chiffres + Chiffres(diviseur)};
  // The first step takes just enough digits for the first digit of the quotient. For 1987 : 45 the
  // quotient 44 has 2 digits, so pris starts at 4 - 2 + 1 = 3.
  for (int pris = montant - length(quotient) + 1; pris <= montant; ++pris) {
    // The remainder of the leading digits equals the running remainder of the long division: 198 %
    // 45 = 18, then 7 is brought down to give 187. In the last row there is no digit left to bring
    // down.
    const int reste = Int(Val(slice(chiffres, 0, pris))) % diviseur;
    AjouteLigne(pose, Chiffres(reste) + slice(chiffres, pris, 1), std::min(pris + 1, montant));
  }
  // The quotient shares the second row with the first remainder, so that row is padded to the
  // dividend's width first. The lines come after this, since they depend on the final width.
  pose.Grille[1] = padded(pose.Grille[1], montant) + quotient;
  pose.traits = {{{montant, 0}, {montant, static_cast<int>(pose.Grille.size())}},
                 {{montant, 1}, {pose.Largeur(), 1}}};
  return pose;
}

/// From 111 to 998 for three digits, and so on. A lone digit is a divisor, for which 1 is no fun.
int TireNombre(int nbChiffres, Random& hasard) {
  if (nbChiffres == 1) return hasard.between(2, 9);
  const int base = Int(Val(repeated(u'1', nbChiffres)));
  return base + hasard.below(8 * base);
}

// A difference is thus at least 1, and no partial product is a row of zeros.
bool Conviennent(Opération opération, const std::vector<int>& opérandes) {
  switch (opération) {
    case Opération::Soustraction: return opérandes[0] > opérandes[1];
    case Opération::Multiplication: return !contains(Chiffres(opérandes[1]), u"0");
    default: return true;
  }
}

}  // namespace

Pose Pose::De(Opération opération, const std::vector<int>& opérandes) {
  switch (opération) {
    case Opération::Soustraction: return EnColonnes(opérandes, opérandes[0] - opérandes[1]);
    case Opération::Multiplication: return Multiplication(opérandes[0], opérandes[1]);
    case Opération::Division: return Potence(opérandes[0], opérandes[1]);
    case Opération::Addition: break;
  }
  return EnColonnes(opérandes, std::reduce(opérandes.begin(), opérandes.end()));
}

Pose Pose::Tire(Sorte sorte, Random& hasard) {
  std::vector<int> opérandes;
  do {
    opérandes.clear();
    for (const int chiffres : sorte.NbChiffres()) opérandes.push_back(TireNombre(chiffres, hasard));
  } while (!Conviennent(sorte.gOperation, opérandes));
  return De(sorte.gOperation, opérandes);
}

// Needs at least one row.
int Pose::Largeur() const {
  return length(std::ranges::max(Grille, {}, &Text::size));
}

std::optional<int> Pose::Chiffre(int ligne, int colonne) const {
  // Rows differ in length and number, so callers may scan the full 7 by 11 cells.
  if (ligne >= std::ssize(Grille) || colonne >= length(Grille[ligne])) return std::nullopt;
  const char16_t signe = Grille[ligne][colonne];
  return isDigit(signe) ? std::optional(signe - u'0') : std::nullopt;
}

}  // namespace jakori
