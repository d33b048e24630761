#pragma once

#include <optional>

#include "davo/rules/probleme.h"

namespace davo {

/// The first stage: finding the data that the problem needs.
class ChoixDesDonnées {
 public:
  explicit ChoixDesDonnées(const Probleme& problème);

  /// Choosing no row at all also costs a try.
  CodeDonnée JugeDonnee(std::optional<int> ligne);
  /// The pupil claims to have finished. Gives how many data are missing; any costs a try.
  int Valide();

  int gNbCoups() const { return coups_; }
  int CoupsNécessaires() const { return nécessaires_; }

 private:
  std::vector<CodeDonnée> codes_;
  int nécessaires_;
  int trouvées_ = 0;
  int coups_ = 0;
};

/// The second stage: finding the steps of one of the solutions, in order.
class ChoixDesEtapes {
 public:
  explicit ChoixDesEtapes(const Probleme& problème);

  CodeEtape JugeEtape(int ligne);
  /// The pupil claims to have finished. Gives how many steps are missing; any costs a try.
  int Valide();

  /// The last of those that begin with the steps chosen.
  const Solution& SolutionRetenue() const { return possibles_.back(); }
  int gNbTrouves() const { return static_cast<int>(choisies_.size()); }
  int gNbCoups() const { return coups_; }
  int CoupsNécessaires() const { return static_cast<int>(SolutionRetenue().étapes.size()); }

 private:
  CodeEtape Essaie(int ligne);

  std::vector<CodeEtape> codes_;
  std::vector<Solution> possibles_;
  std::vector<int> choisies_;
  int coups_ = 0;
};

}  // namespace davo
