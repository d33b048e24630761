/*
 * Adds to the common welcome form a menu entry, a frame and a box through which the error limit is
 * changed.
 */
#pragma once

#include "shell/forms/accueil.h"
#include "xepa/rules/globales.h"

namespace xepa {

/// The welcome form, where the teacher sets the error limit.
class xepa1 : public AvecEtat<Globales, AccueilCommun> {
 public:
  explicit xepa1(Programme& programme);

 private:
  void LitDonnées() override;
  Task Travaille() override;
  Task ActionDuMaître() override;
  // Runs on Enter in txtNewNbrErr. Digits that give no limit cause a beep and leave the frame open
  // for another try.
  Task ChangeMaxErreurs();

  Menu mnuChangeMaxErr{mnuInfos, u"&Changer le nombre maximum d'erreurs"};
  Frame fraNewNbrErr{*this,
                     {.at = kPlaceDuBouton.inset(-900, 0),
                      .font = sansBold(9),
                      .back = kLightGrey,
                      .visible = false}};
  TextBox txtNewNbrErr{
      fraNewNbrErr, {.at = {3150, 600, 1500, 450}, .font = sansBold(12), .align = Align::Centre}};
};

}  // namespace xepa
