/*
 * Lays out the end screen, with a reminder of the theme and exercise, the results text and a
 * FinDeTravail block below them. The labels are filled in load, and the constructor only links the
 * block's button to the choice screen.
 */
#pragma once

#include "kela/forms/feuille.h"
#include "shell/forms/fin_de_travail.h"

namespace kela {

/// The only form that changes a pupil's levels and records.
class Résultats : public Feuille {
 public:
  explicit Résultats(Programme& programme);

 private:
  Task load() override;

  Label lblRappelExer{*this,
                      {.at = {120, 120, 9360, 840},
                       .font = timesBold(11.25),
                       .back = kCyan,
                       .align = Align::Centre,
                       .border = true}};
  Label lblAffRésult{
      *this,
      {.at = {120, 1080, 9360, 4200}, .back = kCyanPâle, .align = Align::Centre, .border = true}};
  FinDeTravail fin_{*this, {120, 5400, 9360, 1680}};
};

}  // namespace kela
