/*
 * Lays out the screen where the pupil puts mixed sentences back in order, with instruction labels,
 * a grid of text boxes, a display label and a timer. The level sets the grid's width and the
 * timer's period when the form is built, while the rules stay in jeu_, which must hold a game
 * before Reprend is called.
 */
#pragma once

#include "kela/forms/cadre.h"
#include "kela/rules/phrases_melangees.h"

namespace kela {

/// Exercise 7, Phrases mélangées.
class kela9 : public Cadre {
 public:
  explicit kela9(Programme& programme);

 private:
  void AfficheModeEmploi();
  bool Présente() override;
  void Reprend() override { Cellule(0, jeu_->LigneCourante()).setFocus(); }
  TextBox& Cellule(int colonne, int ligne) { return txtGrilMots[ligne * nbPhrases_ + colonne]; }
  void MarqueLigne();
  Task VerifieMot(int colonne);
  Task FinitLaPhrase();

  // Members are initialised in declaration order, so secondes_ must stay above Timer1, which reads
  // it.
  const int nbPhrases_ = PhrasesMélangées::NbPhrases(gNiveau);
  const int secondes_ = PhrasesMélangées::SecondesDeRéflexion(gNiveau);

  Label lblModeEmploi1{fraModeEmploi, Explication({0, 0, 9600, 6030}, kBlack, kCyan)};
  Label lblModeEmploi2{fraModeEmploi,
                       {.at = {2280, 3600, 4935, 1755},
                        .font = courier(9.75),
                        .fore = kBlue,
                        .back = kYellow,
                        .border = true}};
  Label lblModeEmploi3{fraModeEmploi,
                       {.at = {240, 1080, 9135, 1575}, .font = courier(9.75), .border = true}};

  // A deque keeps references to existing boxes valid while others are added at its end.
  std::deque<TextBox> txtGrilMots;
  Label lblAffPh{fraExercice, {.at = {120, 5160, 6840, 1500}, .back = kCyan, .border = true}};
  Timer Timer1{*this, std::chrono::seconds(secondes_)};

  std::optional<PhrasesMélangées> jeu_;
};

}  // namespace kela
