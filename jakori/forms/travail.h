/*
 * Keeps the puzzle, the pending choice and the controls of the work form together. The puzzle
 * holds the state of the game and the board only displays it, so a move goes to the puzzle first
 * and the board is refreshed afterwards.
 */
#pragma once

#include "jakori/forms/plateau.h"

namespace jakori {

/// The puzzle: the pupil picks a column and a digit, in either order, then confirms.
class travail : public Feuille {
 public:
  travail(Programme& programme, Sorte sorte);

 private:
  void AjouteChoix();
  void AfficheChoix();
  void ColoreChiffres(Color fond);
  // Needs both a column and a digit, and leaves both empty for the next move.
  Task Joue();
  void Annonce(Enigme::Verdict verdict, int chiffre);
  void Explique(bool visible);
  Task Abandonne();
  void Termine(bool abandon);

  const Sorte sorte_;
  // Must stay declared before plateau_, which takes a reference to it and reads it while being
  // built. Members are initialised in the order of their declaration.
  Enigme énigme_;
  // Empty until the pupil picks a column, counted from 0; its spoken name counts from 1.
  std::optional<int> Colonne;
  std::optional<int> Chiffre;

  Shape shpPage{*this, {.at = {150, 120, 4785, 3795}, .fore = kPapier, .back = kPapier}};
  Plateau plateau_{*this, énigme_, sorte_.Signe()};
  // Indexed by digit, from 0 to 9.
  std::deque<Label> lblChAJouer;
  std::deque<Button> cmdCol;

  // Shared by the confirm button and the verdict. AfficheChoix hides the verdict before it shows
  // the button, and Joue hides the button before it announces a verdict.
  static constexpr Rect kPlaceDuCoup{5085, 3180, 4365, 735};
  Button cmdConfirme{*this,
                     {.at = kPlaceDuCoup,
                      .text = u"Pour confirmer la colonne et le chiffre, clique ici.",
                      .font = sansBold(12),
                      .visible = false}};
  Label lblMessage{*this,
                   {.at = kPlaceDuCoup,
                    .font = timesBold(12),
                    .fore = kYellow,
                    .align = Align::Centre,
                    .visible = false}};

  // Shared by the score and the explanations, which Explique swaps.
  static constexpr Rect kPlaceDuBas{150, 3990, 7350, 3135};
  Frame fraScore{*this, {.at = kPlaceDuBas, .font = sansBold(12), .back = kPapier}};
  Label lblRecord{fraScore,
                  {.at = {240, 720, 6870, 900},
                   .font = timesBold(18),
                   .fore = kDarkRed,
                   .align = Align::Middle}};
  // Shows zero moves at the start; the first move replaces the whole text with the line built by
  // Score.
  Label lblScore{fraScore,
                 {.at = {240, 1740, 6870, 900},
                  .text = u"Nombre de coups joués :" + Str(0),
                  .font = sansBold(13.5),
                  .fore = kNavy,
                  .align = Align::Middle}};

  Frame fraCommentJouer{*this,
                        {.at = kPlaceDuBas,
                         .text = u"Comment jouer ?",
                         .font = sansBold(9.75),
                         .back = kPapier,
                         .visible = false}};
  Label lblCommentJouer{fraCommentJouer, {.at = {180, 345, 7020, 2730}, .font = sans(9.75)}};
  Button cmdRetCommenJouer{
      fraCommentJouer,
      {.at = {4380, 2580, 2850, 450}, .text = u"EFFACER LES EXPLICATIONS", .font = sansBold(8.25)}};

  Button cmdCommentJouer{
      *this, {.at = {7650, 3990, 1800, 900}, .text = u"Comment jouer ?", .font = sansBold(9.75)}};
  Button cmdAbandon{*this,
                    {.at = {7650, 6225, 1800, 900}, .text = u"ABANDON", .font = sansBold(9.75)}};
};

}  // namespace jakori
