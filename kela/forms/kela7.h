/*
 * Declares the decoding exercise: the coded sentence on top, the signs and the alphabet below it,
 * and a help frame at the bottom. The buttons outlive each sentence, while jeu_ is rebuilt for
 * each one.
 */
#pragma once

#include "kela/forms/cadre.h"
#include "kela/rules/decodage.h"

namespace kela {

/// Exercise 5, Décodage.
class kela7 : public Cadre {
 public:
  explicit kela7(Programme& programme);

 private:
  void AfficheModeEmploi();
  bool Présente() override;
  void AffichePhrase();
  Task Propose(char16_t capitale);

  Label lblModeEmploi{fraModeEmploi, Explication({0, 0, 9600, 4215}, kBlack, kCyan)};

  Shape bandeau_{fraExercice, {.at = {0, 0, 9600, 2640}, .fore = kCyan, .back = kCyan}};
  Label lblAffPh{fraExercice, {.at = {360, 0, 9000, 2640}, .font = times(12)}};
  Frame fraSignes{fraExercice,
                  {.at = {120, 2820, 9360, 1230},
                   .text = u"Choisis un signe, puis la lettre qu'il remplace.",
                   .font = sansBold(9.75),
                   .back = kJaunePâle}};
  // Button i stands for entry i of jeu_->codes(), and the same index goes to ChoisitSigne(), so
  // the order must not change.
  std::deque<Button> cmdSignes;
  std::deque<Button> cmdAlphabet;

  Frame fraAide{fraExercice,
                {.at = {120, 5100, 6720, 1560},
                 .text = u"A I D E",
                 .font = sansBold(9.75),
                 .back = kLightGrey}};
  Label lblConsigneAide{
      fraAide,
      {.at = {180, 420, 3120, 960},
       .text =
           u"Pour avoir une aide, clique sur le signe que tu veux décoder puis sur le bouton AIDE.",
       .align = Align::MiddleLeft}};
  Button cmdAide{fraAide, {.at = {3480, 600, 1440, 600}, .text = u"AIDE", .font = sansBold(9.75)}};
  Label lblAide{fraAide,
                {.at = {5100, 600, 1440, 600},
                 .font = courier(11.25),
                 .back = kWhite,
                 .align = Align::Middle,
                 .border = true}};

  // Empty until Présente() succeeds; the button handlers use it without a check.
  std::optional<Décodage> jeu_;
};

}  // namespace kela
