/*
 * Shows the outcome of an exercise in one label, filled by the constructor, and leaves the bottom
 * of the screen to fin_.
 */
#pragma once

#include "bifalote/forms/feuille.h"
#include "shell/forms/fin_de_travail.h"

namespace bifalote {

/// Where every exercise ends, and is recorded.
class Résultats : public Feuille {
 public:
  explicit Résultats(Programme& programme);

 private:
  // Does nothing when no attempt was counted, so an exercise left at once leaves no record.
  Task activate() override;
  Task EnregistreExercice();

  Label lblTitre{*this,
                 {.at = {360, 300, 8880, 1020},
                  .text = u"RESULTATS ",
                  .font = timesBold(36),
                  .back = kCyan,
                  .align = Align::Middle}};
  Label lblRésult{
      *this,
      {.at = {360, 1500, 8880, 3600}, .font = sans(12), .back = kCyan, .align = Align::Middle}};
  FinDeTravail fin_{*this, {360, 5340, 8880, 1560}};
};

}  // namespace bifalote
