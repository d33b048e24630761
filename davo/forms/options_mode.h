/*
 * Declares the frame for the teacher's work mode. The mode and the module are confirmed in two
 * steps, and the controls of the second stay hidden until Mode 2 is confirmed.
 */
#pragma once

#include "davo/forms/options.h"

namespace davo {

/// The work mode, the module of Mode 2 and its reset.
class OptionsMode : public Options {
 public:
  explicit OptionsMode(Feuille& parent);
  void Ouvre() override;

 private:
  Task ValideMode();
  Task ChoisitModule(int ligne);
  // Asks for confirmation, then resets a copy of the settings and adopts it if it could be saved.
  Task RemetAZéro();
  // Built from the stored module, so gModuleChoisi must be up to date before the call.
  Text LégendeDuModule() const;

  TextBox txtModTrav{*this,
                     {.at = {240, 450, 8880, 3300}, .back = kLightGrey, .border = false},
                     {.locked = true, .multiLine = true}};
  OptionButton optModAuto{
      *this,
      {.at = {240, 3960, 4200, 480}, .text = u"Mode 1 : automatique ", .font = sansBold(11)}};
  // Has no text here, because Ouvre writes it anew with the title of the module in progress.
  OptionButton optModAutoDécal{*this, {.at = {240, 4500, 4200, 660}, .font = sansBold(11)}};
  Button cmdModTravOK{*this,
                      {.at = {240, 5700, 1680, 720}, .text = u"Mode OK", .font = sansBold(9.75)}};
  Button cmdRaz{*this,
                {.at = {2040, 5700, 2880, 720},
                 .text = u"Remise à zéro de tous les       résultats du mode 2",
                 .font = sansBold(9.75)}};
  Label lblChoixMod{*this,
                    {.at = {5160, 3960, 3960, 600},
                     .text = u"\nCliquez 2 fois sur le module choisi.",
                     .font = sansBold(9.75),
                     .align = Align::Centre,
                     .visible = false}};
  // Its rows are the titles of the modules in order, from which ChoisitModule works out the
  // number.
  ListBox lstModTrav{*this,
                     {.at = {5160, 4560, 3960, 1860}, .font = sansBold(9.75), .visible = false},
                     {.columns = 2, .rowHeight = 350}};
};

}  // namespace davo
