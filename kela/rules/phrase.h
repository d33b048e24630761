#pragma once

#include <vector>

#include "platform/base/random.h"
#include "shell/rules/nombres.h"

namespace kela {

using namespace shell;

inline constexpr TextView kMarques = u".,:;?!";
inline constexpr TextView kSéparateurs = u" .,:;?!";

/// What the screens can hold, in characters.
inline constexpr int kLongueurLigne = 70, kLongueurPhraseMax = 180, kLongueurMotMax = 25;

struct Mot {
  Text texte;    ///< With the mark that follows it.
  int position;  ///< In the sentence, from 0.

  int fin() const { return position + length(texte); }
  bool operator==(const Mot&) const = default;
};

/// A separator that follows another is dropped, and what follows the last one is not a word.
std::vector<Mot> DecoupePhrase(TextView phrase);

/// Cuts after the last separator within the width, and again as long as the rest is too wide.
/// Nothing is dropped, and there are always two lines at least.
std::vector<Text> CoupeEnLignes(TextView phrase, int largeur = kLongueurLigne);

bool CommenceParUneMinuscule(TextView mot);

/// A sentence as a pupil meets it.
struct Phrase {
  explicit Phrase(Text texte, std::vector<Text> intrus = {})
      : gPhrase(std::move(texte)), gMots(DecoupePhrase(gPhrase)), gIntrus(std::move(intrus)) {}

  int gNbMots() const { return static_cast<int>(gMots.size()); }
  /// Whether it has a word, and fits the screens.
  bool Présentable() const;

  Text gPhrase;
  std::vector<Mot> gMots;
  std::vector<Text> gIntrus;
};

}  // namespace kela
