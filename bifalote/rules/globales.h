#pragma once

#include "bifalote/rules/progression.h"

namespace bifalote {

/// What bifalote's forms share: the exercise under way, and its score.
struct Globales {
  /// Forgets the level and the score of the exercise before.
  void Choisit(Exercice exercice) {
    *this = {.gExercice = exercice,
             .gTexteExercice = Text(FicheDe(exercice).texte),
             .gTexteNiveau = Text(FicheDe(exercice).niveauUnique)};
  }

  void Compte(bool réussi) {
    ++gCoupsJoues;
    if (réussi) ++gCoupsReussis;
  }

  Resultat Bilan() const { return {gExercice, gNiveau, gCoupsJoues, gCoupsReussis}; }

  Exercice gExercice = Exercice::Classement;
  /// The level or, in the conversions, the unit family; from 1.
  int gNiveau = 1;
  Text gTexteExercice{};
  Text gTexteNiveau{};
  int gCoupsJoues = 0;
  int gCoupsReussis = 0;
};

}  // namespace bifalote
