/*
 * Declares the form of the sentence-finishing exercise: an instructions page, and an exercise page
 * with the sentence on top, the choices at the left and two help lists at the right. The labels
 * hold no game state; they are rewritten from jeu_ as the sentence advances.
 */
#pragma once

#include "kela/forms/cadre.h"
#include "kela/rules/finir_une_phrase.h"

namespace kela {

/// Exercise 2, Finir une phrase.
class kela4 : public Cadre {
 public:
  explicit kela4(Programme& programme);

 private:
  Task load() override;
  void AfficheModeEmploi();
  bool Présente() override;
  void AffichePhrase();
  void AfficheChoix();
  Task VerifieMot(int rang);

  Label lblExplic1{fraModeEmploi, Explication({240, 120, 9255, 2055}, kYellow)};
  Label lblExplic2{fraModeEmploi, Explication({3600, 2280, 2055, 1215}, kBlue, kWhite)};
  Label lblExplic3{fraModeEmploi, Explication({240, 600, 3375, 735}, kBlack, rgb(0xFFA040))};
  Label lblExplic4{fraModeEmploi, Explication({240, 3840, 8535, 1575}, kYellow)};
  // Drawn over lblExplic4, beside the words that announce the answer; moving one means moving the
  // other.
  Label lblExplic5{
      fraModeEmploi,
      {.at = {3900, 3760, 1695, 495}, .font = courier(14.25).italics(), .fore = kWhite}};

  TextBox txtAffPh{fraExercice,
                   {.at = {120, 120, 9360, 1560}, .fore = kBlue, .back = kCyan},
                   {.locked = true, .multiLine = true}};
  Frame fraChoixMot{fraExercice,
                    {.at = {120, 1800, 3720, 3120}, .font = sansBold(9.75), .back = kLightGrey}};
  ListBox lstChoixMot{
      fraChoixMot, {.at = {180, 450, 3360, 2490}, .fore = kBlue}, {.rowHeight = 400}};
  Frame fraAides{fraExercice,
                 {.at = {3960, 1800, 5520, 3120},
                  .text = u"A I D E S",
                  .font = sansBold(9.75),
                  .back = kLightGrey}};
  Label lblTitreAide1{
      fraAides,
      {.at = {180, 450, 2520, 630}, .back = kJaunePâle, .align = Align::Middle, .border = true}};
  // Previews candidates for the word after the current one; empty at the last word.
  Label lblMotSuivant{fraAides, {.at = {180, 1080, 2520, 1860}, .back = kWhite, .border = true}};
  Label lblTitreAide2{fraAides,
                      {.at = {2820, 450, 2520, 630},
                       .text = u"Les mots ci-dessous sont dans la phrase.",
                       .back = kJaunePâle,
                       .align = Align::Middle,
                       .border = true}};
  Label lblMotsLongs{fraAides, {.at = {2820, 1080, 2520, 1860}, .back = kWhite, .border = true}};

  // Must be filled by load() before AfficheChoix() draws candidates from it.
  std::vector<Text> MotsBanque;
  // Empty until Présente() has drawn a sentence; the display methods and VerifieMot() use it
  // without a check.
  std::optional<FinirUnePhrase> jeu_;
};

}  // namespace kela
