/*
 * Holds what distinguishes the 28 kinds: names, signs, operand sizes and the small picture of
 * each. NbChiffres decodes the size table, and both the drawing of numbers and the pictures rely
 * on it. The tables are indexed by the value of Opération, so their order must follow the enum.
 */
#include "jakori/rules/sorte.h"

namespace jakori {
namespace {

constexpr std::array kNoms{u"ADDITION", u"SOUSTRACTION", u"MULTIPLICATION", u"DIVISION"};
constexpr TextView kSignes = u"+-x:";

/// For each level in turn: the number of operands, then the digits of each.
constexpr std::array<std::string_view, 4> DispositionsNiveaux{
    "2443333344444444355545555566666",
    "233243244254255265266",
    "232242233243253244254",
    "231241242252262253263",
};

constexpr std::array kTraitsMultiplication{4, 5, 4, 5, 6, 4, 5};

Text ADroite(const Text& texte, int largeur) {
  return repeated(u' ', largeur - length(texte)) + texte;
}

std::vector<Text> DessinEnColonnes(const Sorte& sorte) {
  constexpr int kLargeur = 9;
  const std::vector<int> chiffres = sorte.NbChiffres();
  std::vector<Text> lignes;
  for (const int nombre : chiffres) {
    Text ligne = ADroite(repeated(u'*', nombre), kLargeur);
    // The sign stands at index 3, or further left when long operands need it, with one blank kept
    // before the stars: 6 stars give 9 - 6 - 2 = 1.
    if (!lignes.empty()) ligne[std::min(3, kLargeur - nombre - 2)] = sorte.Signe();
    lignes.push_back(ligne);
  }
  const int trait = sorte.gOperation == Opération::Multiplication
                        ? kTraitsMultiplication[sorte.gNiveau - 1]
                        : chiffres[0] + 1;
  lignes.push_back(ADroite(repeated(u'-', trait), kLargeur));
  return lignes;
}

std::vector<Text> DessinDePotence(const Sorte& sorte) {
  const std::vector<int> chiffres = sorte.NbChiffres();
  // The dividend is set in a field of half its digits plus 4, and the bar falls just after it in
  // all three lines. For 5 digits the field is 6 wide.
  const int largeur = chiffres[0] / 2 + 4;
  const Text montant = ADroite(u"|", largeur + 1);
  return {ADroite(repeated(u'*', chiffres[0]), largeur) + u"|" + repeated(u'*', chiffres[1]),
          montant + u"---", montant};
}

}  // namespace

Text Sorte::Nom() const {
  return kNoms[static_cast<int>(gOperation)];
}

char16_t Sorte::Signe() const {
  return kSignes[static_cast<int>(gOperation)];
}

std::vector<int> Sorte::NbChiffres() const {
  std::string_view reste = DispositionsNiveaux[static_cast<int>(gOperation)];
  const auto NbOperandes = [&reste] { return reste[0] - '0'; };
  // A level takes one character for the count plus one per operand. For division at level 2, "231"
  // is skipped and "241" gives 4 digits and 1 digit. The lambda reads the front of reste anew each
  // time, so gNiveau must lie between 1 and 7.
  for (int niveau = 1; niveau < gNiveau; ++niveau) reste.remove_prefix(1 + NbOperandes());
  std::vector<int> chiffres;
  for (const char chiffre : reste.substr(1, NbOperandes())) chiffres.push_back(chiffre - '0');
  return chiffres;
}

Text Sorte::Dessin() const {
  const std::vector<Text> lignes =
      gOperation == Opération::Division ? DessinDePotence(*this) : DessinEnColonnes(*this);
  // The last three kinds are shown in taller boxes.
  return (gNiveau <= 4 ? u"\n" : u"\n\n") + join(lignes, u"\n");
}

}  // namespace jakori
