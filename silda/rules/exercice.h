#pragma once

#include "shell/rules/champs.h"
#include "silda/rules/phrase.h"

namespace silda {

inline constexpr int kMaxPhrases = 50, kMaxMotsProposes = 6;

/// An answer as it is offered: the empty one reads "rien".
Text Libellé(TextView mot);

/// The content of an exercise file.
struct Exercice {
  /// Checks the file whole: every sentence of the result can be shown and answered.
  static Exercice Lit(const Folder& dossier, TextView fichier);
  std::vector<Text> Lignes() const;
  /// The worksheet, to be filled in by hand.
  std::vector<Text> FicheElève(TextView titre) const;

  int gNbPhrases() const { return static_cast<int>(gPhrases.size()); }
  int gNbMotsProposes() const { return static_cast<int>(gMotsProposes.size()); }
  bool gAvecAides() const { return !gAidesMots.empty(); }
  int LargeurTrou() const;
  /// The help of a sentence's right answer; empty if there is none.
  Text Aide(const Phrase& phrase) const;

  std::vector<Text> gMotsProposes;
  /// One for each answer, or none at all.
  std::vector<Text> gAidesMots;
  std::vector<Phrase> gPhrases;
};

}  // namespace silda
