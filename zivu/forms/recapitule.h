/*
 * Lays out the revision screen around `révision_`, with the words on the left and, on the right,
 * the current definition above a help text that starts hidden.
 */
#pragma once

#include "zivu/forms/jeu.h"
#include "zivu/rules/jeux/listes.h"

namespace zivu {

/// The revision that ends a theme: a word for each definition.
class Récapitule : public Jeu {
 public:
  explicit Récapitule(Programme& programme);

 private:
  Task Choisit(int ligne);

  // Must stay ahead of the list height and the definition label, whose initialisers read it while
  // the form is being built.
  règles::Révision révision_{bloc, suite.hasard};
  // Stops growing at 16 rows, 4160 high.
  const int hauteurListe_ = 260 * std::min(Nombre(révision_.Lignes()), 16);

  Label lblConsigne{fraPlateau,
                    Consigne(u"Choisis dans la liste jaune le mot qui correspond à la définition "
                             u"qui\napparaît dans la fenêtre verte.")};
  Frame fraListe{fraPlateau,
                 Cadre({240, 1620, 3600, hauteurListe_ + 560}, u"Clique 2 fois sur ton choix")};
  ListBox lstListe{
      fraListe,
      {.at = {120, 380, 3360, hauteurListe_ + 60}, .font = sansBold(11), .back = kYellow},
      {.rowHeight = 260}};
  Label lblDéfin{fraPlateau, Bordé(Panneau({4080, 1620, 5280, 1500}, révision_.Définition(),
                                           sansBold(12), kGreen))};
  Label lblAide{
      fraPlateau,
      Caché(Bordé(Panneau({4080, 3280, 5280, 1500}, {}, sansBold(11), kGrisSombre, kWhite)))};
};

}  // namespace zivu
