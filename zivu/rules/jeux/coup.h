/*
 * Gives the games a common vocabulary for the result of a move, built through a few helpers, plus
 * shared letter and shuffle tools. Costs are passed as positive numbers and stored negative:
 * Faux(5) carries -5 points.
 */
#pragma once

#include <numeric>
#include <utility>

#include "platform/base/random.h"
#include "zivu/rules/limites.h"

namespace zivu {

enum class Verdict { Aucun, Faux, Juste, Gagné };

/// What a move comes to. Every game answers its moves with one.
struct Coup {
  bool Réussi() const { return verdict == Verdict::Juste || verdict == Verdict::Gagné; }
  bool operator==(const Coup&) const = default;

  Verdict verdict = Verdict::Aucun;
  int points = 0;
};

inline constexpr Coup kSansEffet;

// Takes points without judging the move: the verdict stays Aucun, so Réussi() is false.
constexpr Coup Coûte(int points) {
  return {Verdict::Aucun, -points};
}
constexpr Coup Faux(int coût) {
  return {Verdict::Faux, -coût};
}
// A true dernier turns a right answer into the winning one.
constexpr Coup Juste(int points, bool dernier = false) {
  return {dernier ? Verdict::Gagné : Verdict::Juste, points};
}
constexpr Coup Gagné(int points) {
  return Juste(points, true);
}

/// 0 to `nombre` - 1, shuffled.
inline std::vector<int> Permutation(int nombre, Random& hasard) {
  std::vector<int> rangs(nombre);
  std::iota(rangs.begin(), rangs.end(), 0);
  hasard.shuffle(rangs);
  return rangs;
}

/// 1 for A, 26 for Z.
constexpr int Rang(char16_t lettre) {
  return lettre - u'A' + 1;
}
constexpr char16_t LettreDeRang(int rang) {
  return static_cast<char16_t>(u'A' + rang - 1);
}

inline Text Sauf(TextView lettres, char16_t exclue) {
  return replaced(lettres, {&exclue, 1}, {});
}

}  // namespace zivu
