#pragma once

#include <array>

#include "shell/rules/nombres.h"

namespace silda {

using namespace shell;

inline constexpr TextView kTrou = u"...";
inline constexpr int kColonnes = 80;

struct Phrase {
  /// The first "..." is its gap.
  Text TextePhrase;
  /// A row of the answers, from 0.
  int BonneReponse = 0;

  /// The text with something else in place of its gap.
  Text Avec(TextView bouchon) const;
  bool operator==(const Phrase&) const = default;
};

/// A sentence laid out on the three lines of the work form.
struct MiseEnPage {
  MiseEnPage(const Phrase& phrase, int largeurTrou);

  /// Whether the last line, which takes whatever is left, stays on the screen.
  bool Tient() const;
  /// The answer as it is written in the gap: with a capital if it opens the sentence.
  Text DansLeTrou(Text mot) const;

  int LargeurTrou;
  std::array<Text, 3> LignesPhrase;
  /// Both from 0.
  int LigneTrou = 0;
  int ColonneTrou = 0;

 private:
  Text ElargitTrou(const Phrase& phrase) const;
  void CoupePhrase(TextView texte);
  void CherchePlaceTrou();
};

}  // namespace silda
