/*
 * Lays out the sorting screen and holds the series being sorted. The numbers, the mistakes and the
 * decimal help stand side by side with one row height for all three, so that a row means the same
 * number in each.
 */
#pragma once

#include "bifalote/forms/feuille_exercice.h"
#include "bifalote/rules/serie.h"

namespace bifalote {

/// Sorting series of six numbers.
class bifa2 : public FeuilleExercice {
 public:
  explicit bifa2(Programme& programme);

 private:
  // Six rows take 6 * 470 = 2820 of the 2880 that the lists are high.
  static constexpr int kHauteurLigne = 470;

  void TireSerie();
  Task VerifieClassement(int ligne);
  void SignaleErreurDOrdre();
  void MontreAide();
  void MontreAideDécimale();

  Serie série_;

  Label lblConsignes{*this,
                     {.at = {240, 240, 9120, 1560}, .font = sans(12), .align = Align::Centre}};
  ListBox lstNombres{*this,
                     {.at = {240, 3240, 1440, 2880}, .font = sansBold(9.75), .back = kCyan},
                     {.rowHeight = kHauteurLigne}};
  // Disabled, as it shows verdicts and has nothing to choose.
  ListBox lstOuiNon{*this,
                    {.at = {1680, 3240, 840, 2880}, .fore = kRed, .enabled = false},
                    {.rowHeight = kHauteurLigne}};
  Frame fraAideNbres{*this, {.at = {2580, 3240, 1080, 2880}, .back = kCrème, .visible = false}};
  /// One label a row, so that each stays level with its number.
  std::deque<Label> lblAideNbres;
  Label lblAide{*this,
                {.at = {3720, 3240, 5640, 2880},
                 .font = sansBold(9.75),
                 .back = kCrème,
                 .align = Align::Centre,
                 .border = true}};
  // Centred on lblAide: 5610 + 1860 / 2 and 3720 + 5640 / 2 are both 6540.
  Button cmdAide{*this,
                 {.at = {5610, 4380, 1860, 600}, .text = u"A I D E", .font = sansBold(9.75)}};
  Label lblClasser{*this,
                   {.at = {240, 2040, 9120, 960},
                    .font = sansBold(13.5),
                    .fore = kNavy,
                    .back = kWhite,
                    .border = true}};
};

}  // namespace bifalote
