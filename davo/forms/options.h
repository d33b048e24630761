#pragma once

#include "davo/forms/feuille.h"

namespace davo {

/// One of the frames of the teacher's form.
class Options : public Frame {
 public:
  /// Shows the frame with the current settings.
  virtual void Ouvre() = 0;

 protected:
  Options(Feuille& parent, Text titre)
      : Frame(parent, {.at = {120, 60, 9360, 6660},
                       .text = std::move(titre),
                       .font = sansBold(9.75),
                       .back = kLightGrey,
                       .visible = false}),
        feuille(parent),
        réglages(parent.état.réglages) {}

  Task EcritSysteme() { co_await feuille.Enregistre(Text(kFichierReglages), réglages.Lignes()); }

  Feuille& feuille;
  Reglages& réglages;
};

}  // namespace davo
