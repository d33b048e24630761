#pragma once

#include <vector>

#include "platform/base/geometry.h"
#include "shell/rules/champs.h"

namespace xepa {

using namespace shell;

// What the screen has room for. The first two elements of a text are its title lines.
inline constexpr int kColonnes = 80, kRangées = 15, kLignesDeTitre = 2;

/// One of the ways a story may end: a run of its elements, which are counted from 0.
struct Fin {
  int DernierElement() const { return gDebutFin + gLongueurFin - 1; }

  Text offre;
  int gDebutFin = 0;
  int gLongueurFin = 0;
};

/// A piece of fixed text, a choice among proposals or, if it has endings, the choice of an ending.
struct Element {
  bool OffreUnChoix() const { return gChoix.size() > 1 && !gChoix.front().empty(); }
  /// What it puts in the text.
  Text Morceau() const { return gChoix.empty() ? Text() : gChoix[gBonChoix]; }

  std::vector<Text> gChoix;
  std::vector<Text> gAidesChoix;
  int gBonChoix = 0;  ///< From 0.
  int gCoupure = 0;   ///< If not 0, the characters that stay on its row; the rest start the next.
  int gColonne = 0;   ///< From 0.
  int gLigneEcran = 0;
  std::vector<Fin> fins;
};

/// Characters to put at a place, counted in cells.
struct Fragment {
  Point place;
  Text texte;
};

struct Texte {
  int NbElements() const { return static_cast<int>(éléments.size()); }
  /// Where an element goes among the lines of the story, the title lines aside.
  std::vector<Fragment> DansLesLignes(const Element& élément) const;
  /// The row of the screen that shows a line of the story during the rebuilding.
  int RangéeDe(int ligne) const { return ligne * FacteurLignes + kLignesDeTitre; }
  /// The whole text as the screen prints it, with its last ending.
  std::vector<Fragment> Entier() const;

  Text gPreface;
  bool gInterligneSimple = true;
  int gHauteurLigne = 1;
  int FacteurLignes = 1;
  std::vector<Element> éléments;
};

/// A text that the screen could not hold, or that would never end, is a FileError.
Texte ChargeTexte(const Folder& dossier, TextView clé);

}  // namespace xepa
