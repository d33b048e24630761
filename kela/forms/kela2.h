#pragma once

#include "kela/forms/feuille.h"

namespace kela {

/// The choice of a theme and of an exercise. For the teacher, that of a series to edit.
class kela2 : public Feuille {
 public:
  explicit kela2(Programme& programme);

 private:
  Task load() override;
  Task ChoisitTheme(int rang);
  Task ListeExercices();
  Task ConfirmeChoix(Exercice gExercice, Text nom);
  /// False, and the form is closed, if the theme's file is missing.
  Async<bool> Charge();

  Label lblChoixTh{*this,
                   {.at = {120, 120, 9360, 930},
                    .font = sansBold(9.75),
                    .back = kYellow,
                    .align = Align::Centre}};
  ListBox lstTh{
      *this, {.at = {120, 1170, 9360, 5040}, .border = false}, {.columns = 3, .rowHeight = 240}};
  Frame fraChoixEx{*this,
                   {.at = {5520, 1980, 3720, 3420},
                    .text = u"Quel exercice veux-tu faire ?",
                    .font = sansBold(9.75),
                    .back = kJaunePâle,
                    .visible = false}};
  ListBox lstEx{fraChoixEx, {.at = {180, 450, 3360, 2790}, .font = sans(12)}, {.rowHeight = 390}};
  Button cmdRetour{*this,
                   {.at = {120, 6420, 1920, 600}, .text = u"RETOUR", .font = sansBold(9.75)}};

  std::vector<Theme> catalogue_;
};

}  // namespace kela
