/*
 * Packs how and where a game ended into one number, and turns that number back into the closing
 * text. The codes of a series follow the stages, so one helper adds the stage number to the first
 * code and the other subtracts to find the stage again. Both must be given the same starting stage
 * for a series.
 */
#include "wumo/rules/raison_fin.h"

#include "wumo/rules/joueur.h"

namespace wumo {
namespace {

using enum RaisonFin;

constexpr int kPremièreSalle = 2;

/// A series of codes, one for each stage from `depuis` on.
RaisonFin Dans(const Etape& étape, RaisonFin premier, int depuis = 1) {
  // Stage 5 in the series that starts at 16 with stage 2: 16 + 5 - 2 = 19.
  return static_cast<RaisonFin>(static_cast<int>(premier) + étape.numéro - depuis);
}

TextView LieuDe(RaisonFin raison, RaisonFin premier, int depuis = 1) {
  return Etape::Numéro(static_cast<int>(raison) - static_cast<int>(premier) + depuis).lieu;
}

Text Explication(RaisonFin raison, int niveauJoué) {
  // The order of the tests matters: 1 to 6, then 7 to 12, then 13, then 16 and up, which leaves 14
  // and 15 for the diamond.
  if (raison < PointsEpuisés) {
    return u"Tu as abandonné dans " + Text(LieuDe(raison, Abandon)) + u".";
  }
  if (raison < Assommé) {
    return u"Tu as épuisé tous tes points.\n"
           u"Tu peux regagner des points en recommençant l'ascension de la muraille.\n"
           u"Bon courage !";
  }
  if (raison == Assommé) return u"Tu as été assommé(e) par une pierre en grimpant à la muraille.";
  if (raison >= AssomméDansLeChâteau) {
    return u"Tu as été assommé(e) dans " +
           Text(LieuDe(raison, AssomméDansLeChâteau, kPremièreSalle)) + u".";
  }

  const Text bravo = u"BRAVO ! Tu es sorti(e) du château avec le diamant.\n";
  if (raison == NouveauNiveau) return bravo + u"Tu passes au niveau " + Str(niveauJoué + 1) + u".";
  return bravo + (niveauJoué == kNbNiveaux ? u"Tu as réussi le niveau le plus difficile !"
                                           : u"Tu avais déjà réussi ce niveau.");
}

}  // namespace

RaisonFin AbandonDans(const Etape& étape) {
  return Dans(étape, Abandon);
}

RaisonFin PointsEpuisésDans(const Etape& étape) {
  return Dans(étape, PointsEpuisés);
}

RaisonFin AssomméDans(const Etape& étape) {
  return étape.EstLaMuraille() ? Assommé : Dans(étape, AssomméDansLeChâteau, kPremièreSalle);
}

Text TexteDeFin(RaisonFin raison, int niveauJoué) {
  return u"\nTu as joué au niveau " + Str(niveauJoué) + u".\n\n" + Explication(raison, niveauJoué);
}

}  // namespace wumo
