/*
 * Runs the maze as a two-step exchange: Choisit accepts a neighbouring cell and opens a question,
 * then Ecrit closes it by moving the pupil or by walling off that side. Fixed barriers and those
 * earned by errors go into the same set, so moves and Bloqué treat them alike.
 */
#include "gravenik/rules/labyrinthe.h"

#include <cstdlib>

namespace gravenik {

// CaseDepart is worked out from grille_ and CaseArrivee from CaseDepart, so the class must declare
// them in this order. They are the two ends of the middle row.
Labyrinthe::Labyrinthe(const Niveau& niveau, Random& hasard)
    : grille_(niveau),
      NbMarches(niveau.NbMarches),
      CaseDepart(grille_.CaseEn(0, niveau.NbLignes / 2)),
      CaseArrivee(CaseDepart + niveau.NbColonnes - 1) {
  // The span sets how large a difference can be: level 1 has 9 consecutive values, so at most 8,
  // and level 10 has 99, so at most 98.
  const int étendue = 10 * niveau.numéro - 1;
  const int ValeurMin = hasard.below(999 - étendue);
  grille_.RemplitGrille(ValeurMin, ValeurMin + étendue, hasard);
  PlaceBarrieres(niveau);
}

void Labyrinthe::PlaceBarrieres(const Niveau& niveau) {
  // Level 1's {5, 3, 6} closes the side between columns 4 and 5 on rows 3, 4 and 5; the bottom row
  // is left out.
  for (const auto [colonne, ligneDuHaut, ligneDuBas] : niveau.barrières) {
    for (int ligne = ligneDuHaut; ligne < ligneDuBas; ++ligne) {
      AjouteBarriere(grille_.CaseEn(colonne - 1, ligne), grille_.CaseEn(colonne, ligne));
    }
  }
}

Labyrinthe::Choix Labyrinthe::Choisit(Case c) {
  if (AttenteDifference) return Choix::DifférenceAttendue;
  if (c == CaseDepart) return Choix::Départ;
  if (c == CaseJouee) return Choix::DéjàJouée;
  // Stored before the refusals below, so choosing a refused cell twice running gives DéjàJouée the
  // second time.
  CaseJouee = c;
  if (!grille_.Vers(CaseDepart, c)) return Choix::PasVoisine;
  if (Séparées(CaseDepart, c)) return Choix::Barrière;
  AttenteDifference = true;
  return Choix::Accepté;
}

Labyrinthe::Coup Labyrinthe::Ecrit(int différence) {
  // Any answer uses up the question, right or wrong, so a second one finds nothing awaited.
  if (!std::exchange(AttenteDifference, false)) return Coup::RienDAttendu;
  if (différence != std::abs(grille_[CaseDepart] - grille_[CaseJouee])) {
    AjouteBarriere(CaseDepart, CaseJouee);
    return Coup::ErreurDeCalcul;
  }
  CaseDepart = CaseJouee;
  // The way out returns before the move is counted, because MarchesMontées adds that step itself.
  if (CaseDepart == CaseArrivee) return Coup::Sauvé;
  ++NbDeplacements;
  return Coup::Juste;
}

Aspect Labyrinthe::AspectDe(Case c) const {
  if (c == CaseDepart || (AttenteDifference && c == CaseJouee)) return Aspect::Rouge;
  return c == CaseArrivee ? Aspect::Violette : Aspect::Ordinaire;
}

int Labyrinthe::MarchesMontées() const {
  // With 10 steps, 12 moves inside the maze still show 9, and the exit makes it 10.
  return std::min(NbDeplacements, NbMarches - 1) + (CaseDepart == CaseArrivee);
}

bool Labyrinthe::Bloqué() const {
  return std::ranges::all_of(kDirections, [this](Direction direction) {
    const std::optional<Case> voisine = grille_.Voisine(CaseDepart, direction);
    // The edge of the grid counts as a closed side.
    return !voisine || Séparées(CaseDepart, *voisine);
  });
}

}  // namespace gravenik
