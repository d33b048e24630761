#pragma once

#include <array>

#include "fyno/rules/catalogue.h"

namespace fyno {

/// Where a pupil stands with a story. The value is its letter in the progress line.
enum class Etat : char16_t { PasFait = u'A', Abandonné, Exploré, ARefaire, Réussi };

/// What stands before a story's title in the list.
TextView Préfixe(Etat état);

enum class Accès { Libre, AConfirmer, Interdit };

/// The state of every story, and the pupil's capital of points.
class Progression {
 public:
  /// A new pupil's.
  Progression() { états_.fill(Etat::PasFait); }
  /// A letter that is missing or unknown counts as a story not done.
  explicit Progression(TextView ligne);
  Text Ligne() const;

  int gScore() const { return gScore_; }
  void Gagne(int points);
  void Perd(int points) { Gagne(-points); }

  Etat EtatDe(int gNumTexte) const { return états_.at(gNumTexte); }
  void Note(int gNumTexte, Etat état) { états_.at(gNumTexte) = état; }

  /// A pupil in debt may only redo a story already succeeded.
  Accès AccèsA(int gNumTexte) const;
  /// Gives a fresh start to a pupil to whom that rule leaves no story, and tells whether it did.
  bool Renfloue();

 private:
  static constexpr int kScoreDeDépart = 200, kCadeau = 20;

  std::array<Etat, kNbTextes> états_;
  int gScore_ = kScoreDeDépart;
};

}  // namespace fyno
