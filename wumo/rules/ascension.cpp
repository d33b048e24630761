/*
 * Judges the answers of one stage, and sets its time limits and its falls. The constructor makes
 * one operation per position and shuffles their results onto the stones; VerifieOperation then
 * moves courante_ forward one stone at a time. The time allowed and the place of a fall both
 * depend on that rank, so they change as the player advances.
 */
#include "wumo/rules/ascension.h"

#include <algorithm>

namespace wumo {
namespace {

using namespace std::chrono_literals;

constexpr std::array<int, kNbNiveaux> kPointsParPierre{3, 5, 10, 12};
constexpr std::array kColonnesDeChute{22, 26, 30, 34};

std::vector<int> MelangePierres(const std::vector<Opération>& opérations, Random& hasard) {
  std::vector<int> gNombresPierres;
  for (const Opération& opération : opérations) gNombresPierres.push_back(opération.résultat);
  hasard.shuffle(gNombresPierres);
  return gNombresPierres;
}

}  // namespace

Ascension::Ascension(const Etape& étape, int niveau, Random& hasard)
    : muraille_(étape.EstLaMuraille()), gPointsParPierre(kPointsParPierre.at(niveau - 1)) {
  const std::vector<Position> positions = étape.LitPositionsPierres();
  opérations_ = GenereOperations(niveau, static_cast<int>(positions.size()), hasard);
  for (const int nombre : MelangePierres(opérations_, hasard)) {
    pierres_.push_back({positions[pierres_.size()], nombre});
  }
}

Ascension::Choix Ascension::VerifieOperation(int rang, Joueur& joueur) {
  Opération& OperationChoisie = opérations_.at(rang);
  if (OperationChoisie.texte.empty()) return Choix::SansEffet;
  // Results are compared, not ranks, so two operations with the same result can stand in for each
  // other.
  if (OperationChoisie.résultat != pierres_[courante_].nombre) {
    joueur.Gagne(-gPointsParPierre);
    return Choix::Faux;
  }
  OperationChoisie.texte.clear();
  ++courante_;
  joueur.Gagne(gPointsParPierre);
  return Choix::Juste;
}

std::chrono::milliseconds Ascension::gDelai() const {
  // This gives 9.2 seconds for the first stone, 0.8 less for each next one, and 2 from the tenth
  // on.
  return std::max(10000ms - 800ms * (courante_ + 1), 2000ms);
}

int Ascension::ColonneDeChute(Random& hasard) const {
  const int colonne = hasard.pick(kColonnesDeChute);
  if (muraille_) return colonne;
  // The rooms' stones are not in those columns: the nearest one moves over, for the same odds.
  const auto distance = [this](int autre) { return std::abs(autre - Ici().colonne); };
  // A stone in column 37 is nearest to 34, so a draw of 34 becomes 37 and the other three miss.
  return colonne == std::ranges::min(kColonnesDeChute, {}, distance) ? Ici().colonne : colonne;
}

int Ascension::BasDeChute(int colonne) const {
  // It would land on the corner of the wall's first stone, which nothing hits.
  const bool frôleLaPremière = muraille_ && courante_ == 0 && colonne == kColonnesDeChute[1];
  return frôleLaPremière ? 5300 : Ici().Coin().y;
}

}  // namespace wumo
