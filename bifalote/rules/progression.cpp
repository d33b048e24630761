#include "bifalote/rules/progression.h"

#include <algorithm>

namespace bifalote {
namespace {

constexpr int kTailleResultat = 6;
constexpr int kPlusGrandCompte = 19099;

constexpr std::pair<int, TextView> kAppréciations[] = {
    {30, u"Tu as eu trop de difficulté. Choisis un niveau plus facile."},
    {50, u"Tu as eu des difficultés. Exerce-toi encore."},
    {70, u"Ce n'est pas mal, mais je suis sûr que tu peux faire mieux."},
    {90, u"C'est bien, mais je suis certain que tu peux encore progresser."},
    {99, u"Excellent travail. Essaie de faire un sans faute."},
};

char16_t Lettre(int valeur) {
  return Chr('A' + valeur);
}

int Valeur(char16_t lettre) {
  return Asc(lettre) - 'A';
}

Text Paire(int compte) {
  compte = std::min(compte, kPlusGrandCompte);
  return {Lettre(compte / 100), Lettre(compte % 100)};
}

int NbResultats(TextView progression) {
  return (length(progression) - 1) / kTailleResultat;
}

}  // namespace

TextView Resultat::Appréciation() const {
  if (joués < 20) return u"Tu as joué moins de 20 fois : exerce-toi plus.";
  for (const auto& [plafond, texte] : kAppréciations) {
    if (Pourcentage() <= plafond) return texte;
  }
  return u"Parfait. Tu as fait un sans faute. Félicitations.";
}

Text AvecResultat(TextView progression, Resultat résultat) {
  // What is left of a record that was cut short would put every later one out of step.
  const Text entiers =
      padded(progression, 1 + NbResultats(progression) * kTailleResultat, kProgressionVide[0]);
  return entiers + Lettre(LigneDe(résultat.exercice)) + Lettre(résultat.niveau - 1) +
         Paire(résultat.joués) + Paire(résultat.réussis);
}

std::vector<Resultat> ResultatsDe(TextView progression, Exercice exercice) {
  std::vector<Resultat> résultats;
  for (int k = 0; k < NbResultats(progression); ++k) {
    const TextView code = progression.substr(1 + k * kTailleResultat, kTailleResultat);
    if (Valeur(code[0]) != LigneDe(exercice)) continue;
    const Resultat lu{.exercice = exercice,
                      .niveau = Valeur(code[1]) + 1,
                      .joués = 100 * Valeur(code[2]) + Valeur(code[3]),
                      .réussis = 100 * Valeur(code[4]) + Valeur(code[5])};
    if (lu.réussis >= 0 && lu.réussis <= lu.joués) résultats.push_back(lu);
  }
  return résultats;
}

}  // namespace bifalote
