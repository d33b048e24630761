#pragma once

// The games whose letters are found in any order. Places count from 0.

#include <algorithm>

#include "zivu/rules/jeux/coup.h"

namespace zivu::règles {

class MotCaché {
 public:
  explicit MotCaché(Text mot) : mot_(std::move(mot)), gDejaPris(mot_.size()) {}

  const Text& Mot() const { return mot_; }
  bool Trouvée(int place) const { return gDejaPris[place]; }
  bool Fini() const { return std::ranges::count(gDejaPris, false) == 0; }

 protected:
  void Découvre(int place) { gDejaPris[place] = true; }

 private:
  Text mot_;
  std::vector<bool> gDejaPris;
};

class Pendu : public MotCaché {
 public:
  using MotCaché::MotCaché;

  /// Uncovers one place at a time, even if the letter has several.
  Coup Propose(char16_t lettre) {
    for (int place = 0; place < length(Mot()); ++place) {
      if (Mot()[place] != lettre || Trouvée(place)) continue;
      Découvre(place);
      return Juste(10, Fini());
    }
    return Faux(3);
  }
  /// Whether a letter that was refused is in the word all the same, and already shown.
  bool LettreVue(char16_t lettre) const { return Mot().find(lettre) != Text::npos; }
};

/// The segments and the vertical word: choose a cell, then type its letter.
class CasesAEcrire : public MotCaché {
 public:
  using MotCaché::MotCaché;

  int CaseChoisie() const { return gCaseChoisie; }
  void Choisit(int place) { gCaseChoisie = place; }
  Coup VerifieLettre(char16_t lettre) {
    if (Trouvée(gCaseChoisie)) return kSansEffet;
    if (Mot()[gCaseChoisie] != lettre) return Faux(5);
    Découvre(std::exchange(gCaseChoisie, 0));
    return Juste(10, Fini());
  }

 private:
  int gCaseChoisie = 0;
};

class Zigzags : public MotCaché {
 public:
  using MotCaché::MotCaché;

  Coup Choisit(int place, int rang) {
    if (place < 0 || place >= length(Mot()) || rang < 1 || rang > length(kAlphabet)) {
      return kSansEffet;
    }
    if (Rang(Mot()[place]) != rang) return Faux(5);
    if (Trouvée(place)) return kSansEffet;
    Découvre(place);
    return Fini() ? Gagné(20) : Juste(0);
  }
  bool SonneLesErreurs() const { return length(Mot()) > 7; }
};

}  // namespace zivu::règles
