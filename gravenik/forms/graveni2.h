/*
 * Declares the form that offers the levels. Its labels and return button are fixed here, while the
 * constructor fills in the texts and adds one button for each level.
 */
#pragma once

#include "gravenik/forms/feuille.h"

namespace gravenik {

/// The choice of a level.
class graveni2 : public Feuille {
 public:
  explicit graveni2(Programme& programme);

 private:
  Label lblChoixNiv{*this,
                    {.at = {0, 0, 4215, 1095},
                     .font = sansBold(9.75),
                     .back = kLightGrey,
                     .align = Align::Centre,
                     .border = true}};
  Label lblRègleJeu{*this,
                    {.at = {4320, 0, 5280, 3495},
                     .font = sansBold(8.25),
                     .back = kCyan,
                     .align = Align::Middle,
                     .border = true}};
  // Appending to a deque does not move its elements, so the buttons already made stay where they
  // are.
  std::deque<Button> cmdChoixNiv;
  Button cmdRetour{*this, {.at = {7440, 6120, 2055, 735}, .text = u"RETOUR", .font = sansBold(12)}};
};

}  // namespace gravenik
