#pragma once

#include "kela/rules/seance.h"

namespace kela {

/// The words that a level erases, in sentence order and as they must be typed. There are fewer in a
/// sentence that is poor in small-lettered words, and there may be none.
std::vector<Mot> MotsAEffacer(const Phrase& phrase, int niveau);

/// Exercise 3: words are replaced by stars, and typed back letter by letter.
class MotsEffacés {
 public:
  /// Where a word's stars are. Lines and columns are counted from 1.
  struct Place {
    int ligne;
    int colonne;
    int longueur;
  };

  MotsEffacés(const Phrase& phrase, int niveau);

  /// The sentence with its stars.
  const std::vector<Text>& Lignes() const { return lignes_; }
  Place PlaceDuMot() const;
  Text Tapé() const { return mot().texte.substr(0, LettresTapees); }

  Coup Tape(char16_t touche, Compteurs& compteurs);
  void DonneUneLettre(Compteurs& compteurs);
  /// Moves on to the next word, if this one is whole.
  Coup Valide(Compteurs& compteurs);

 private:
  const Mot& mot() const { return MotsEffaces.at(MotEnCours); }
  bool Entier() const { return LettresTapees == mot().texte.size(); }

  std::vector<Mot> MotsEffaces;
  std::vector<Text> lignes_;
  int MotEnCours = 0;
  size_t LettresTapees = 0;
};

}  // namespace kela
