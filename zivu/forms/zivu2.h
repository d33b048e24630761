#pragma once

#include "zivu/forms/pieces.h"

namespace zivu {

/// The choice of a theme.
class zivu2 : public Feuille {
 public:
  explicit zivu2(Programme& programme);

 private:
  Task activate() override;
  Task MontreLaListe();
  Task ProposeDeContinuer(int thème);
  Task ChoisitTheme(int thème);
  /// Reads the theme and checks its picture; a FileError leaves everything as it was.
  void Charge(int thème);

  Label lblChoixTh{
      *this, Caché(Panneau({600, 180, 8400, 600}, u"Clique 2 fois sur le thème que tu veux faire.",
                           sans(12)))};
  ListBox lstChoixTh{*this,
                     {.at = {600, 900, 8400, 2760}, .font = courierBold(9.75), .visible = false},
                     {.rowHeight = 335}};
  Label lblRègleJeu{*this, Caché(Panneau({600, 3780, 8400, 2580}, {}, sansBold(9.75), kVertClair))};
  Button cmdRègle{*this, Bouton({600, 6480, 4080, 570}, u"Quelques conseils...")};
  Button cmdRetour{*this, Bouton({4920, 6480, 4080, 570}, u"RETOUR")};
};

}  // namespace zivu
