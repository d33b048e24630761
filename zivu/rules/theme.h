#pragma once

#include <optional>

#include "zivu/rules/bloc.h"

namespace zivu {

/// A cell of the grid, counted from 0.
struct Case {
  int ligne = 0;
  int colonne = 0;
};

struct Article {
  Text gMotLexique;
  Text gExplication;
};

/// A theme's file, read and checked whole.
struct Theme {
  static constexpr int kPlusGrandeGrille = 8;
  /// The number of the revision's block. In the grid, it stands for an empty cell.
  static constexpr int kRévision = 0;

  /// Throws a FileError, which names the game if one is at fault.
  static Theme ChargeTheme(const Folder& dossier, const Text& gFichierTheme);

  int gNbJeux() const { return Nombre(gTypesJeux); }
  int gNbLexique() const { return Nombre(lexique); }
  Sorte SorteDu(int jeu) const { return gTypesJeux[jeu - 1]; }
  const Article& ArticleNo(int numéro) const { return lexique[numéro - 1]; }
  std::vector<Case> Cases() const;
  int JeuEn(Case place) const { return gGrilleJeu[place.ligne][place.colonne]; }

  int gNbColonnes = 0;
  int gNbLignes = 0;
  std::vector<std::vector<int>> gGrilleJeu, gGrilleCouleur;
  Text gPresentation;
  Text gImageTheme;
  Liste gLignesIntro;
  std::vector<Sorte> gTypesJeux;
  std::vector<Bloc> blocs;
  std::vector<Article> lexique;
};

/// A theme being played: which game is on, and the picture question that will follow it.
class Séance {
 public:
  Séance() = default;
  explicit Séance(Theme thème) : thème_(std::move(thème)) {}

  const Theme& Thème() const { return thème_; }
  void ChargeJeu(int numéro);
  int NuméroDuJeu() const { return jeu_; }
  const Bloc& Données() const { return thème_.blocs[jeu_]; }

  bool QuestionAPoser() const;
  const Text& Question() const { return question_; }
  const Cible& CibleDeLaQuestion() const { return *cible_; }

 private:
  Theme thème_;
  int jeu_ = Theme::kRévision;
  // A block that brings no question or no target of its own inherits the last ones loaded.
  Text question_;
  std::optional<Cible> cible_;
};

}  // namespace zivu
