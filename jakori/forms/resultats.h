/*
 * Receives a finished or abandoned game and does its work on loading, before the pupil chooses
 * what comes next.
 */
#pragma once

#include "jakori/forms/feuille.h"
#include "jakori/rules/bilan.h"
#include "shell/forms/fin_de_travail.h"

namespace jakori {

/// Tells how the puzzle went, and saves the pupil's progress and any new record.
class Résultats : public Feuille {
 public:
  Résultats(Programme& programme, Partie partie);

 private:
  Task load() override;
  // Hands a read error back instead of throwing it. The results can then still be shown from the
  // records in memory, and the unreadable file is not overwritten.
  std::optional<FileError> RelitRecords();

  const Partie partie_;

  Label lblTitre{*this,
                 {.at = {360, 300, 8880, 1080},
                  .text = u"RESULTATS ",
                  .font = timesBold(36),
                  .back = bgr(0xFFFF00),
                  .align = Align::Middle}};
  Label lblRésult{*this,
                  {.at = {360, 1620, 8880, 3420},
                   .font = sansBold(12),
                   .back = bgr(0xFFFF00),
                   .align = Align::Middle}};
  FinDeTravail fin_{*this, {360, 5280, 8880, 1620}, kPapier};
};

}  // namespace jakori
