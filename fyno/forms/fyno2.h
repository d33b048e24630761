/*
 * Declares the form on which a story is chosen: a list in the middle, an explanation label on the
 * left and three buttons below. The frame comes first among the members because the other controls
 * are built inside it. The progression and the catalogue stay with the form, from the filling of
 * the list to the choice of a row.
 */
#pragma once

#include "fyno/forms/feuille.h"

namespace fyno {

/// The choice of a story.
class fyno2 : public Feuille {
 public:
  explicit fyno2(Programme& programme);

 private:
  Task load() override;
  Task activate() override;
  Task ChoisitTexte(int gNumTexte);

  static constexpr Color kFond = bgr(0xFFFF80);

  Frame fraChoixTxt{*this,
                    {.at = {0, 0, 9600, 7200},
                     .text = u"Clique 2 fois sur le texte que tu veux faire.",
                     .font = sansBold(9.75),
                     .back = kFond,
                     .border = false}};
  Label lblExplic{fraChoixTxt,
                  {.at = {60, 360, 2670, 6750}, .font = sans(9.75), .align = Align::Centre}};
  // The spaces in the text place each heading above its column of the list.
  Label lblNiv{fraChoixTxt,
               {.at = {2790, 360, 6720, 315},
                .text = u"            Niveau 1                                     Niveau 2",
                .font = sansBold(12),
                .back = kCyan,
                .align = Align::MiddleLeft,
                .border = true}};
  // At 225 a row, 25 whole rows fit in the height of 5700.
  ListBox lstTxt{fraChoixTxt,
                 {.at = {2790, 660, 6720, 5700}, .font = courierBold(8.25), .back = kCyan},
                 {.columns = 2, .rowHeight = 225}};
  Button cmdExplic{
      fraChoixTxt,
      {.at = {2790, 6465, 2100, 615}, .text = u"Explications ", .font = sansBold(9.75)}};
  Button cmdRègleJeu{
      fraChoixTxt,
      {.at = {5100, 6465, 2100, 615}, .text = u"Règle du jeu", .font = sansBold(9.75)}};
  Button cmdRetour{fraChoixTxt,
                   {.at = {7410, 6465, 2100, 615}, .text = u"RETOUR", .font = sansBold(9.75)}};

  // Read from the shared progress line when the form is built; a later change reaches the other
  // forms only through Sauve().
  Progression progression{suite.gProgression};
  std::vector<Fiche> catalogue;
};

}  // namespace fyno
