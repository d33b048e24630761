/*
 * Declares the exercise on the meaning of a sentence. Its controls stand in the two frames of
 * Cadre, and the sentence and the answers take turns in view, except when the pupil asks to see
 * the sentence again.
 */
#pragma once

#include "kela/forms/cadre.h"
#include "kela/rules/question_de_sens.h"

namespace kela {

/// Exercise 8, Questions de sens.
class kela10 : public Cadre {
 public:
  explicit kela10(Programme& programme);

 private:
  void AfficheModeEmploi();
  bool Présente() override;
  void PoseLaQuestion();
  Task VerifieReponse(std::optional<int> rang);

  Label lblModeEmploi{fraModeEmploi,
                      {.at = {0, 0, 9600, 3255}, .font = courierBold(9.75), .back = kCyan}};

  /// The blue frame of the sentence, whose words keep off its sides.
  Frame fraPhrase{fraExercice, {.at = {120, 120, 9360, 1380}, .back = kCyan, .border = false}};
  // The margins are 240 on each side: 240 + 8880 + 240 = 9360, the width of the frame.
  Label lblAffPh{fraPhrase,
                 {.at = {240, 0, 8880, 1380}, .font = sansBold(12), .align = Align::Centre}};
  Button cmdVoirQu{fraExercice,
                   {.at = {2580, 2400, 4440, 1320},
                    .text = u"         Pour voir la question, clique ici.                Attention "
                            u"la phrase du cadre bleu va                                   "
                            u"s'effacer. ",
                    .font = sansBold(9.75)}};
  Label lblAffQu{fraExercice,
                 {.at = {120, 1680, 9360, 900},
                  .font = sansBold(12),
                  .back = kYellow,
                  .align = Align::Centre}};
  // The height is the one for six answers; PoseLaQuestion sets it again for each question.
  Frame fraRép{fraExercice,
               {.at = {2280, 2760, 5040, 2295},
                .text = u"Clique 2 fois sur la bonne réponse",
                .font = sansBold(9.75),
                .back = kLightGrey}};
  ListBox lstRép{fraRép, {.at = {120, 330, 4800, 1890}}, {.rowHeight = 290}};
  // Starts at 5925, just where the abandon button ends (5190 + 735).
  Button cmdRevoirPh{fraExercice,
                     {.at = {5880, 5925, 3600, 735},
                      .text = u"Pour revoir la phrase, clique ici.",
                      .font = sansBold(9.75)}};

  // Empty until Présente has drawn a sentence. The handlers use it without a test, so their
  // controls must not be usable before then.
  std::optional<QuestionDeSens> jeu_;
};

}  // namespace kela
