#pragma once

#include "zivu/rules/jeux/coup.h"

namespace zivu::règles {

/// The question on the theme's picture that follows a game.
class QuestionImage {
 public:
  static constexpr Coup kIndice = Coûte(3);

  explicit QuestionImage(Cible cible) : cible_(cible) {}

  int Réponse() const { return cible_.gNumReponse; }
  Coup Clique(Point place) const { return Juge(cible_.Contient(place)); }
  Coup Tape(int numéro) const { return Juge(numéro == Réponse()); }

 private:
  static Coup Juge(bool juste) { return juste ? Gagné(5) : Faux(5); }

  Cible cible_;
};

}  // namespace zivu::règles
