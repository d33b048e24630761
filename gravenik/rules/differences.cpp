/*
 * Builds a floor's chain of numbers and checks the differences typed along it. The constructor
 * fills the grid, puts the start number on the centre, then writes one link after another into
 * cells drawn beforehand. From there Ecrit compares the typed number with the two red cells; a
 * right answer makes the newer cell the older one and looks up the next.
 */
#include "gravenik/rules/differences.h"

#include <algorithm>
#include <cstdlib>

namespace gravenik {
namespace {

constexpr Plage kNombresPermis{1, 999};

// Every step is as likely as another. It goes up or down, or the one way that stays in bounds, and
// never straight back to the number before.
int TireMaillon(const std::vector<int>& chaîne, const Niveau& niveau, Random& hasard) {
  std::vector<int> candidats;
  for (const int pas : niveau.TousLesPas()) {
    const int plus = chaîne.back() + pas;
    const int moins = chaîne.back() - pas;
    // Near a bound both entries of a step are equal: from 3, step 5 gives 8 twice, since -2 is too
    // low.
    candidats.push_back(plus <= kNombresPermis.dernier ? plus : moins);
    candidats.push_back(moins >= kNombresPermis.premier ? moins : plus);
  }
  // Erases each copy of the number before. The levels have at least four steps, so there is still
  // something to pick.
  if (chaîne.size() > 1) std::erase(candidats, chaîne[chaîne.size() - 2]);
  return hasard.pick(candidats);
}

}  // namespace

Différences::Différences(const Niveau& niveau, Random& hasard)
    : grille_(niveau), Chaine{niveau.TireDépart(hasard)} {
  // At level 1 this is 10 / 2 * 5 = 25: a start of 100 fills the grid with 75 to 99, a start of 10
  // with 0 to 24.
  const int étendue = niveau.NbMarches / 2 * niveau.PlusGrandPas();
  const int ValeurMin = std::max(Chaine.front() - étendue, 0);
  grille_.RemplitGrille(ValeurMin, ValeurMin + étendue, hasard);
  CaseDepart = grille_.PlaceDepart(Chaine.front());

  for (const Case c : grille_.TireCases(niveau.NbMarches, 0, hasard)) {
    Chaine.push_back(TireMaillon(Chaine, niveau, hasard));
    grille_[c] = Chaine.back();
  }
  NombreRougeSuivant();
}

Différences::Coup Différences::NombreRougeSuivant() {
  // Past the last link RangChaine equals the length of the chain, so MarchesMontées gives the full
  // NbMarches.
  if (++RangChaine >= std::ssize(Chaine)) return Coup::Arrivée;
  // This may be another cell that holds the same number by chance; the difference is the same.
  CaseJouee = grille_.Cherche(Chaine[RangChaine]);
  return Coup::Juste;
}

Différences::Coup Différences::Ecrit(int différence) {
  // A wrong answer changes nothing, so the same two red cells stay in play.
  if (différence != std::abs(grille_[CaseJouee] - grille_[CaseDepart])) return Coup::ErreurDeCalcul;
  CaseDepart = CaseJouee;
  return NombreRougeSuivant();
}

Aspect Différences::AspectDe(Case c) const {
  return c == CaseDepart || c == CaseJouee ? Aspect::Rouge : Aspect::Ordinaire;
}

}  // namespace gravenik
