/*
 * Lays the group out as a grid, one column per sentence, and has the words picked row by row.
 * VerifieMot moves ligne_ through a sentence, then phrase_ to the next one, until a single
 * sentence remains.
 */
#include "kela/rules/phrases_melangees.h"

namespace kela {

int PhrasesMélangées::SecondesDeRéflexion(int niveau) {
  constexpr ParNiveau<int> kSecondes{{10, 7, 4, 12, 8, 4, 15, 10, 5}};
  return kSecondes[niveau];
}

PhrasesMélangées::PhrasesMélangées(std::vector<Phrase> groupe, Random& hasard)
    : groupe_(std::move(groupe)) {
  for (int ligne = 0; ligne < kNbLignes; ++ligne) {
    for (const Phrase& phrase : groupe_) {
      grille_[ligne].push_back(ligne < phrase.gNbMots() ? phrase.gMots[ligne].texte : Text());
    }
    if (ligne > 0) hasard.shuffle(grille_[ligne]);
  }
}

Coup PhrasesMélangées::VerifieMot(int colonne, Compteurs& compteurs) {
  if (Fini()) return Coup::Ignoré;
  const Phrase& phrase = groupe_[phrase_];
  Text& choisi = grille_[ligne_].at(colonne);
  // Texts are compared, not columns, so the same word in another column is right too.
  if (!compteurs.Joue(choisi == phrase.gMots[ligne_].texte)) return Coup::Faux;

  // Cleared only now, so that a finished sentence can still be read through Trouvés.
  if (ligne_ == 0) trouvés_.clear();
  trouvés_ += std::exchange(choisi, {}) + u' ';
  if (++ligne_ < phrase.gNbMots()) return Coup::Juste;
  ligne_ = 0;
  ++phrase_;
  return Coup::PhraseTerminée;
}

}  // namespace kela
