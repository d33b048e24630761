/*
 * Offers either a single play button or a list of levels. The fields describe the first case, for
 * a player still at level 1; ProposeNiveaux turns it into the second during construction. Both
 * cases end in Joue, which notes the level and opens the first stage.
 */
#pragma once

#include "wumo/forms/feuille.h"

namespace wumo {

/// The presentation, and the choice of a level among those reached.
class wumo2 : public Feuille {
 public:
  explicit wumo2(Programme& programme);

 private:
  Task load() override;
  void ProposeNiveaux(int atteint);
  void Joue(int niveau);

  Label lblTitre{*this,
                 {.at = {120, 360, 4440, 1800},
                  .text = Text(kTitreDuJeu),
                  .font = timesBold(24),
                  .fore = kEncre,
                  .align = Align::Middle}};
  Label lblChoixNiv{*this,
                    {.at = {240, 2520, 4200, 1200},
                     .text = u"Tu vas jouer au niveau 1\n\n"
                             u"Si tu n'as jamais joué,\nlis attentivement la règle du jeu.",
                     .font = sans(9.75),
                     .align = Align::Centre}};
  // Shares the area of cmdJeu, so only one of the two is visible. Four rows of 270 make 1080,
  // within the height of 1200.
  ListBox lstChoixNiv{*this,
                      {.at = {1440, 3840, 1800, 1200}, .font = sans(9.75), .visible = false},
                      {.rowHeight = 270}};
  Button cmdJeu{
      *this,
      {.at = {600, 3960, 3480, 1080}, .text = u"Pour  jouer, clique ici. ", .font = sansBold(12)}};
  Button cmdRègle{*this,
                  {.at = {240, 6420, 1980, 570}, .text = u"Règle du jeu", .font = sansBold(9.75)}};
  Button cmdRetour{*this,
                   {.at = {2460, 6420, 1980, 570}, .text = u"RETOUR", .font = sansBold(9.75)},
                   Button::Role::Cancel};
};

}  // namespace wumo
