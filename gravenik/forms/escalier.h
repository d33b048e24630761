#pragma once

#include "gravenik/forms/feuille.h"
#include "gravenik/rules/bombe.h"

namespace gravenik {

/// The staircase of the game screen, with its climber and its bomb. The climber walks in front of
/// the steps, so the picture is drawn whole at every change and nothing is ever rubbed out.
class Escalier {
 public:
  Escalier(Feuille& feuille, const Niveau& niveau);

  /// `étage` is counted from 1, and `marches` from the foot of that floor.
  void PlaceGrimpeur(int étage, int marches);
  void MontreBombe(Bombe::Etat état);
  /// A spark runs along the fuse, then the blast fills the picture.
  Task Explose();

  PictureBox picEsc;

 private:
  /// The left end of a step. Step 0 is the floor itself.
  Point Marche(int étage, int marche) const;
  int PiedEscalier() const;
  Point BoutDeLaMèche() const;
  Rect ALEchelle(Rect place) const { return feuille_.suite.ALEchelle(place); }
  Point ALEchelle(Point point) const;

  void Dessine();
  void DessineEscalier();
  void DessineGrimpeur();
  void DessineBombe(Color couleur);
  void Trait(Point de, Point à, Color couleur = kWhite);
  void Disque(Point centre, int rayon, Color couleur);

  Feuille& feuille_;
  const Niveau& niveau_;
  Label lblSortie{picEsc,
                  {.at = {0, 120, 1575, 375},
                   .text = u"SORTIE",
                   .font = sansBold(13.5),
                   .back = kGreen,
                   .align = Align::Middle}};

  Point grimpeur_;
  Bombe::Etat bombe_ = Bombe::Etat::Cachée;
  int mècheBrûlée_ = 0;
};

}  // namespace gravenik
