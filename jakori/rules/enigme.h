#pragma once

#include <bitset>

#include "jakori/rules/pose.h"

namespace jakori {

/// A written operation whose digits are hidden, all but the most frequent one.
class Enigme {
 public:
  enum class Verdict { Présent, Absent, Inutile };
  struct Coup {
    Verdict verdict;
    int nbDévoilés = 0;
  };

  explicit Enigme(Pose pose);
  static Enigme Tire(Sorte sorte, Random& hasard);

  /// Uncovers the digit wherever the column holds it. Even a useless try counts as a move.
  Coup Joue(int colonne, int chiffre);
  /// The clue digit counts as tried in every column.
  bool Essayé(int colonne, int chiffre) const { return essais_[colonne][chiffre]; }
  bool Résolue() const { return trouvés_ == àChercher_; }

  const Pose& pose() const { return pose_; }
  int ChiffreAide() const { return chiffreAide_; }
  int NbAide() const { return nbAide_; }
  int NbACherche() const { return àChercher_; }
  int gChiffresTrouves() const { return trouvés_; }
  int gCoups() const { return coups_; }

 private:
  void DevoileChiffreAide();
  int Compte(int colonne, int chiffre) const;

  Pose pose_;
  std::array<std::bitset<10>, kNbColonnes> essais_{};
  int chiffreAide_ = 0;
  int nbAide_ = 0;
  int àChercher_ = 0;
  int trouvés_ = 0;
  int coups_ = 0;
};

}  // namespace jakori
