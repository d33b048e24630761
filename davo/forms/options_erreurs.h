#pragma once

#include "davo/forms/options.h"

namespace davo {

/// How many errors a pupil may make and still go on to the next problem.
class OptionsErreurs : public Options {
 public:
  explicit OptionsErreurs(Feuille& parent);
  void Ouvre() override;

 private:
  Label lblFixerValRésult{
      *this, {.at = {240, 480, 8880, 2760}, .font = sans(10.5), .back = kBleuPâle, .border = true}};
  ListBox lstFixerValRésult{
      *this, {.at = {3840, 3480, 1680, 2040}, .font = sansBold(12)}, {.rowHeight = 330}};
  Button cmdFixerValRésult{*this,
                           {.at = {3840, 5760, 1680, 660}, .text = u"O K", .font = sansBold(9.75)}};
};

}  // namespace davo
