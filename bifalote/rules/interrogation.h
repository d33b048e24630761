#pragma once

#include <memory>

#include "bifalote/rules/globales.h"
#include "bifalote/rules/question.h"

namespace bifalote {

/// One visit to an exercise that is a run of questions. It keeps the score in `état`.
class Interrogation {
 public:
  enum class Issue {
    Illisible,  ///< Not a number, and not a try.
    Juste,
    Approche,
    Erreur,
    Echec,  ///< The error that ends the question.
  };

  struct Essai {
    Issue issue;
    Text commentaire;
  };

  Interrogation(Globales& état, Random& hasard) : état_(état), hasard_(hasard) { Suivante(); }

  const Question& question() const { return *question_; }
  void Suivante();
  Essai Propose(TextView saisie);
  /// Advice to try something easier: once in a visit, after many errors. Otherwise empty.
  Text Conseil();

 private:
  Globales& état_;
  Random& hasard_;
  std::unique_ptr<Question> question_;
  int erreurs_ = 0;
  bool conseillé_ = false;
};

}  // namespace bifalote
