/*
 * Writes and reads the progress line: one leading character, then records of six characters for
 * exercise, level, tries and right answers. AvecResultat and ResultatsDe mirror each other and
 * must change together.
 */
#include "bifalote/rules/progression.h"

#include <algorithm>

#include "shell/rules/lettres.h"

namespace bifalote {
namespace {

constexpr int kTailleResultat = 6;

// The ceilings are inclusive and must rise, because the first one that fits wins. Percentages are
// rounded down, so 199 right out of 200 gives 99, and only a faultless score gets past the last
// row.
constexpr std::pair<int, TextView> kAppréciations[] = {
    {30, u"Tu as eu trop de difficulté. Choisis un niveau plus facile."},
    {50, u"Tu as eu des difficultés. Exerce-toi encore."},
    {70, u"Ce n'est pas mal, mais je suis sûr que tu peux faire mieux."},
    {90, u"C'est bien, mais je suis certain que tu peux encore progresser."},
    {99, u"Excellent travail. Essaie de faire un sans faute."},
};

int NbResultats(TextView progression) {
  // The 1 is the leading character; the division leaves out an incomplete last record.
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
  return entiers + EnLettre(LigneDe(résultat.exercice)) + EnLettre(résultat.niveau - 1) +
         EnPaire(résultat.joués) + EnPaire(résultat.réussis);
}

std::vector<Resultat> ResultatsDe(TextView progression, Exercice exercice) {
  std::vector<Resultat> résultats;
  for (int k = 0; k < NbResultats(progression); ++k) {
    const TextView code = progression.substr(1 + k * kTailleResultat, kTailleResultat);
    if (ValeurDeLettre(code[0]) != LigneDe(exercice)) continue;
    // "ADAPAM" reads as the first exercise, level 3 + 1 = 4, 15 tries and 12 right answers.
    const Resultat lu{.exercice = exercice,
                      .niveau = ValeurDeLettre(code[1]) + 1,
                      .joués = 100 * ValeurDeLettre(code[2]) + ValeurDeLettre(code[3]),
                      .réussis = 100 * ValeurDeLettre(code[4]) + ValeurDeLettre(code[5])};
    if (lu.réussis >= 0 && lu.réussis <= lu.joués) résultats.push_back(lu);
  }
  return résultats;
}

}  // namespace bifalote
