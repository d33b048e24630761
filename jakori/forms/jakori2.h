/*
 * Holds both screens of the choice in one form. The list and the rules of the game show first;
 * fraMult starts hidden and takes their place once an operation is chosen.
 */
#pragma once

#include "jakori/forms/feuille.h"

namespace jakori {

/// The choice of an operation, then of one of its seven kinds.
class jakori2 : public Feuille {
 public:
  explicit jakori2(Programme& programme);

 private:
  void AfficheSortes(Opération opération);
  void AjouteSorte(Sorte sorte);

  // Declared before the list, which is built inside it.
  Frame fraChoixOp{*this,
                   {.at = {240, 960, 3900, 4200},
                    .text = u"Clique 2 fois sur l'opération que tu veux faire.",
                    .font = sansBold(8.25),
                    .back = kPapier}};
  ListBox lstChoixOp{
      fraChoixOp, {.at = {300, 660, 3300, 3240}, .font = sansBold(12)}, {.rowHeight = 780}};
  Label lblRègleJeu{*this,
                    {.at = {4260, 960, 5100, 4200},
                     .text = u"\nBUT DU JEU\n\n"
                             u"Il s'agit de reconstituer une opération dont presque\n"
                             u"tous les chiffres ont été effacés.\n\n"
                             u"Il faudra le faire en le moins de coups possibles.\n"
                             u"Bonne chance !",
                     .font = sansBold(9.75),
                     .back = bgr(0xFFFF00),
                     .align = Align::Middle,
                     .border = true}};

  Frame fraMult{
      *this,
      {.at = {0, 0, 9600, 6000}, .font = sansBold(9.75), .back = bgr(0x80FF80), .visible = false}};
  // AjouteSorte adds a label and a button per kind. A deque grows at its end without moving the
  // controls already there, so those built earlier keep their addresses.
  std::deque<Label> lblMult;
  std::deque<Button> cmdMult;

  // It belongs to the form and not to a frame, so it stays available on both screens.
  Button cmdRetour{*this,
                   {.at = {240, 6330, 1935, 570}, .text = u"RETOUR", .font = sansBold(9.75)},
                   Button::Role::Cancel};
};

}  // namespace jakori
