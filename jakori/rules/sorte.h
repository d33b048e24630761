#pragma once

#include <array>
#include <vector>

#include "shell/rules/nombres.h"

namespace jakori {

using namespace shell;

enum class Opération { Addition, Soustraction, Multiplication, Division };

inline constexpr int kNbNiveaux = 7;
inline constexpr int kNbSortes = 4 * kNbNiveaux;

/// An operation at one level. Each kind has its record and its letter in the progress line.
struct Sorte {
  static Sorte DuRecord(int numRecord) {
    return {static_cast<Opération>(numRecord / kNbNiveaux), numRecord % kNbNiveaux + 1};
  }
  int gNumRecord() const { return static_cast<int>(gOperation) * kNbNiveaux + gNiveau - 1; }

  /// The operation's name, in capitals.
  Text Nom() const;
  char16_t Signe() const;
  /// How many digits each operand has.
  std::vector<int> NbChiffres() const;
  /// The operands as stars, for a fixed-pitch font.
  Text Dessin() const;

  Opération gOperation = Opération::Addition;
  int gNiveau = 1;
};

}  // namespace jakori
