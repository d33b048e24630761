#pragma once

#include "zivu/forms/pieces.h"

namespace zivu {

/// The grid of a theme's games.
class zivu4 : public Feuille {
 public:
  explicit zivu4(Programme& programme);

  static Rect PlaceDeLaGrille(const Theme& thème);

 private:
  Task load() override;
  Task activate() override;
  void Clique(Point place);
  void Choisit(Case place);
  void Déplace(Arrow flèche);
  void PoseLeCurseur(Case place);
  void Annule();
  void Joue();

  PictureBox picGrille{*this, {.at = PlaceDeLaGrille(Thème()), .back = kBlack}};
  Shape shpCurseur{picGrille, {.fore = kRed, .visible = false}, 3};
  Label lblChoixJeu{*this, Caché(Panneau({6360, 480, 3000, 1320},
                                         u"Clique sur l'icône du jeu auquel tu veux jouer.",
                                         sans(13.5), kWhite))};
  Label lblConsignes{*this, Caché(Panneau({6360, 2220, 3000, 1800}, {}))};
  Button cmdConfOui{*this, Caché(Bouton({6360, 4140, 1440, 720}, u"O U I"))};
  Button cmdConfNon{*this, Caché(Bouton({7920, 4140, 1440, 720}, u"N O N"))};
  Button cmdRetour{*this, Bouton({3060, 6360, 3480, 660}, u"RETOUR / ABANDON")};

  Case curseur_;
};

/// Records the game as played, with the points, and goes back from that form to the grid.
Task FinJeu(Feuille& feuille);

}  // namespace zivu
