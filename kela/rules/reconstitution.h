#pragma once

#include "kela/rules/seance.h"

namespace kela {

/// Runs of words, each followed by a blank, within the limit. A longer word stands alone.
std::vector<Text> Groupes(const Phrase& phrase, int LimiteGroupe);

/// Exercise 1: a sentence is shown group by group, then rebuilt from its shuffled words.
class Reconstitution {
 public:
  Reconstitution(const Phrase& phrase, int niveau, Random& hasard);

  const std::vector<Text>& gGroupes() const { return groupes_; }
  /// In seconds.
  const float& DureeGroupe() const { return durée_; }
  int Vitesse() const { return vitesse_; }
  void Accélère();

  /// The words and the intruders. Those that have been placed are empty.
  const std::vector<Text>& Liste() const { return liste_; }
  /// The words placed, each after a blank.
  const Text& Reconstruite() const { return reconstruite_; }
  Coup VerifieMot(int rang, Compteurs& compteurs);

 private:
  std::vector<Mot> mots_;
  std::vector<Text> groupes_;
  std::vector<Text> liste_;
  Text reconstruite_;
  size_t MotsPlaces = 0;
  float durée_;
  int vitesse_;
};

}  // namespace kela
