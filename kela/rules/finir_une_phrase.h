#pragma once

#include "kela/rules/seance.h"

namespace kela {

/// Exercise 2: the first words are given, and each of the others is chosen among bank words.
class FinirUnePhrase {
 public:
  FinirUnePhrase(const Phrase& phrase, int niveau);

  const Text& Texte() const { return texte_; }
  /// Counted from 1.
  int MotCourant() const { return trouvés_ + 1; }
  bool AuDernierMot() const { return MotCourant() == std::ssize(mots_); }

  /// The longest words without their marks; empty ones make up the number.
  std::vector<Text> MotsLongs() const;
  /// Word number `MotCandidats` among others, as many as the level asks and the bank can give.
  std::vector<Text> TireCandidats(int MotCandidats, std::vector<Text> MotsBanque,
                                  Random& hasard) const;
  Coup VerifieMot(TextView choisi, Compteurs& compteurs);

 private:
  std::vector<Mot> mots_;
  int niveau_;
  int trouvés_;
  Text texte_;
};

}  // namespace kela
