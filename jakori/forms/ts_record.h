/*
 * Shows the kinds, the names and the scores in three labels that share a font and a top edge, so
 * their lines match.
 */
#pragma once

#include "jakori/forms/feuille.h"

namespace jakori {

/// The 28 records, as the file now holds them.
class TsRecord : public Feuille {
 public:
  explicit TsRecord(Programme& programme);

 private:
  Task load() override;

  static constexpr Font kPolice = courierBold(8.25).withCell({105, 210});
  // Its top is 240 and load leaves 120 above the first band, which gives the labels' top of 360.
  static constexpr Rect kTableau{600, 240, 8400, 6120};

  Label lblOp{*this, {.at = {840, 360, 3000, 6120}, .font = kPolice}};
  Label lblNoms{*this, {.at = {4080, 360, 3900, 6120}, .font = kPolice, .fore = rgb(0xB000B0)}};
  Label lblRec{*this, {.at = {8160, 360, 600, 6120}, .font = kPolice, .fore = bgr(0x000080)}};
  Button cmdRetour{*this,
                   {.at = {3840, 6510, 1920, 540}, .text = u"RETOUR", .font = sansBold(9.75)},
                   Button::Role::DefaultAndCancel};
};

}  // namespace jakori
