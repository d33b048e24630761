/*
 * Draws one question of a sentence, offers its right answer among some of the wrong ones, and
 * judges the row chosen.
 */
#include "kela/rules/question_de_sens.h"

namespace kela {

QuestionDeSens::QuestionDeSens(const Modèle& modèle, int niveau, Random& hasard) {
  constexpr ParNiveau<int> kRéponsesOffertes{{2, 3, 3, 4, 4, 5, 5, 6, 6}};
  const Question question = hasard.pick(modèle.questions);
  texte_ = question.texte;
  réponses_.assign(question.gReponses.begin() + 1, question.gReponses.end());
  hasard.shuffle(réponses_);
  // Shuffling first makes the cut random. At level 1 two answers are offered, so one wrong answer
  // stays.
  réponses_.resize(kRéponsesOffertes[niveau] - 1);
  bonne_ = hasard.below(kRéponsesOffertes[niveau]);
  réponses_.insert(réponses_.begin() + bonne_, question.gReponses.front());
}

Coup QuestionDeSens::VerifieReponse(std::optional<int> rang, Compteurs& compteurs) const {
  return compteurs.Joue(rang == bonne_) ? Coup::PhraseTerminée : Coup::Faux;
}

}  // namespace kela
