#pragma once

#include "kela/rules/seance.h"

namespace kela {

/// Exercise 7: sentences stand in columns, and the words of each row but the first are shuffled.
class PhrasesMélangées {
 public:
  static constexpr int kNbLignes = 20;

  static int NbPhrases(int niveau) { return 2 + (niveau - 1) / 3; }
  static int SecondesDeRéflexion(int niveau);
  static bool Convient(const Phrase& phrase) { return phrase.gNbMots() <= kNbLignes; }

  PhrasesMélangées(std::vector<Phrase> groupe, Random& hasard);

  /// Empty beyond the end of a sentence, and once the word has been found.
  const Text& Case(int colonne, int ligne) const { return grille_.at(ligne).at(colonne); }
  int LigneCourante() const { return ligne_; }
  /// Counted from 1.
  int PhraseCourante() const { return phrase_ + 1; }
  const Text& PremierMot() const { return groupe_[phrase_].gMots.front().texte; }
  /// The last sentence is not asked: it is all that is left.
  bool Fini() const { return PhraseCourante() == std::ssize(groupe_); }
  /// The words found of the sentence last played, each followed by a blank.
  const Text& Trouvés() const { return trouvés_; }

  /// Judges a cell of the current row.
  Coup VerifieMot(int colonne, Compteurs& compteurs);

 private:
  std::vector<Phrase> groupe_;
  std::array<std::vector<Text>, kNbLignes> grille_;
  Text trouvés_;
  int phrase_ = 0;
  int ligne_ = 0;
};

}  // namespace kela
