#pragma once

#include "bifalote/forms/feuille.h"

namespace bifalote {

/// What every exercise has: a score, and ways out that all lead to the results.
class FeuilleExercice : public Feuille {
 protected:
  FeuilleExercice(Programme& programme, Text titre);

  void AfficheScore(TextView entête = u"SCORE : ");
  /// Asks whether to go on, and shows the results if not.
  Async<bool> Continue(Text question, Text titre);

  Label lblScore{*this,
                 {.at = {240, 6360, 7020, 600},
                  .font = sans(12),
                  .fore = kDarkGreen,
                  .back = kWhite,
                  .align = Align::Middle,
                  .border = true,
                  .visible = false}};
  Button cmdAbandon{*this,
                    {.at = {7500, 6360, 1860, 600}, .text = u"ABANDON", .font = sansBold(9.75)}};

 private:
  void Termine();
  Task close() override;
};

}  // namespace bifalote
