/*
 * Declares the form of the virus game, with its alert, its list of eaten lines, the line to place
 * and the closing frame. The rules and the current lines are in virus; the controls only show
 * them.
 */
#pragma once

#include "shell/forms/fin_de_travail.h"
#include "xepa/forms/feuille.h"
#include "xepa/rules/virus.h"

namespace xepa {

/// The virus game.
class xepa3 : public Feuille {
 public:
  explicit xepa3(Programme& programme);

 private:
  void MontreLaListe();
  void VerifieLigne(int rang);
  void LigneSuivante();

  // Built from the lines that xepa2 left in the shared state, so the work form must have stored
  // them before this form is created.
  Virus virus{état.gLignesTexte, suite.hasard};

  // Its cells are a little narrower, so that eighty of them fit inside its border.
  ListBox lstLignesMange{*this,
                         {.at = {45, 75, 9510, 3885},
                          .font = kPoliceTexte.withCell({117, 240}),
                          .fore = kBlue,
                          .visible = false}};
  Button cmdConsigne1{
      *this,
      {.at = {1800, 3900, 6000, 1380},
       .text =
           u" A L E R T E... Un virus vient de dévorer ton texte. Clique ici pour le reconstituer.",
       .font = sansBold(13.5),
       .fore = kWhite,
       .back = kRed}};
  // The tops of this label and of lblAfficheLigne are provisional: MontreLaListe moves both under
  // the list once its height is known.
  Label lblConsigne2{*this,
                     {.at = {45, 4200, 9510, 510},
                      .text = u"Clique 2 fois sur la ligne mangée où se place la ligne ci-dessous.",
                      .font = sansBold(12),
                      .fore = kBlue,
                      .back = kGreen,
                      .align = Align::Middle,
                      .border = true,
                      .visible = false}};
  Label lblAfficheLigne{*this,
                        {.at = {45, 4830, 9510, 870},
                         .font = sans(12),
                         .fore = kBlue,
                         .back = kGreen,
                         .align = Align::Centre,
                         .border = true,
                         .visible = false}};
  Button cmdBravo{*this,
                  {.at = {3300, 4320, 3000, 960},
                   .text = u"BRAVO ! ",
                   .font = sansBold(13.5),
                   .back = kMagenta,
                   .visible = false}};
  // The constructor hides its frame, and a click on cmdBravo shows it, so the pupil cannot reach
  // it before every line is back in place.
  FinDeTravail fin{*this, {360, 5580, 8880, 1440}};
};

}  // namespace xepa
