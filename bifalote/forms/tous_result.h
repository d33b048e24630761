/*
 * Declares the screen where past scores are looked up. The controls attach themselves to the form
 * through *this and are built in the order written, before the constructor body names, fills and
 * wires them. The text box and the comment label start hidden, until a choice in the list gives
 * them something to show.
 */
#pragma once

#include "bifalote/forms/feuille.h"

namespace bifalote {

/// The pupil's records, one exercise at a time.
class TousRésult : public Feuille {
 public:
  explicit TousRésult(Programme& programme);

 private:
  void AfficheResultatsExercice(Exercice exercice);

  Label lblTousRésult{*this,
                      {.at = {360, 180, 8880, 480},
                       .text = u"Clique 2 fois sur l'exercice dont tu veux voir les résultats.",
                       .font = sansBold(12),
                       .align = Align::Middle}};
  // Seven rows of 340 take 2380 of the 2440 in height, so the seven exercises fit.
  ListBox lstTousRésult{
      *this, {.at = {2700, 780, 4200, 2440}, .font = sans(12), .back = kCyan}, {.rowHeight = 340}};
  TextBox txtTousRésult{*this,
                        {.at = {360, 3420, 8880, 2400}, .visible = false},
                        {.locked = true, .multiLine = true, .scrollBar = true}};
  Label lblCommentaires{
      *this,
      {.at = {360, 6060, 6480, 900}, .font = sansBold(9.75), .fore = kNavy, .visible = false}};
  Button cmdRetTousRésult{
      *this, {.at = {7140, 6300, 2100, 600}, .text = u" R E T O U R", .font = sansBold(9.75)}};
};

}  // namespace bifalote
