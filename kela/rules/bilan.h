#pragma once

#include "kela/rules/seance.h"

namespace kela {

/// What a finished exercise is worth.
struct Bilan {
  /// 11 when faultless, and below 0 with many helps. There is none if no move was played.
  std::optional<int> Note() const;
  int NbPhrasesMini() const;
  bool AssezLong() const { return compteurs.gNbPhrasesFaites >= NbPhrasesMini(); }
  int NouveauNiveau() const;
  /// The results and the appreciation, as the pupil reads them.
  Text Texte() const;

  Exercice gExercice;
  int gNiveau;
  Compteurs compteurs;
  RaisonFin gRaisonFin;
};

}  // namespace kela
