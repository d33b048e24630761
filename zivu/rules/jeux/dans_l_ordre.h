/*
 * Runs the games that spell a word one letter at a time. Epellation holds the word and the count
 * of letters found, and Propose is the one place where that count moves; the derived games differ
 * in how a move becomes a letter or in what it earns. The count also serves as an index, into the
 * calculations of CalcMent and the columns of Grille.
 */
#pragma once

// The games whose word is found from its first letter to its last.

#include "zivu/rules/jeux/coup.h"

namespace zivu::règles {

class Epellation {
 public:
  explicit Epellation(Text mot) : mot_(std::move(mot)) {}

  const Text& Mot() const { return mot_; }
  int NbTrouvées() const { return gIndice; }
  Text Trouvées() const { return slice(mot_, 0, gIndice); }
  bool Fini() const { return gIndice == length(mot_); }
  // Call only while Fini() is false; once the word is complete, gIndice is past its last letter.
  char16_t Attendue() const { return mot_[gIndice]; }

  Coup Propose(char16_t lettre, int gain = 10, int perte = 5) {
    if (lettre != Attendue()) return Faux(perte);
    ++gIndice;
    // Fini() is read after the increment, so the last letter answers Gagné and not Juste.
    return Juste(gain, Fini());
  }

 private:
  Text mot_;
  int gIndice = 0;
};

class MéliMélo : public Epellation {
 public:
  MéliMélo(const Text& mot, Random& hasard) : Epellation(mot), mélange_(mot) {
    hasard.shuffle(mélange_);
  }

  const Text& Mélange() const { return mélange_; }
  // Compares letters, not positions: when the word repeats a letter, either button will do.
  Coup Choisit(int bouton) { return Propose(mélange_[bouton]); }

 private:
  Text mélange_;
};

class CalcMent : public Epellation {
 public:
  explicit CalcMent(const Bloc& bloc) : Epellation(Lettres(bloc.gListeC)), calculs_(bloc.gListeA) {}

  const Text& Calcul() const { return calculs_[NbTrouvées()]; }
  // Compares numbers, so a result outside 1 to 26 is just wrong and is never turned into a letter.
  Coup Répond(int résultat) { return résultat == Rang(Attendue()) ? Propose(Attendue()) : Faux(5); }

 private:
  static Text Lettres(const Liste& résultats) {
    Text mot;
    // The result 3 gives C, so the results in order spell the word.
    for (const Text& résultat : résultats) mot += LettreDeRang(Valeur(résultat));
    return mot;
  }

  Liste calculs_;
};

class Grille : public Epellation {
 public:
  Grille(const Text& mot, int nbLignes, Random& hasard) : Epellation(mot) {
    for (const char16_t bonne : mot) {
      // The filler leaves out bonne, so the column holds it in one row only.
      Text& colonne = gGrilleLettres.emplace_back(1, bonne);
      while (length(colonne) < nbLignes) colonne += hasard.pick(Sauf(kAlphabet, bonne));
      hasard.shuffle(colonne);
    }
  }

  char16_t Lettre(int ligne, int colonne) const { return gGrilleLettres[colonne][ligne]; }
  /// In the first column that is not found yet.
  Coup Choisit(int ligne) { return Propose(Lettre(ligne, NbTrouvées())); }

 private:
  Liste gGrilleLettres;
};

class Attrape : public Epellation {
 public:
  static constexpr Coup kLaisséePasser = Faux(5);

  struct LettreColorée {
    char16_t lettre;
    int couleur;
    double secondes;
  };
  /// Neighbours in the alphabet, of which only the expected letter has the series' colour.
  struct Série {
    int couleur;
    std::vector<LettreColorée> lettres{};
  };

  using Epellation::Epellation;

  Série TireUneSérie(Random& hasard) const {
    std::vector<int> couleurs{9, 10, 11, 12, 13, 14, 15};
    Série série{hasard.pick(couleurs)};
    std::erase(couleurs, série.couleur);

    const int cible = Rang(Attendue());
    const int élan = hasard.between(2, 7);
    // The series starts élan letters before the target, or after it and going backwards when the
    // alphabet has no room: for E with élan 3 it runs from B to G, for C with élan 4 from G down
    // to A.
    const int sens = cible - élan >= 1 ? 1 : -1;
    for (int écart = -élan; écart <= 2; ++écart) {
      const int rang = cible + sens * écart;
      // Reached only beyond the target, so the expected letter is in every series.
      if (rang < 1 || rang > length(kAlphabet)) break;
      const int couleur = écart == 0 ? série.couleur : hasard.pick(couleurs);
      série.lettres.push_back({LettreDeRang(rang), couleur, 1 - 0.05 * (écart + élan + 1)});
    }
    return série;
  }
};

class Encadre : public Epellation {
 public:
  struct Cadre {
    char16_t basse = u'A';
    char16_t haute = u'Z';
    /// The last guesses that fell outside; 0 for none.
    char16_t tropBasse = 0;
    char16_t tropHaute = 0;
  };

  using Epellation::Epellation;

  const Cadre& Bornes() const { return cadre_; }

  /// Without effect for a bound that is already shown.
  Coup VerifieLettre(char16_t lettre) {
    // Tested before the bounds, since the expected letter may be A or Z, which are shown from the
    // start.
    if (lettre == Attendue()) {
      cadre_ = {};
      return Propose(lettre);
    }
    if (lettre == cadre_.basse || lettre == cadre_.haute) return kSansEffet;
    const bool avant = lettre < Attendue();
    // With M expected between A and Z, G raises the lower bound for 1 point; C then falls outside,
    // costs 5 and leaves the bounds alone.
    if (cadre_.basse < lettre && lettre < cadre_.haute) {
      (avant ? cadre_.basse : cadre_.haute) = lettre;
      return Coûte(1);
    }
    (avant ? cadre_.tropBasse : cadre_.tropHaute) = lettre;
    return Coûte(5);
  }

 private:
  Cadre cadre_;
};

class Dactylo : public Epellation {
 public:
  struct Niveau {
    TextView nom;
    int secondes;
    int facteur;
  };
  static constexpr Niveau kNiveaux[] = {
      {u"     Débutant", 4, 1},
      {u"     Amateur", 3, 3},
      {u"     Confirmé", 2, 5},
      {u"     Professionnel", 1, 8},
  };

  using Epellation::Epellation;

  void ChoisitNiveau(int ligne) { niveau_ = kNiveaux[ligne]; }
  const Niveau& NiveauChoisi() const { return niveau_; }
  Coup VerifieTouche(char16_t lettre) {
    // Amateur, with factor 3, wins 24 or loses 15; being late costs 9.
    return Propose(lettre, 8 * niveau_.facteur, 5 * niveau_.facteur);
  }
  Coup TropTard() const { return Coûte(3 * niveau_.facteur); }

 private:
  Niveau niveau_ = kNiveaux[0];
};

}  // namespace zivu::règles
