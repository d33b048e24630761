#pragma once

#include <vector>

#include "platform/base/geometry.h"
#include "shell/rules/champs.h"

namespace zivu {

using namespace shell;

/// The kinds of game, by the numbers that theme files give them.
enum class Sorte {
  UnDeTrop = 1,
  Qcm = 2,
  QcmMult = 3,
  Pendu = 5,
  MéliMélo = 7,
  VerticalDébut = 8,
  VerticalFin = 9,
  CalcMent = 10,
  Gratte = 11,
  Tirettes = 12,
  Secret = 13,
  Grille = 14,
  Clignote = 15,
  Segments = 16,
  Syllabes = 17,
  Revers = 18,
  Zigzags = 19,
  Attrape = 20,
  Encadre = 21,
  Dactylo = 22,
  Crible = 23,
  Tranches = 24,
};

using Liste = std::vector<Text>;

template <class Eléments>
int Nombre(const Eléments& éléments) {
  return static_cast<int>(éléments.size());
}

/// The whole number that a text begins with.
inline int Valeur(TextView texte) {
  return Int(Val(texte));
}

/// What answers a picture question: an item's number, or a click strictly inside its zone.
struct Cible {
  bool Contient(Point clic) const {
    return gZoneX1 < clic.x && clic.x < gZoneX2 && gZoneY1 < clic.y && clic.y < gZoneY2;
  }

  int gNumReponse = 0;
  int gZoneX1 = 0, gZoneY1 = 0, gZoneX2 = 0, gZoneY2 = 0;
};

enum class TypeQuestion { Aucune = 0, AvecCible = 1, NonPosée = 2, MêmeCible = 3 };

/// The data of one game, or of the revision. Each kind makes its own use of the three lists.
struct Bloc {
  /// The word to find, in most games.
  const Text& Mot() const { return gListeB.front(); }

  Text gDefinition;
  Liste gListeA, gListeB, gListeC;
  int gNumLexique = 0;  ///< Counted from 1; 0 for none.
  TypeQuestion gTypeQuestion = TypeQuestion::Aucune;
  Text gQuestion;
  Cible cible;
};

}  // namespace zivu
