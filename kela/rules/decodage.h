#pragma once

#include "kela/rules/seance.h"

namespace kela {

/// Exercise 5: letters are replaced by signs, and the pupil says which letter each stands for.
class Décodage {
 public:
  struct Code {
    char16_t lettre;  ///< A small letter.
    char16_t signe;
    bool décodé = false;
  };

  static constexpr TextView kSignes = u"¥¶~¤º¬¿*#±%";

  /// Whether the sentence has a letter to code.
  static bool Convient(const Phrase& phrase);
  Décodage(const Phrase& phrase, int niveau, Random& hasard);

  /// The vowels first.
  const std::vector<Code>& codes() const { return codes_; }
  Text PhraseCodée() const;

  void ChoisitSigne(int rang);
  /// What the chosen sign stands for; nothing if none is chosen.
  std::optional<Text> Aide(Compteurs& compteurs) const;
  Coup Propose(char16_t capitale, Compteurs& compteurs);

 private:
  Text phrase_;
  std::vector<Code> codes_;
  std::optional<int> choisi_;
};

}  // namespace kela
