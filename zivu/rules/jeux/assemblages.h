#pragma once

// The games whose pieces are moved until they spell the word.

#include <algorithm>

#include "zivu/rules/jeux/coup.h"

namespace zivu::règles {

class Tirettes {
 public:
  static constexpr int kLongueur = 15;

  Tirettes(Text mot, Random& hasard)
      : mot_(std::move(mot)), gPosTirettes(mot_.size(), kLongueur - 1) {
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
  int Décalage(int ligne) const { return kLongueur - 1 - gPosTirettes[ligne]; }
  void Glisse(int ligne, int sens) {
    gPosTirettes[ligne] = std::clamp(gPosTirettes[ligne] - sens, 0, kLongueur - 1);
  }
  Text LitColonneRouge() const {
    Text colonne;
    for (int i = 0; i < length(mot_); ++i) colonne += gTirettes[i][gPosTirettes[i]];
    return colonne;
  }
  Coup Vérifie() const { return LitColonneRouge() == mot_ ? Gagné(10) : Faux(10); }

 private:
  Text mot_;
  Liste gTirettes;
  std::vector<int> gPosTirettes;  ///< The place of each strip that is in the red column.
};

class Revers {
 public:
  Revers(Text mot, Random& hasard) : gPionBon(std::move(mot)), gPionVu(gPionBon) {
    for (char16_t& vue : gPionVu) {
      gPionFaux += hasard.pick(Sauf(kLettresUsuelles, vue));
      gPionCouleur.push_back(hasard.below(2) == 0 ? Couleur::Jaune : Couleur::Bleue);
      if (hasard.below(2) == 1) vue = gPionFaux.back();
    }
  }

  char16_t Lettre(int pion) const { return gPionVu[pion]; }
  /// The word that the counters spell.
  const Text& Vus() const { return gPionVu; }
  bool FaceJaune(int pion) const { return gPionCouleur[pion] == Couleur::Jaune; }
  Coup Retourne(int pion) {
    gPionVu[pion] = gPionVu[pion] == gPionBon[pion] ? gPionFaux[pion] : gPionBon[pion];
    gPionCouleur[pion] = FaceJaune(pion) ? Couleur::Bleue : Couleur::Jaune;
    return Coûte(2);
  }
  Coup Vérifie() const { return gPionVu == gPionBon ? Gagné(20) : Faux(5); }

 private:
  enum class Couleur { Jaune, Bleue };

  /// Common letters come up more often, so that a wrong face looks plausible.
  static constexpr TextView kLettresUsuelles =
      u"AAAAAABBCCDDEEEEEEEEEFFGGHHIIIIJKLLLMMMNNNOOOOOPPQRRRSSSSTTTUUUUUVWXYZ";

  Text gPionBon;
  Text gPionFaux;
  Text gPionVu;
  std::vector<Couleur> gPionCouleur;
};

}  // namespace zivu::règles
