#pragma once

#include "davo/forms/feuille.h"
#include "davo/rules/note.h"
#include "davo/rules/progression.h"
#include "shell/forms/fin_de_travail.h"

namespace davo {

/// Grades the problem just finished, and records a success.
class Résultats : public Feuille {
 public:
  explicit Résultats(Programme& programme);

 private:
  Task load() override;
  Text Appréciation(const Note& note) const;
  Text Panneau(const Progression& progression) const;

  Label lblTitre;
  Label lblAffRésult;
  Label lblTitreTousRésult;
  Label lbltousrésult;
  FinDeTravail fin{*this, {120, 5400, 9360, 1500}};
};

}  // namespace davo
