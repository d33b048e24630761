/*
 * Runs the guessing game, where each useful guess replaces one of the bounds shown to the pupil.
 * The bounds therefore hold what the replies have taught so far, and a guess on or outside them is
 * an error.
 */
#include "bifalote/rules/devinette.h"

#include <array>

namespace bifalote {

Devinette Devinette::Tire(Random& hasard) {
  const int plafond = hasard.pick(std::array{100, 100, 200, 500, 1000});
  return {hasard.between(1, plafond - 1), plafond};
}

Text Devinette::Consigne() const {
  return u"J'ai choisi un nombre entier entre ces deux-là. Trouve-le !";
}

Jugement Devinette::Juge(const Nombre& réponse) {
  // Counted before any check, so refused guesses also show in the final total.
  ++coups_;
  if (réponse == secret_) {
    return Jugement::Juste(Lisible(secret_) + u", trouvé en " + Chiffres(coups_) +
                           (coups_ > 1 ? u" coups" : u" coup"));
  }
  if (!réponse.EstEntier()) {
    return Jugement::Faux(Lisible(réponse) + u" a une virgule, mais mon nombre est un entier.");
  }
  if (const Text refus = bornes_.Refus(réponse); !refus.empty()) {
    return Jugement::Faux(refus + u"\nMon nombre est entre " + Lisible(bornes_.basse) + u" et " +
                          Lisible(bornes_.haute) + u".");
  }
  // With 37 to find between 0 and 100, a guess of 50 becomes the upper bound.
  const bool plusGrand = secret_ > réponse;
  (plusGrand ? bornes_.basse : bornes_.haute) = réponse;
  return {Jugement::Verdict::Approche,
          (plusGrand ? u"Mon nombre est plus grand que " : u"Mon nombre est plus petit que ") +
              Lisible(réponse) + u"."};
}

}  // namespace bifalote
