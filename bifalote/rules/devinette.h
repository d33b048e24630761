#pragma once

#include "bifalote/rules/encadrement.h"

namespace bifalote {

/// The computer's number, to find from "plus grand" and "plus petit". Only a guess that the bounds
/// had already ruled out is an error.
class Devinette : public Question {
 public:
  Devinette(int secret, int plafond) : secret_(secret), bornes_{Nombre(0), Nombre(plafond)} {}
  static Devinette Tire(Random& hasard);

  Text Consigne() const override;
  Text Enoncé() const override { return bornes_.Autour(u"?"); }
  Jugement Juge(const Nombre& réponse) override;
  Text Correction() const override { return {}; }

 private:
  Nombre secret_;
  Bornes bornes_;
  int coups_ = 0;
};

}  // namespace bifalote
