#pragma once

#include "kela/rules/catalogue.h"
#include "kela/rules/seance.h"

namespace kela {

enum class Chargement { Aucun, Fait, FichierAbsent };

/// What kela's forms share.
struct Globales {
  /// The choice form then loads a series for the editor, instead of offering exercises.
  bool gModeEnseignant = false;

  int gTheme = 0;  ///< The chosen theme's position in the catalogue.
  Theme theme;
  SerieDePhrases série;
  Chargement chargement = Chargement::Aucun;

  Text gNomExercice;
  std::optional<Séance> séance;
  RaisonFin gRaisonFin = RaisonFin::Arrêt;
};

}  // namespace kela
