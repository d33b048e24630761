#pragma once

#include "bifalote/rules/question.h"

namespace bifalote {

/// A number in words, to write in figures.
class Ecriture : public Question {
 public:
  explicit Ecriture(Nombre nombre) : nombre_(std::move(nombre)) {}
  /// Zeros, which the words do not say, come more often than the other digits.
  static Ecriture Tire(int niveau, Random& hasard);

  Text Consigne() const override { return u"Ecris ce nombre en chiffres."; }
  Text Enoncé() const override;
  Jugement Juge(const Nombre& réponse) override;
  Text Correction() const override { return RéponseJuste(Lisible(nombre_)); }
  std::vector<Cases> Gabarit() const override;

 private:
  Nombre nombre_;
};

}  // namespace bifalote
