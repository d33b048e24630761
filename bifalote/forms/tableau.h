#pragma once

#include "bifalote/forms/feuille.h"
#include "bifalote/rules/conversion.h"

namespace bifalote {

/// A family's conversion table, drawn in a picture box, and the digits that move into it.
class Tableau {
 public:
  Tableau(PictureBox& picConv, int famille, NomsDesUnites unités);

  const Text& Unité(int place) const { return Unites[place]; }

  void DessineTableau();
  /// Moves the value's digits into their columns, adds the zeros, and marks the answer's units.
  Task Anime(Conversion conversion);
  /// Takes away the table and the digits.
  void Efface();

 private:
  struct Mesures {
    int colonne;
    int étiquette = 495;
    int retraitEtiquette = 300;
    double police = 24;
  };

  static Mesures MesuresDe(int famille);
  /// The heading's place: over the columns of the unit in that slot.
  Rect Titre(int place) const;
  Font PoliceDesTitres() const;
  Point Case(int colonne) const;
  Label& Etiquette(std::deque<Label>& groupe, Point coin, TextView texte, int largeur = 1);
  void Ecrit(Label& étiquette, TextView texte) const;
  Task Range(Label& chiffre, int colonne);
  Task Glisse(Label& étiquette, Point arrivée, Duration durée);

  PictureBox& picConv;
  const Famille& famille_;
  const Mesures mesures_;
  const NomsDesUnites Unites;
  const Font policeDesTitres_;
  /// The digits that go into the table, then the zeros added there.
  std::deque<Label> lblChif;
  /// The question, which stays under the table.
  std::deque<Label> lblChifDbl;
};

}  // namespace bifalote
