#pragma once

#include <optional>

#include "zivu/rules/bloc.h"

namespace zivu {

/// Reads and edits a progress line in place: a letter per theme, a letter per game of the theme
/// under way, then "/" and its points. Themes count from 0 and games from 1; a letter that a
/// damaged line lacks reads as "A".
class Progression {
 public:
  Progression(Text& ligne, int nbThemes) : ligne_(ligne), nbThemes_(nbThemes) {}

  std::optional<int> ThèmeCommencé() const;
  bool ThèmeFait(int thème) const { return Lettre(thème) == kFini; }
  bool JeuFait(int jeu) const { return Lettre(nbThemes_ + jeu - 1) == kEntamé; }
  bool TousFaits(int nbJeux) const;
  int Points() const { return Valeur(slice(ligne_, FinDesLettres() + 1)); }

  /// Forgets the games and the points of any theme that was under way.
  void Commence(int thème, int nbJeux);
  void Renonce(int thème) { Ecrit(thème, kNeuf); }
  void FinitJeu(int jeu) { Ecrit(nbThemes_ + jeu - 1, kEntamé); }
  void FinitThème(int thème) { Ecrit(thème, kFini); }
  void NotePoints(int points) { ligne_ = slice(ligne_, 0, FinDesLettres()) + u"/" + Str(points); }

 private:
  static constexpr char16_t kNeuf = u'A', kEntamé = u'B', kFini = u'C';

  int FinDesLettres() const;
  char16_t Lettre(int place) const { return place < FinDesLettres() ? ligne_[place] : kNeuf; }
  void Ecrit(int place, char16_t lettre);

  Text& ligne_;
  int nbThemes_;
};

}  // namespace zivu
