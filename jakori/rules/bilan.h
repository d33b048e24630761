#pragma once

#include "jakori/rules/records.h"

namespace jakori {

inline constexpr char16_t kJamaisJouée = u'A';

/// How a puzzle ended.
struct Partie {
  Sorte sorte;
  bool gAbandon = false;
  int gCoups = 0;
  int gChiffresTrouves = 0;
};

/// What a puzzle's end changes, and what the pupil is told of it.
struct Bilan {
  Bilan(const Partie& partie, const Text& élève, Text ancienneProgression, const Record& record);

  Text texte;
  Text progression;
  std::optional<Record> nouveauRecord;
};

}  // namespace jakori
