/*
 * Turns a count of tries into mentions by testing it against each row of a scale, whose limits for
 * the lower mentions rise with the errors allowed.
 */
#include "davo/rules/note.h"

namespace davo {

Note::Note(int coups, const Seuils& seuils, int erreursPermises) {
  const int indulgence = erreursPermises - kMinErreurs;
  const int parfait = seuils[0];
  const int passable = parfait + erreursPermises;
  const int presque = seuils[1] + indulgence;
  const int étourdi = seuils[2] + indulgence;

  // Rows may overlap: with a perfect count of 5, 4 tries earn both Astucieux and Excellent. Their
  // order matters, as Réussi looks at the last mention earned.
  const std::pair<Mention, bool> barème[] = {
      {Mention::Astucieux, coups < parfait},
      {Mention::Excellent, coups <= parfait + 1},
      {Mention::SansFaute, coups == parfait},
      {Mention::UnCoupDeTrop, coups == parfait + 1},
      {Mention::Passable, coups > parfait + 1 && coups <= passable},
      {Mention::Presque, coups > passable && coups <= presque},
      {Mention::Etourdi, coups > presque && coups <= étourdi},
      {Mention::Perdu, coups > étourdi},
  };
  for (const auto& [mention, méritée] : barème) {
    if (méritée) mentions.push_back(mention);
  }
}

}  // namespace davo
