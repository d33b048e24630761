/*
 * Lays out the question screen shared by its exercises; the questions and verdicts come from
 * interrogation_, which is built on état and the suite's random source. The answer box lies inside
 * the picture, and DessineGabarit draws its boxes just below it.
 */
#pragma once

#include "bifalote/forms/feuille_exercice.h"
#include "bifalote/rules/interrogation.h"

namespace bifalote {

/// The frame of the five exercises in which a question is answered by typing a number.
class Questionnaire : public FeuilleExercice {
 public:
  explicit Questionnaire(Programme& programme);

 private:
  void QuestionSuivante();
  void AfficheQuestion();
  Task VerifieRéponse();
  void Commente(TextView texte, Color couleur);
  Task Félicite(Text égalité);
  Task Corrige(Text raison);
  Task Conseille();
  void DessineGabarit();

  Interrogation interrogation_{état, suite.hasard};

  Label lblConsignes{*this,
                     {.at = {240, 240, 9120, 660},
                      .font = sansBold(13.5),
                      .fore = kWhite,
                      .back = kNavy,
                      .align = Align::Middle}};
  PictureBox picQuestion{
      *this,
      {.at = {240, 900, 9120, 3720}, .font = sansBold(9.75), .fore = kWhite, .back = kBlack}};
  // No font is given here: AfficheQuestion sets one to suit the length of each question.
  Label lblEnoncé{picQuestion,
                  {.at = {240, 120, 8640, 1560}, .fore = kYellow, .align = Align::Middle}};
  TextBox txtRép{picQuestion,
                 {.at = {1860, 1800, 5400, 660}, .font = courierBold(24), .back = kCyan},
                 {.maxLength = 18}};
  // Serves as background and border for lblCommentaire, which takes its place from this label and
  // so must be declared after it.
  Label lblAide{*this, {.at = {240, 4800, 9120, 1380}, .back = kCrème, .border = true}};
  Label lblCommentaire{
      *this, {.at = lblAide.at().inset(180, 60), .font = sans(13.5), .align = Align::Middle}};
};

}  // namespace bifalote
