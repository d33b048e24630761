/*
 * Lays out the numbers of the two counting floors and judges each move on them. The constructor
 * fills the grid with decoys, chooses the cells of the route, then writes the rising numbers over
 * them. Afterwards Joue compares each cell with the last one reached, and Ecrit turns a typed
 * number into such a move.
 */
#include "gravenik/rules/parcours.h"

#include <algorithm>

namespace gravenik {

Parcours::Parcours(Genre genre, const Niveau& niveau, int pas, Random& hasard)
    : genre_(genre), Pas(pas), grille_(niveau) {
  // With a start of 100, 10 stairs and a step of 5, the decoys run from 100 to 149 and the violet
  // cell holds 150.
  int nombre = niveau.TireDépart(hasard);
  // The other cells stop short of the last number, which the violet cell alone holds.
  grille_.RemplitGrille(nombre, nombre + niveau.NbMarches * Pas, hasard);
  CaseDepart = grille_.PlaceDepart(nombre);

  if (genre == Genre::Chemin) {
    Prolonge(CaseDepart, niveau.NbMarches, hasard);
  } else {
    // The corner is the last cell, so the bottom row and the right column get no number of the
    // route.
    étapes_ = grille_.TireCases(niveau.NbMarches, grille_.NbCases() - 1, hasard);
  }
  // Must follow the fill, which would otherwise wipe out the route.
  for (const Case étape : étapes_) grille_[étape] = nombre += Pas;
}

// A random walk that never crosses itself. It backs out of dead ends, so it always finds a way.
bool Parcours::Prolonge(Case bout, int reste, Random& hasard) {
  if (reste == 0) return true;
  auto directions = kDirections;
  hasard.shuffle(directions);
  for (const Direction direction : directions) {
    const std::optional<Case> voisine = grille_.Voisine(bout, direction);
    if (!voisine || CaseOccupee(*voisine)) continue;
    étapes_.push_back(*voisine);
    if (Prolonge(*voisine, reste - 1, hasard)) return true;
    // Frees the cell again, since CaseOccupee looks at étapes_ while the walk is being built.
    étapes_.pop_back();
  }
  return false;
}

bool Parcours::CaseOccupee(Case c) const {
  return c == CaseDepart || std::ranges::count(étapes_, c) > 0;
}

Parcours::Coup Parcours::Joue(Case c) {
  const bool surUnChemin = genre_ == Genre::Chemin;
  // The order of the tests decides which message fits: position first, then the number, then the
  // hidden path. Refusals leave atteintes_ as it was, so the pupil goes on from the same cell.
  if (c == CaseDepart) return Coup::Départ;
  if (c == CaseJouee()) return Coup::DéjàJouée;
  if (surUnChemin && !grille_.Vers(CaseJouee(), c)) return Coup::HorsChemin;
  if (grille_[c] != NombreSuivant()) return Coup::ErreurDeCalcul;
  // A decoy can hold the right number by chance. Once the walk is done, CaseOccupee tells whether
  // the cell is on the path.
  if (surUnChemin && !CaseOccupee(c)) return Coup::FaussePiste;
  atteintes_.push_back(c);
  return c == CaseArrivee() ? Coup::Arrivée : Coup::Atteinte;
}

Parcours::Coup Parcours::Ecrit(int nombre) {
  // The number is compared first, so Cherche only looks for one that the route has put on the
  // grid.
  return nombre == NombreSuivant() ? Joue(grille_.Cherche(nombre)) : Coup::ErreurDeCalcul;
}

Aspect Parcours::AspectDe(Case c) const {
  if (c == CaseDepart) return Aspect::Rouge;
  // Tested before the violet cell, which therefore shows as reached at the end.
  if (std::ranges::count(atteintes_, c) > 0) return Aspect::Atteinte;
  return c == CaseArrivee() ? Aspect::Violette : Aspect::Ordinaire;
}

}  // namespace gravenik
