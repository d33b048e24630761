/*
 * Rules of five games played by choosing lines or syllables. Each class takes its lists from a
 * Bloc when it is built, keeps its own progress, and answers a move with a Coup that says what the
 * move is worth. QcmMult and Révision leave the end of the game to Complète and Finie. Line
 * numbers and list sizes are used unchecked, because DéfautDuJeu and DéfautDeLaRévision refuse an
 * unfit block beforehand.
 */
#pragma once

// The games that are played by choosing lines. Lines count from 0.

#include "zivu/rules/jeux/coup.h"

namespace zivu::règles {

/// The help for a wrong line; empty if the block has none.
inline Text Aide(const Liste& aides, int ligne) {
  return ligne < Nombre(aides) ? aides[ligne] : Text();
}

class UnDeTrop {
 public:
  explicit UnDeTrop(const Bloc& bloc) : mots_(bloc.gListeA), intrus_(bloc.Mot()) {}

  const Liste& Mots() const { return mots_; }
  // Call it once, before the first choice: until then Choisit refuses every line.
  void AjouteLIntrus(Random& hasard) {
    mots_.push_back(intrus_);
    hasard.shuffle(mots_);
    ajouté_ = true;
  }
  Coup Choisit(int ligne) const { return ajouté_ && mots_[ligne] == intrus_ ? Gagné(10) : Faux(5); }

 private:
  Liste mots_;
  Text intrus_;
  bool ajouté_ = false;
};

class Qcm {
 public:
  explicit Qcm(const Bloc& bloc) : bonne_(Valeur(bloc.gListeB[0]) - 1), aides_(bloc.gListeC) {}

  Coup Choisit(int ligne) const { return ligne == bonne_ ? Gagné(10) : Faux(3); }
  Text AidePour(int ligne) const { return Aide(aides_, aides_.size() == 1 ? 0 : ligne); }

 private:
  int bonne_;
  Liste aides_;
};

class QcmMult {
 public:
  // The last entry of each list is no answer: {a, b, c, -} with marks {1, 0, 1, 2} gives three
  // lines, two of them to find. reste_ reads marques_, so it must stay declared after it.
  explicit QcmMult(const Bloc& bloc)
      : réponses_(bloc.gListeA.begin(), bloc.gListeA.end() - 1),
        marques_(bloc.gListeB),
        reste_(Valeur(marques_.back())) {}

  const Liste& Réponses() const { return réponses_; }
  Coup Choisit(int ligne) {
    if (marques_[ligne] == u"0") return Faux(5);
    if (marques_[ligne] != u"1") return kSansEffet;
    marques_[ligne] = u"2";
    --reste_;
    return Juste(10);
  }
  bool Complète() const { return reste_ == 0; }

 private:
  Liste réponses_;
  Liste marques_;  ///< "0" wrong, "1" right, "2" right and found.
  int reste_;
};

class Syllabes {
 public:
  explicit Syllabes(const Bloc& bloc) : mots_(bloc.gListeB) {}

  int NbTrouvés() const { return gIndice; }
  const Text& MotConstruit() const { return gMotConstruit; }
  void Ajoute(const Text& syllabe) {
    if (length(gMotConstruit + syllabe) <= kPlusLongAssemblage) gMotConstruit += syllabe;
  }
  Coup Vérifie() {
    // The assembly is emptied even when it is right, so the next word starts from nothing.
    if (std::exchange(gMotConstruit, {}) != mots_[gIndice]) return Faux(5);
    return Juste(10, ++gIndice == Nombre(mots_));
  }

 private:
  Liste mots_;
  Text gMotConstruit;
  int gIndice = 0;
};

class Révision {
 public:
  Révision(Bloc bloc, Random& hasard) : bloc_(std::move(bloc)) {
    for (const Text& mot : bloc_.gListeB) lignes_.push_back(Ligne(mot));
    hasard.shuffle(lignes_);
  }

  /// A word that is found leaves an empty line.
  const Liste& Lignes() const { return lignes_; }
  bool Finie() const { return gIndice == Nombre(lignes_); }
  const Text& Définition() const { return bloc_.gListeA[gIndice]; }
  int NuméroDeLexique() const { return Valeur(bloc_.gListeC[gIndice]); }

  Coup VerifieMot(int ligne) {
    if (lignes_[ligne].empty()) return kSansEffet;
    // The lines were shuffled, so the text is compared and not the index; either of two equal
    // words will do.
    if (lignes_[ligne] != Ligne(bloc_.gListeB[gIndice])) return Faux(5);
    lignes_[ligne].clear();
    ++gIndice;
    return Juste(10);
  }

 private:
  static Text Ligne(const Text& mot) { return u"  " + mot; }

  Bloc bloc_;
  Liste lignes_;
  int gIndice = 0;
};

}  // namespace zivu::règles
