#pragma once

#include "kela/rules/seance.h"

namespace kela {

/// Stars for the letters; blanks, digits and marks stay.
Text Masque(Text texte);

/// Exercise 4: the pieces of a starred sentence are shown for an instant, and typed from memory.
class Flash {
 public:
  Flash(const Phrase& phrase, int niveau);

  const Text& PhraseMasquee() const { return masquée_; }
  const Text& Morceau() const { return Morceaux.at(Courant).texte; }
  /// In seconds.
  double DureeFlash() const;

  /// The answer, and the letter of the piece that comes after as many as it has.
  Text AvecUneLettre(Text réponse, Compteurs& compteurs) const;
  Coup Propose(TextView réponse, Compteurs& compteurs);

 private:
  /// Its text has one blank between words, whatever the sentence has from `début` to `fin`.
  struct Suite {
    Text texte;
    int début;
    int fin;
  };

  Text phrase_;
  Text masquée_;
  int niveau_;
  std::vector<Suite> Morceaux;
  size_t Courant = 0;
};

}  // namespace kela
