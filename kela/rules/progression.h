#pragma once

#include "kela/rules/seance.h"

namespace kela {

enum class Lecteur { Débutant, Moyen, Bon };

/// A pupil's progress line: a level for each exercise, then a record of each exercise done.
class Progression {
 public:
  explicit Progression(Lecteur lecteur);
  /// Keeps what can be read of a damaged line.
  explicit Progression(TextView ligne);

  int Niveau(Exercice exercice) const;
  void EcritNiveau(Exercice exercice, int niveau);
  /// False when the line is full.
  bool AjouteEnregistrement(int gTheme, Exercice exercice, const Compteurs& compteurs);

  const Text& ligne() const { return ligne_; }

 private:
  Text ligne_;
};

}  // namespace kela
