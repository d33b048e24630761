#pragma once

#include "shell/rules/suite.h"

// The progress line holds one letter for each exercise of the list.

namespace silda {

using namespace shell;

inline constexpr char16_t kPasFait = u'A', kInachevé = u'B';
/// An exercise is passed with that many errors at most.
inline constexpr int kErreursPermises = 4;

char16_t LettreDuResultat(int erreurs);
void Note(Text& progression, int exercice, char16_t lettre);
/// What the list shows before an exercise's title; nothing for a letter that has no meaning.
Text EtatExercice(TextView progression, int exercice);

/// Reads the pupil's line. One that the list has outgrown is filled up, in a further section.
void PrépareProgression(Suite& suite, int nbExercices);

}  // namespace silda
