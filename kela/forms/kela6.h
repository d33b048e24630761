/*
 * Declares the speed-reading exercise, where pieces of a starred-out sentence appear briefly and
 * must be typed from memory. cmdPrêt starts the first piece through MorceauSuivant(), and Valide()
 * starts the next one after each right answer. The timed displays run as jobs, so that a flash can
 * be cancelled while it waits.
 */
#pragma once

#include "kela/forms/cadre.h"
#include "kela/rules/flash.h"

namespace kela {

/// Exercise 4, Flash.
class kela6 : public Cadre {
 public:
  explicit kela6(Programme& programme);

 private:
  void AfficheModeEmploi();
  // Shows the sample for 1.2 seconds, then swaps its own button for cmdContinuer, which stays
  // hidden until the sample has been seen.
  Task MontreExemple();
  bool Présente() override;
  void Interrompt() override;
  void Reprend() override { txtFlash.setFocus(); }
  void AffichePhrase();
  void MorceauSuivant();
  // Start it through flash_: Interrompt() and Valide() can only cancel a flash that runs there.
  Task AfficheFlash();
  // Shared by a flash that runs out and one that is interrupted, so both leave stars on view and
  // the focus in the answer box.
  void MasqueLeMorceau();
  Task Valide();

  Label lblExplic1{fraModeEmploi, Explication({120, 0, 9480, 2655}, kYellow)};
  Label lblExplic2{fraModeEmploi,
                   {.at = {3500, 2640, 2415, 855},
                    .font = courierBold(12),
                    .back = kGreen,
                    .align = Align::Centre,
                    .visible = false}};
  Label lblExplic3{fraModeEmploi, Explication({0, 3480, 9495, 855}, kYellow)};
  Button cmdVoirMotsExplic{fraModeEmploi,
                           {.at = {5880, 6090, 3600, 570},
                            .text = u"Pour voir les mots , clique ici.",
                            .font = sansBold(9.75)}};

  Shape bandeau_{fraExercice, {.at = {0, 0, 9600, 1740}, .fore = kCyan, .back = kCyan}};
  Label lblAffPh{fraExercice, {.at = {480, 60, 9000, 1680}, .font = courier(9.75)}};

  Frame fraFlash{fraExercice,
                 {.at = {120, 1860, 9360, 2220},
                  .text = u"Ecris ce qui vient de s'afficher et que les étoiles ont remplacé, et "
                          u"appuie sur ENTREE.",
                  .font = sansBold(9.75),
                  .back = kJaunePâle}};
  Label lblFlash{fraFlash, {.at = {120, 420, 9120, 840}, .fore = kBlue, .align = Align::Centre}};
  // The limit also bounds the pieces: one longer than 36 characters could not be typed in full.
  TextBox txtFlash{
      fraFlash, {.at = {1680, 1380, 6000, 540}, .align = Align::Centre}, {.maxLength = 36}};

  Frame fraAide{fraExercice,
                {.at = {120, 4200, 9360, 1770},
                 .text = u"A  I  D  E  S",
                 .font = sansBold(9.75),
                 .back = kVertPâle}};
  Button cmdRevoir{fraAide,
                   {.at = {180, 420, 3900, 540},
                    .text = u"Pour revoir le flash, clique ici.",
                    .font = sansBold(9.75)}};
  Button cmdAide{fraAide,
                 {.at = {180, 1050, 3900, 540},
                  .text = u"Pour avoir une lettre, clique ici.",
                  .font = sansBold(9.75)}};
  // Shows the last wrong answer, and stays up until the next piece starts or the sentence is
  // finished.
  Frame fraFaux{fraAide,
                {.at = {4380, 420, 4800, 1170},
                 .text = u"NON, voici ce que tu as écrit :",
                 .font = sansBold(9.75),
                 .back = kGreen}};
  Label lblFaux{fraFaux,
                {.at = {120, 420, 4560, 600}, .font = courierBold(9.75), .align = Align::Middle}};

  // Covers fraFlash and part of fraAide, so they take turns: Présente() hides the frames and shows
  // the button, MorceauSuivant() does the reverse.
  Button cmdPrêt{fraExercice,
                 {.at = {1680, 1800, 6375, 3900},
                  .text = u"Quand tu seras prêt(e), clique ici.",
                  .font = times(14.25)}};

  std::optional<Flash> jeu_;
  // The jobs are declared after the controls and jeu_, which their tasks use, so they are
  // destroyed before them.
  Job exemple_{*this};
  /// Shows a piece. The keyboard does nothing while it runs.
  Job flash_{*this};
};

}  // namespace kela
