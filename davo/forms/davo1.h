/*
 * Declares the welcome form, which supplies the steps for reading settings, working and teacher
 * access that its base class leaves to be overridden.
 */
#pragma once

#include "davo/forms/feuille.h"
#include "shell/forms/accueil.h"

namespace davo {

/// The welcome form.
class davo1 : public AvecEtat<Globales, AccueilCommun> {
 public:
  explicit davo1(Programme& programme);

 private:
  void LitDonnées() override;
  Task Travaille() override;
  Task ActionDuMaître() override;
  Task activate() override;
  Task AnnonceLaFin();

  // Shows the mode caption that LitDonnées() composes.
  Label lblModTrav{*this,
                   {.at = {1800, 5400, 6000, 480},
                    .font = sansBold(12),
                    .fore = kYellow,
                    .align = Align::Middle}};
  Menu mnuOptions{*this, u"&Options pour l'enseignant "};
};

}  // namespace davo
