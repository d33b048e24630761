#pragma once

// The games whose pieces are moved until they spell the word.

#include <algorithm>

#include "zivu/rules/jeux/coup.h"

namespace zivu::règles {

class Tirettes {
 public:
  static constexpr int kLongueur = 15;

  Tirettes(Text mot, Random& hasard) : mot_(std::move(mot)), décalages_(mot_.size()) {
    for (const char16_t bonne : mot_) {
      Text tirette = Sauf(u"ABCDEFGHIJKLMNOPQRSTUV", bonne);
      hasard.shuffle(tirette);
      tirette.resize(kLongueur);
      tirette[hasard.below(kLongueur)] = bonne;
      gTirettes.push_back(tirette);
    }
  }

  const Text& Tirette(int ligne) const { return gTirettes[ligne]; }
  /// How many letters to the right a strip has slid. At 0, its last letter is in the red column.
  int Décalage(int ligne) const { return décalages_[ligne]; }
  void Glisse(int ligne, int sens) {
    décalages_[ligne] = std::clamp(décalages_[ligne] + sens, 0, kLongueur - 1);
  }
  Text LitColonneRouge() const {
    Text colonne;
    for (int i = 0; i < length(mot_); ++i) colonne += gTirettes[i][kLongueur - 1 - décalages_[i]];
    return colonne;
  }
  Coup Vérifie() const { return LitColonneRouge() == mot_ ? Gagné(10) : Faux(10); }

 private:
  Text mot_;
  Liste gTirettes;
  std::vector<int> décalages_;
};

class Revers {
 public:
  Revers(Text mot, Random& hasard) : gPionBon(std::move(mot)), gPionVu(gPionBon) {
    for (char16_t& vue : gPionVu) {
      char16_t cachée = hasard.pick(Sauf(kLettresUsuelles, vue));
      jaunes_.push_back(hasard.below(2) == 0);
      if (hasard.below(2) == 1) std::swap(vue, cachée);
      dessous_ += cachée;
    }
  }

  char16_t Lettre(int pion) const { return gPionVu[pion]; }
  bool FaceJaune(int pion) const { return jaunes_[pion]; }
  Coup Retourne(int pion) {
    std::swap(gPionVu[pion], dessous_[pion]);
    jaunes_[pion].flip();
    return Coûte(2);
  }
  Coup Vérifie() const { return gPionVu == gPionBon ? Gagné(20) : Faux(5); }

 private:
  /// Common letters come up more often, so that a wrong face looks plausible.
  static constexpr TextView kLettresUsuelles =
      u"AAAAAABBCCDDEEEEEEEEEFFGGHHIIIIJKLLLMMMNNNOOOOOPPQRRRSSSSTTTUUUUUVWXYZ";

  Text gPionBon;
  Text gPionVu;
  Text dessous_;
  std::vector<bool> jaunes_;
};

}  // namespace zivu::règles
