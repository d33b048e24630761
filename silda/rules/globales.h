#pragma once

#include "shell/rules/edition.h"
#include "silda/rules/exercice.h"

namespace silda {

inline constexpr int kEcranListe = 1, kEcranEditeur = 2;

/// What silda's forms share.
struct Globales {
  /// The list is open for the editor, not for the pupil.
  bool gModeEnseignant = false;

  /// The exercise last loaded: its row in the list, its entry there and its content.
  int gExercice = 0;
  std::optional<Fiche> fiche;
  Exercice exercice;
};

}  // namespace silda
