#pragma once

#include <array>

#include "davo/rules/operations.h"
#include "davo/rules/reglages.h"
#include "davo/rules/valeurs.h"

namespace davo {

/// A line of a stage's list. Its code is a `CodeDonnée` or a `CodeEtape`.
struct Entrée {
  Text texte;
  int code = 0;
};

/// A file may hold other codes, which get no comment.
enum class CodeDonnée {
  Aucun = 0,
  Nécessaire = 4,
  Réponse = 5,
  ATrouver = 6,
  Inutile = 7,
  TropCompliquée = 8,
  Ridicule = 9,
  DéjàChoisie = 10,
};

enum class CodeEtape {
  Nécessaire = 1,
  Inutile = 4,
  Donnée = 5,
  Ridicule = 6,
  TropLongue = 8,
  Ecartée = 9,
  NonDemandée = 10,
  Incalculable = 11,
  // Verdicts on a necessary step, beyond what a file can hold.
  DéjàChoisie = 1 << 16,
  PlusTard,
};

/// Drawn on a grid of text cells.
struct Figure {
  enum class Sorte {
    Verticale = 1,
    Horizontale,
    Pavé,
    Cadre,
    AutreCadre,
    Marque,
    Caractères,
    CadresEnLigne,
    CadresEnPile,
    CadrePlein,
    Carrés,
  };
  struct Elément {
    Sorte sorte;
    std::array<int, 5> paramètres;
  };
  struct Etiquette {
    Text texte;
    int ligne;
    int colonne;
  };

  std::vector<Elément> éléments;
  std::vector<Etiquette> étiquettes;
};

/// What the data stage and the step stage each show.
struct Stade {
  std::vector<Text> énoncé;
  std::vector<Entrée> entrées;
  bool offreFigure = false;
  bool offreMots = false;
  Figure figure;
  std::vector<Text> mots;
};

/// Cells 1 to 10 hold the drawn values, and these the results.
inline constexpr int kPremièreCase = 20, kDernièreCase = 40;

struct Calcul {
  Text unité;
  int caseDuRésultat = kPremièreCase;
  Operation opération;
  std::vector<int> casesDesOpérandes;
};

struct Solution {
  /// Rows of the step list, in the order of the work.
  std::vector<int> étapes;
  /// One for each step.
  std::vector<Calcul> calculs;
};

/// Counts of tries: of a perfect solution, then the limits of a near miss and of a careless one.
using Seuils = std::array<int, 3>;

struct Probleme {
  Repère repère;
  Text gNomEnonce;
  Stade données;
  int gNbNecessaires = 0;
  /// Its statement has an "@" where each value goes.
  Stade étapes;
  std::vector<Valeur> gValeurs;
  std::vector<Solution> gSolutions;
  int gNumTableau = 0;
  Text suiteSiRéussi;
  Text suiteSiManqué;
  Seuils gSeuils{};

  Tirage Tire(Random& hasard) const { return {étapes.énoncé, gValeurs, hasard}; }
};

/// A problem that could not be played to its end is a FileError.
Probleme ChargeEnonce(const Folder& dossier, const Reglages& réglages, Repère repère);

/// The column headers of a conversion table, counted from 1.
std::vector<Text> LitTableau(const Folder& dossier, int numéro);

}  // namespace davo
