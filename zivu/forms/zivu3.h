/*
 * Declares a form that goes through two stages with the same controls: picImage and
 * lblPrésentation are reused for the grid preview, while lblExplique stays hidden until then.
 */
#pragma once

#include "zivu/forms/pieces.h"

namespace zivu {

/// A theme's picture and presentation, then the colours of its grid.
class zivu3 : public Feuille {
 public:
  explicit zivu3(Programme& programme);

 private:
  enum class Vue { Présentation, Aperçu };

  Task load() override;
  void MontreLaGrille();

  // Moves once, from Présentation to Aperçu; a new form starts over.
  Vue Etape = Vue::Présentation;

  PictureBox picImage{*this, {.at = {0, 0, kLargeur, 6240}}};
  Label lblExplique{*this, Caché(Panneau({6360, 2220, 3000, 1800}, {}, sans(13.5)))};
  Label lblPrésentation{*this, Bordé(Panneau({1500, 6285, 6600, 870}, {}, sansBold(8.25)))};
  Button cmdRetour{*this, Bouton({45, 6285, 1410, 870}, u"R E T O U R", sansBold(9.75))};
  Button cmdSuite{*this, Bouton({8145, 6285, 1410, 870}, u"S U I T E", sansBold(9.75))};
};

}  // namespace zivu
