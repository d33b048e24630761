#pragma once

#include "bifalote/rules/question.h"

namespace bifalote {

/// Two numbers, both left out.
struct Bornes {
  /// "398  <  ?  <  403", with that text in the middle.
  Text Autour(TextView milieu) const;
  /// Why the number is not between them; empty if it is.
  Text Refus(const Nombre& nombre) const;

  Nombre basse;
  Nombre haute;
};

/// Any number strictly between two bounds.
class Encadrement : public Question {
 public:
  /// The bounds are counts of that rank, at least two apart.
  Encadrement(int basse, int haute, int rang)
      : bornes_{Nombre(basse, rang), Nombre(haute, rang)},
        exemple_((basse + haute) / 2, rang),
        décimales_(-rang) {}
  static Encadrement Tire(int niveau, Random& hasard);

  Text Consigne() const override { return u"Ecris un nombre compris entre ces deux nombres."; }
  Text Enoncé() const override { return bornes_.Autour(u"?"); }
  Jugement Juge(const Nombre& réponse) override;
  Text Correction() const override;

 private:
  Bornes bornes_;
  Nombre exemple_;
  int décimales_;
};

}  // namespace bifalote
