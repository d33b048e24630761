#pragma once

#include "kela/rules/seance.h"

namespace kela {

/// Exercise 6: the longest words have changed places, and the pupil accepts or changes each word.
class MotsMélangés {
 public:
  MotsMélangés(const Phrase& phrase, int niveau, const std::vector<Text>& MotsBanque,
               Random& hasard);

  /// One for each word, then one for the full stop and, with an intruder, the word left over.
  const std::vector<Text>& Cases() const { return cases_; }
  /// The words that were mixed, the intruder among them.
  const std::vector<Text>& Mélange() const { return mélange_; }
  int CaseCourante() const { return courante_; }
  const Text& Reconstruite() const { return reconstruite_; }

  /// Asking to change a word that is right is refused, and costs a move.
  bool PeutChanger(Compteurs& compteurs) const;
  Coup VerifieMot(TextView offert, Compteurs& compteurs);

 private:
  std::vector<Mot> mots_;
  std::vector<Text> nus_;
  std::vector<Text> cases_;
  std::vector<Text> mélange_;
  Text reconstruite_;
  int courante_ = 0;
};

}  // namespace kela
