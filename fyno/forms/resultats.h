/*
 * Shows the text of a finished story's settlement, with the shared end-of-work controls below it,
 * and saves the new progression on activation.
 */
#pragma once

#include "fyno/forms/feuille.h"
#include "fyno/rules/bilan.h"
#include "shell/forms/fin_de_travail.h"

namespace fyno {

/// Shows and saves the settlement of a story.
class Résultats : public Feuille {
 public:
  Résultats(Programme& programme, Bilan bilan);

 private:
  Task activate() override;

  // Must stay above lblRésult: members are built in the order of their declaration, and that label
  // reads bilan_.texte.
  const Bilan bilan_;

  Label lblTitre{*this,
                 {.at = {360, 240, 8880, 1020},
                  .text = u"RESULTATS ",
                  .font = timesBold(36),
                  .back = kCyan,
                  .align = Align::Middle}};
  Label lblRésult{*this,
                  {.at = {360, 1440, 8880, 3900},
                   .text = bilan_.texte,
                   .font = sansBold(12),
                   .back = kCyan,
                   .align = Align::Centre}};
  FinDeTravail fin{*this, {360, 5520, 8880, 1440}};
};

}  // namespace fyno
