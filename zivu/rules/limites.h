#pragma once

#include "zivu/rules/bloc.h"

namespace zivu {

inline constexpr TextView kAlphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
/// What a secret message holds besides letters, and shows uncoded.
inline constexpr TextView kPonctuation = u" ,.'";
inline constexpr int kCasesAGratter = 10;
inline constexpr int kPlusLongAssemblage = 20;

/// Why a block cannot be played to its end on its game's board, as a French sentence. Empty if it
/// can: the games rely on that, and check nothing themselves.
Text DéfautDuJeu(Sorte sorte, const Bloc& bloc);
Text DéfautDeLaRévision(const Bloc& bloc, int nbLexique);

}  // namespace zivu
