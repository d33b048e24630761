#pragma once

#include <algorithm>
#include <set>

#include "gravenik/rules/grille.h"

namespace gravenik {

/// A barrier between two neighbouring cells, the upper or left one first.
using Mur = std::pair<Case, Case>;

/// Floor 4: the pupil crosses the grid by choosing a neighbour, then typing its difference with the
/// cell they stand on. A wrong difference closes that side for good.
class Labyrinthe {
 public:
  enum class Choix { DifférenceAttendue, Départ, DéjàJouée, PasVoisine, Barrière, Accepté };
  enum class Coup { RienDAttendu, ErreurDeCalcul, Juste, Sauvé };

  Labyrinthe(const Niveau& niveau, Random& hasard);

  Choix Choisit(Case c);
  Coup Ecrit(int différence);

  const Grille& grille() const { return grille_; }
  const std::set<Mur>& murs() const { return Murs; }
  Aspect AspectDe(Case c) const;
  /// The last step is kept for the way out, however long the pupil wanders.
  int MarchesMontées() const;
  Case CaseCourante() const { return CaseDepart; }
  /// Whether all four sides of the pupil's cell are closed.
  bool Bloqué() const;

 private:
  void PlaceBarrieres(const Niveau& niveau);
  void AjouteBarriere(Case a, Case b) { Murs.insert(std::minmax(a, b)); }
  bool Séparées(Case a, Case b) const { return Murs.contains(std::minmax(a, b)); }

  Grille grille_;
  std::set<Mur> Murs;
  int NbMarches;
  /// Where the pupil stands.
  Case CaseDepart;
  Case CaseArrivee;
  /// The cell chosen last, even if it was refused.
  Case CaseJouee = 0;
  bool AttenteDifference = false;
  int NbDeplacements = 0;
};

}  // namespace gravenik
