/*
 * Declares the exercise where a sentence is rebuilt from its words. The rules are in jeu_, the
 * timed display in the job défilement_, and the controls on the left of the exercise leave the
 * right side to the pile of groups.
 */
#pragma once

#include "kela/forms/cadre.h"
#include "kela/rules/reconstitution.h"

namespace kela {

/// Exercise 1, Reconstitution.
class kela3 : public Cadre {
 public:
  explicit kela3(Programme& programme);

 private:
  void AfficheModeEmploi();
  bool Présente() override;
  Task MontreLesGroupes();
  /// Puts the groups away, and brings back what they leave room for.
  void RangeLesGroupes();
  void AfficheVitesse();
  Task VerifieMot(int rang);

  Label lblModeEmploi1{
      fraModeEmploi,
      {.at = {60, 840, 9480, 3960}, .font = courier(9.75), .fore = kYellow, .border = true}};
  Label lblModeEmploi2{fraModeEmploi, Explication({1740, 2160, 1320, 1440}, kCyan)};
  Label lblModeEmploi3{fraModeEmploi,
                       {.at = {5640, 2730, 2700, 300}, .font = courierBold(12), .fore = kGreen}};
  Line soulignement_{fraModeEmploi, {5784, 3030}, {8232, 3030}, kGreen};

  // Locked: the pupil builds the sentence through the list, and VerifieMot writes it here.
  TextBox txtAffPh{fraExercice,
                   {.at = {60, 60, 4935, 1080}, .fore = kBlue, .back = kCyan},
                   {.locked = true, .multiLine = true}};
  ListBox lstAffMots{fraExercice, {.at = {60, 1200, 2400, 5520}}, {.rowHeight = 250}};
  Label lblAffGroupes{fraExercice,
                      {.at = {5100, 60, 4440, 6660}, .back = kVertPâle, .border = true}};
  Button cmdAccélérer{fraExercice, {.at = {2595, 2040, 2400, 900}, .font = sansBold(9.75)}};
  Button cmdRevoirPh{
      fraExercice,
      {.at = {2595, 1200, 2400, 720}, .text = u"Revoir la phrase.", .font = sansBold(9.75)}};

  // Empty until the first Présente, and replaced with each sentence.
  std::optional<Reconstitution> jeu_;
  // Runs MontreLesGroupes. VerifieMot asks whether it is running to know if the pile is in view.
  Job défilement_{*this};
};

}  // namespace kela
