#pragma once

#include "bifalote/rules/question.h"

namespace bifalote {

/// "4,7 x 100", "350 : 10".
class Multiplication : public Question {
 public:
  /// By ten to that power: a negative one divides.
  Multiplication(Nombre nombre, int rangs) : nombre_(std::move(nombre)), rangs_(rangs) {}
  /// Whole numbers alone, until the pupil has had a few right answers.
  static Multiplication Tire(int coupsRéussis, Random& hasard);

  Text Consigne() const override;
  Text Enoncé() const override;
  Jugement Juge(const Nombre& réponse) override;
  Text Correction() const override { return RéponseJuste(Egalité()); }

 private:
  Nombre Attendu() const { return nombre_.Décalé(rangs_); }
  Text Egalité() const;
  Text Erreur(const Nombre& réponse) const;

  Nombre nombre_;
  int rangs_;
};

}  // namespace bifalote
