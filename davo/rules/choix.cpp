/*
 * Judges the choices of the first two stages and counts the tries they cost. Each class works on
 * its own copy of the problem's codes and changes it as choices are made, so the same row can get
 * another verdict later. For the steps, the solutions still possible shrink with each right
 * choice.
 */
#include "davo/rules/choix.h"

#include <algorithm>

namespace davo {
namespace {

template <class Code>
std::vector<Code> CodesDe(const Stade& stade) {
  std::vector<Code> codes;
  for (const Entrée& entrée : stade.entrées) codes.push_back(static_cast<Code>(entrée.code));
  return codes;
}

}  // namespace

ChoixDesDonnées::ChoixDesDonnées(const Probleme& problème)
    : codes_(CodesDe<CodeDonnée>(problème.données)), nécessaires_(problème.gNbNecessaires) {}

CodeDonnée ChoixDesDonnées::JugeDonnee(std::optional<int> ligne) {
  using enum CodeDonnée;
  const CodeDonnée code = ligne ? codes_[*ligne] : Aucun;
  if (code != ATrouver && code != TropCompliquée && code != DéjàChoisie) ++coups_;
  if (code == Nécessaire) {
    codes_[*ligne] = DéjàChoisie;
    ++trouvées_;
  }
  return code;
}

int ChoixDesDonnées::Valide() {
  // More rows may be marked necessary than the problem asks for, so the difference can fall below
  // zero.
  const int manquantes = std::max(nécessaires_ - trouvées_, 0);
  if (manquantes > 0) ++coups_;
  return manquantes;
}

ChoixDesEtapes::ChoixDesEtapes(const Probleme& problème)
    : codes_(CodesDe<CodeEtape>(problème.étapes)), possibles_(problème.gSolutions) {}

CodeEtape ChoixDesEtapes::JugeEtape(int ligne) {
  const CodeEtape code = codes_[ligne] == CodeEtape::Nécessaire ? Essaie(ligne) : codes_[ligne];
  if (code != CodeEtape::DéjàChoisie && code != CodeEtape::TropLongue) ++coups_;
  return code;
}

CodeEtape ChoixDesEtapes::Essaie(int ligne) {
  if (std::ranges::count(choisies_, ligne) > 0) return CodeEtape::DéjàChoisie;

  const auto sÉcarte = [&](const Solution& solution) {
    return solution.étapes.size() <= choisies_.size() || solution.étapes[choisies_.size()] != ligne;
  };
  // Testing before erasing keeps possibles_ from ever becoming empty, which SolutionRetenue relies
  // on. The erasure must also come before the push_back, because sÉcarte reads the current size of
  // choisies_.
  if (std::ranges::all_of(possibles_, sÉcarte)) return CodeEtape::PlusTard;
  std::erase_if(possibles_, sÉcarte);
  choisies_.push_back(ligne);

  // With solutions {0, 1, 2} and {0, 2}, choosing 0 then 2 leaves the second alone, and row 1
  // becomes Ecartée.
  for (int autre = 0; autre < std::ssize(codes_); ++autre) {
    const auto yPasse = [autre](const Solution& solution) {
      return std::ranges::count(solution.étapes, autre) > 0;
    };
    if (codes_[autre] == CodeEtape::Nécessaire && std::ranges::none_of(possibles_, yPasse)) {
      codes_[autre] = CodeEtape::Ecartée;
    }
  }
  return CodeEtape::Nécessaire;
}

int ChoixDesEtapes::Valide() {
  const int manquantes = CoupsNécessaires() - gNbTrouves();
  if (manquantes > 0) ++coups_;
  return manquantes;
}

}  // namespace davo
