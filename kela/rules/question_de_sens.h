#pragma once

#include "kela/rules/seance.h"

namespace kela {

/// Exercise 8: one of a sentence's questions, and its right answer among wrong ones.
class QuestionDeSens {
 public:
  QuestionDeSens(const Modèle& modèle, int niveau, Random& hasard);

  const Text& Texte() const { return texte_; }
  const std::vector<Text>& Réponses() const { return réponses_; }
  /// No row at all is a wrong answer.
  Coup VerifieReponse(std::optional<int> rang, Compteurs& compteurs) const;

 private:
  Text texte_;
  std::vector<Text> réponses_;
  int bonne_;
};

}  // namespace kela
