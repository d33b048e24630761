#pragma once

#include <vector>

#include "bifalote/rules/nombre.h"
#include "platform/base/random.h"

namespace bifalote {

struct Jugement {
  enum class Verdict {
    Juste,
    Approche,  ///< A sensible guess, after which the question goes on.
    Faux,
  };

  static Jugement Juste(Text égalité) { return {Verdict::Juste, std::move(égalité)}; }
  static Jugement Faux(Text raison) { return {Verdict::Faux, std::move(raison)}; }

  Verdict verdict;
  /// What to tell the pupil about that very answer.
  Text commentaire;
};

/// A group of empty boxes, one for each digit, under a heading.
struct Cases {
  Text titre;
  int nombre;
  bool virguleAprès = false;
  bool operator==(const Cases&) const = default;
};

/// Something that a pupil answers by typing a number.
class Question {
 public:
  virtual ~Question() = default;

  virtual Text Consigne() const = 0;
  virtual Text Enoncé() const = 0;
  virtual Jugement Juge(const Nombre& réponse) = 0;
  /// The sentence that ends the question at its second error; empty if it goes on regardless.
  virtual Text Correction() const = 0;
  /// The places of the answer's digits, for the questions that show them after an error.
  virtual std::vector<Cases> Gabarit() const { return {}; }
};

/// Says where a wrong answer first parts from the right one, without giving that away.
Text ChiffreFautif(const Nombre& réponse, const Nombre& attendu);
/// "La réponse juste est : ...".
Text RéponseJuste(TextView égalité);

}  // namespace bifalote
