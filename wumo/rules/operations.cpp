/*
 * Draws the operations of a stage, one for each stone. The kind and its operand bounds come from
 * the level's table or from a shuffled list of extra kinds, and operands are then drawn until they
 * suit the kind and give a result that no earlier stone has. Each new draw is compared with the
 * list built so far, so the stones depend on their order. A stone that finds no free result makes
 * the whole list start again.
 */
#include "wumo/rules/operations.h"

#include <algorithm>

namespace wumo {
namespace {

/// A kind of operation, and the bounds of its operands.
struct Modèle {
  int type;
  int minimum;
  int maximum;
};

constexpr int kNbModèlesFixes = 10;

// clang-format off
/// The first ten stones of every stage, by level.
constexpr Modèle kModèles[][kNbModèlesFixes]{
    {{1, 1, 4},  {2, 1, 3},  {4, 1, 4}, {5, 2, 5},  {1, 2, 6},
     {2, 2, 5},  {4, 3, 7},  {5, 3, 7}, {3, 1, 3},  {5, 2, 6}},
    {{1, 1, 5},  {2, 1, 5},  {3, 1, 3}, {4, 1, 6},  {1, 2, 7},
     {9, 1, 6},  {1, 2, 7},  {2, 2, 7}, {4, 1, 7},  {1, 2, 8}},
    {{1, 1, 10}, {2, 1, 8},  {3, 1, 6}, {4, 3, 10}, {1, 2, 7},
     {6, 2, 7},  {7, 1, 6},  {8, 1, 6}, {9, 1, 8},  {10, 1, 6}},
    {{1, 3, 12}, {2, 3, 14}, {3, 3, 9}, {4, 5, 12}, {5, 3, 10},
     {6, 3, 10}, {7, 2, 7},  {8, 2, 7}, {11, 2, 8}, {12, 2, 8}},
};
// clang-format on

/// What the stones after the tenth are drawn among. No stage has a place for them all.
std::vector<Modèle> ModèlesEnPlus(int niveau) {
  switch (niveau) {
    case 1: return {{1, 5, 10}, {4, 2, 15}, {5, 2, 6}};
    case 2: return {{5, 2, 7}, {6, 2, 9}, {3, 2, 6}, {9, 2, 10}, {5, 3, 9}};
    case 3: return {{11, 2, 10}, {12, 1, 10}, {3, 3, 8}, {14, 2, 8}, {15, 2, 4}};
    default: return {{13, 2, 7}, {14, 3, 12}, {15, 2, 5}, {16, 4, 12}, {17, 4, 12}};
  }
}

std::optional<Opération> Calcule(int type, int a, int b, int c, int d) {
  // `Str` leaves a space before a positive number and `Chiffres` does not: kind 1 reads " 3 +  5",
  // kind 10 "( 3 + 5+7 + 2 )".
  const auto S = [](int nombre) { return Str(nombre); };
  const auto T = Chiffres;
  const auto entre = [](const Text& calcul) { return u"( " + calcul + u" )"; };
  using O = Opération;
  switch (type) {
    case 1: return O{S(a) + u" + " + S(b), a + b};
    case 2: return O{S(a) + u" + " + S(b) + u" + " + S(c), a + b + c};
    case 3: return O{S(a) + u" + " + S(b) + u" + " + S(c) + u" + " + S(d), a + b + c + d};
    case 4: return O{S(a) + u" - " + S(b), a - b};
    case 5: return O{S(a) + u" x " + S(b), a * b};
    // Built backwards from the answer so that the division is exact: 4 and 3 are written 12 : 3,
    // which gives 4.
    case 6: return O{S(a * b) + u" : " + S(b), a};
    case 7: return O{entre(S(a) + u" x " + S(b)) + u" + " + S(c), a * b + c};
    case 8: return O{entre(S(a) + u" x " + S(b)) + u" - " + S(c), a * b - c};
    case 9: return O{S(a) + u" + " + S(b) + u" - " + S(c), a + b - c};
    case 10: return O{entre(T(a) + u" + " + T(b) + u"+" + T(c) + u" + " + T(d)), a + b + c + d};
    case 11:
      return O{entre(T(a) + u" + " + T(b)) + u" - " + entre(T(c) + u" + " + T(d)), a + b - c - d};
    case 12:
      // The total alone would not show a bracket below 1: ( 8 - 2 ) + ( 4 - 5 ) gives 5, yet its
      // second bracket is -1.
      if (b >= a || d >= c) break;
      return O{entre(T(a) + u" - " + T(b)) + u" + " + entre(T(c) + u" - " + T(d)), a - b + c - d};
    case 13: return O{entre(S(a) + u" + " + S(b)) + u" x " + S(c), (a + b) * c};
    case 14: return O{entre(S(a) + u" - " + S(b)) + u" x " + S(c), (a - b) * c};
    case 15:
      if (a * b * c >= 999) break;
      return O{entre(S(a) + u" x " + S(b)) + u" x " + S(c), a * b * c};
    case 16: return O{S(a) + u" au carré", a * a};
    case 17: return O{u"Racine de " + S(a * a), a};
  }
  return std::nullopt;
}

/// Gives up in the end, for the earlier stones may have taken every result that the kind can give.
std::optional<Opération> Tire(Modèle modèle, const std::vector<Opération>& prises, Random& hasard) {
  for (int essais = 200; essais > 0; --essais) {
    std::array<int, 4> opérandes;
    // All four operands are drawn, even for a kind that uses only one or two.
    for (int& opérande : opérandes) opérande = hasard.between(modèle.minimum, modèle.maximum);
    auto opération = Opération::De(modèle.type, opérandes);
    if (opération && std::ranges::count(prises, opération->résultat, &Opération::résultat) == 0) {
      return opération;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Opération> Opération::De(int type, std::array<int, 4> opérandes) {
  const auto [a, b, c, d] = opérandes;
  auto opération = Calcule(type, a, b, c, d);
  // One check for all kinds: 3 - 3 gives 0 and is refused, whatever bounds the operands came from.
  return opération && opération->résultat >= 1 ? opération : std::nullopt;
}

std::vector<Opération> GenereOperations(int niveau, int nombre, Random& hasard) {
  std::vector<Modèle> enPlus = ModèlesEnPlus(niveau);
  hasard.shuffle(enPlus);

  std::vector<Opération> gOperations;
  while (std::ssize(gOperations) < nombre) {
    const size_t rang = gOperations.size();
    // Ranks 0 to 9 read the level's own row, so `niveau` must be from 1 to 4. Later ranks take
    // each extra kind once: level 1 can fill 13 stones and the others 15, and `at` throws beyond
    // that.
    const Modèle modèle =
        rang < kNbModèlesFixes ? kModèles[niveau - 1][rang] : enPlus.at(rang - kNbModèlesFixes);
    if (auto opération = Tire(modèle, gOperations, hasard)) {
      gOperations.push_back(std::move(*opération));
    } else {
      // The results that block this stone belong to earlier ones, so drawing it again alone could
      // fail forever.
      gOperations.clear();
    }
  }
  return gOperations;
}

}  // namespace wumo
