/*
 * Declares the word-order exercise: the shuffled boxes on top, the rebuilt sentence in the middle,
 * and the list of replacement words below. txtMotsMel and jeu_ are renewed together for each
 * sentence and must stay in step.
 */
#pragma once

#include "kela/forms/cadre.h"
#include "kela/rules/mots_melanges.h"

namespace kela {

/// Exercise 6, Mots mélangés.
class kela8 : public Cadre {
 public:
  explicit kela8(Programme& programme);

 private:
  Task load() override;
  void AfficheModeEmploi();
  bool Présente() override;
  void AffichePhrase();
  void MarqueCase();
  Task VerifieMot(Text offert);
  Task Refuse();
  Task Change();

  Label lblModeEmploi{fraModeEmploi, Explication({0, 0, 9600, 5655}, kBlack, kCyan)};
  // This strip and the next lie over blank lines in the text of lblModeEmploi, so a change to that
  // text can shift the gaps they fill.
  Label lblModeEmploi2{fraModeEmploi, Explication({0, 1920, 9600, 375}, kBlack, kGreen)};
  Label lblModeEmploi3{fraModeEmploi, Explication({0, 3600, 9600, 375}, kBlack, kYellow)};

  Frame fraMotsMel{fraExercice,
                   {.at = {0, 0, 9600, 2400},
                    .text = u"PHRASE  A  RECONSTRUIRE",
                    .font = sansBold(9.75),
                    .back = kCyan}};
  // Box i shows entry i of jeu_->Cases(), and CaseCourante() indexes it directly.
  std::deque<TextBox> txtMotsMel;
  Label lblConsigne{
      fraMotsMel,
      {.at = {120, 2070, 9360, 270},
       .text = u"Si le mot rouge te convient, clique dessus. Sinon, clique sur CHANGER DE MOT.",
       .align = Align::Centre}};
  Label lblAffPh{fraExercice,
                 {.at = {0, 2400, 9600, 1680}, .font = courier(9.75), .back = kCyanPâle}};

  Frame fraChange{fraExercice,
                  {.at = {120, 4140, 6360, 2580}, .font = sansBold(9.75), .back = kLightGrey}};
  ListBox lstChange{fraChange, {.at = {180, 360, 3300, 2160}}, {.rowHeight = 250}};
  Button cmdChange{
      fraChange, {.at = {3660, 360, 2520, 900}, .text = u"CHANGER DE MOT", .font = sansBold(9.75)}};

  // Filled by load(), and handed to each new game.
  std::vector<Text> MotsBanque;
  std::optional<MotsMélangés> jeu_;
};

}  // namespace kela
