#pragma once

#include "bifalote/rules/exercices.h"
#include "shell/testing/eleve.h"

namespace bifalote {

/// Léa, who knows her way around bifalote.
struct Joueur : Eleve {
  /// From the welcome form. A level is given by its number; 0 where there is none to choose.
  void opens(Exercice exercise, int level = 0) {
    pressWorkButton();
    doubleClick(FicheDe(exercise).texte);
    if (level > 0) doubleClick(FicheDe(exercise).niveaux[level - 1]);
  }

  /// From the results of an exercise to its lines in the table of all results.
  void looksUp(Exercice exercise) {
    click(u"Continuer BIFALOTE");
    pressWorkButton();
    click(u"Résultats des exercices précédents");
    doubleClick(FicheDe(exercise).nomCourt);
  }
};

}  // namespace bifalote
