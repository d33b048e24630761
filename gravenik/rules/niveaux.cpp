/*
 * Holds the ten levels as a fixed table and turns their ranges of counting steps into a list to
 * draw from or a text to show. The floors take their sizes, steps and barriers from here, so a
 * change to a row reaches all of them.
 */
#include "gravenik/rules/niveaux.h"

#include <array>

namespace gravenik {

// The rows are filled by position, so a field moved in Niveau would shift the numbers without an
// error wherever the types agree. A single number such as {10} is a range of one, as `dernier`
// defaults to `premier`. Two barriers may share a column: level 4 closes column 6 on rows 0 to 3
// and 7 to 10, and leaves 4 to 6 open. The table is static, so the reference stays valid; a number
// outside 1 to 10 makes at() throw.
const Niveau& NiveauNuméro(int numéro) {
  // clang-format off
  static const std::array<Niveau, kNbNiveaux> kNiveaux{{
      // level, columns, rows, stairs, errors, start range, cell height, stair height,
      //     counting steps, barriers
      { 1,  9,  9, 10, 2, 800, 375, 6,
           {{2, 5}},                                 {{5, 3, 6}}},
      { 2,  9,  9, 11, 2, 800, 375, 6,
           {{6, 9}},                                 {{3, 1, 5}, {6, 4, 8}}},
      { 3, 11, 11, 12, 2, 400, 375, 6,
           {{10}, {20}, {30}, {40}},                 {{3, 2, 9}, {8, 2, 9}}},
      { 4, 11, 11, 13, 1, 400, 375, 6,
           {{11, 12}, {21, 22}, {31, 32}, {41, 42}}, {{3, 3, 8}, {6, 0, 4}, {6, 7, 11}, {9, 2, 9}}},
      { 5, 13, 11, 14, 1, 400, 375, 5,
           {{11, 14}},                               {{4, 0, 9}, {9, 2, 11}}},
      { 6, 13, 11, 15, 1, 400, 375, 4,
           {{21, 24}},                               {{4, 4, 11}, {7, 0, 7}, {10, 4, 11}}},
      { 7, 13, 13, 16, 1, 400, 300, 4,
           {{15, 19}},                               {{4, 2, 11}, {7, 5, 13}, {10, 0, 9}}},
      { 8, 13, 13, 17, 1, 400, 300, 4,
           {{25, 29}},                            {{4, 2, 11}, {7, 0, 5}, {7, 8, 13}, {10, 2, 11}}},
      { 9, 15, 13, 18, 0,  30, 300, 4,
           {{31, 39}},                               {{4, 0, 10}, {8, 3, 13}, {12, 0, 10}}},
      {10, 15, 13, 19, 0,  30, 300, 4,
           {{24, 29}, {34, 39}, {44, 49}},           {{4, 0, 12}, {8, 1, 13}, {12, 0, 12}}},
  }};
  // clang-format on
  return kNiveaux.at(numéro - 1);
}

std::vector<int> Niveau::TousLesPas() const {
  std::vector<int> tous;
  // The ranges are joined in table order, so they must be listed in rising order; PlusGrandPas
  // also relies on this when it reads the last one.
  for (const auto [premier, dernier] : plagesDesPas) {
    for (int pas = premier; pas <= dernier; ++pas) tous.push_back(pas);
  }
  return tous;
}

Text Niveau::TexteDesPas() const {
  constexpr int kPlusLongueListe = 5;
  std::vector<Text> morceaux;
  for (const auto [premier, dernier] : plagesDesPas) {
    // Five numbers are still written out, as 15 to 19 at level 7. Level 10's 24 to 29 makes six
    // and becomes “24 à 29”.
    if (dernier - premier + 1 > kPlusLongueListe) {
      morceaux.push_back(Chiffres(premier) + u" à " + Chiffres(dernier));
    } else {
      for (int pas = premier; pas <= dernier; ++pas) morceaux.push_back(Chiffres(pas));
    }
  }
  return join(morceaux, u", ");
}

}  // namespace gravenik
