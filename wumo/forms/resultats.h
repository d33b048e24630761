/*
 * Builds its labels from the shared state during construction, then hands the player's progression
 * over for saving when it loads.
 */
#pragma once

#include "shell/forms/fin_de_travail.h"
#include "wumo/forms/feuille.h"

namespace wumo {

/// Tells how the game ended, and saves the level reached and the points.
class Résultats : public Feuille {
 public:
  explicit Résultats(Programme& programme);

 private:
  Task load() override;
  Task SauveNiveauPoints();

  Label lblTitre{*this,
                 {.at = {360, 420, 8880, 1080},
                  .text = u"RESULTATS ",
                  .font = timesBold(36),
                  .fore = kEncre,
                  .align = Align::Middle}};
  // The text is made once, at construction, so gRaisonFin must be stored before this screen is
  // shown, as wumo3::Termine does.
  Label lblRésult{*this,
                  {.at = {360, 1740, 8880, 3180},
                   .text = TexteDeFin(état.gRaisonFin, état.gNiveauChoisi),
                   .font = sansBold(13.5),
                   .back = kWhite,
                   .align = Align::Middle,
                   .border = true}};
  FinDeTravail fin_{*this, {360, 5220, 8880, 1620}, rgb(0xF0D9A0)};
};

}  // namespace wumo
