#pragma once

#include "zivu/forms/feuille.h"

namespace zivu {

/// How the grid presents a kind of game.
struct Fiche {
  Sorte sorte;
  TextView nom;
  Point icône;  ///< Its corner on the icon sheet.
  Ecran feuille;
};

inline constexpr Point kIcôneVide{2040, 270}, kIcôneFait{5835, 2265};

const Fiche& FicheDe(Sorte sorte);

}  // namespace zivu
