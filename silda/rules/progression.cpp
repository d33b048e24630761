/*
 * Turns error counts into the letters of the progress line and those letters into the words of the
 * list.
 */
#include "silda/rules/progression.h"

#include <algorithm>

namespace silda {
namespace {

constexpr char16_t kSansErreur = u'C', kPireResultat = u'Z';

}  // namespace

char16_t LettreDuResultat(int erreurs) {
  // No errors give C, 4 give G, and from 23 on it stays Z.
  return static_cast<char16_t>(std::min<int>(kSansErreur + erreurs, kPireResultat));
}

void Note(Text& progression, int exercice, char16_t lettre) {
  if (length(progression) <= exercice) progression.resize(exercice + 1, kPasFait);
  progression[exercice] = lettre;
}

Text EtatExercice(TextView progression, int exercice) {
  // Past the end of a short line, an exercise counts as not done.
  const char16_t lettre = exercice < length(progression) ? progression[exercice] : kPasFait;
  if (lettre == kPasFait) return u"Pas  fait    : ";
  if (lettre == kInachevé) return u"Inachevé  : ";
  if (lettre < kSansErreur || lettre > kPireResultat) return {};
  return lettre <= LettreDuResultat(kErreursPermises) ? u"=REUSSI=:" : u"A refaire>>:";
}

void PrépareProgression(Suite& suite, int nbExercices) {
  suite.ChercheProgression();
  // A longer line is kept as it is, and no section is added.
  if (length(suite.gProgression) >= nbExercices) return;
  suite.gProgression.resize(nbExercices, kPasFait);
  suite.AjouteSection();
}

}  // namespace silda
