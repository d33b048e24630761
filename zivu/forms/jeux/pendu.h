/*
 * Lets the player try letters and shows each one found at its places in the word. Every letter key
 * in txtRép goes to Propose, which asks jeu_ for the verdict, redraws the cells and counts the
 * try.
 */
#pragma once

#include "zivu/forms/jeu.h"
#include "zivu/rules/jeux/dans_le_desordre.h"

namespace zivu {

/// Try letters, one by one.
class Pendu : public Jeu {
 public:
  explicit Pendu(Programme& programme) : Jeu(programme, u"Jeu du Pendu") {
    txtRép.onKey = [this](char16_t touche) {
      if (isLetter(touche)) Propose(touche);
    };
    Saisie(txtRép);
  }

 private:
  void Propose(char16_t lettre) {
    const Coup coup = jeu_.Propose(lettre);
    // All the places are scanned because a letter may occur more than once: in BANANA, the A
    // belongs in places 1, 3 and 5.
    for (int i = 0; i < n_; ++i) {
      if (jeu_.Trouvée(i)) lblLettre[i].setText(slice(jeu_.Mot(), i, 1));
    }
    // The message separates a letter that jeu_ reports as seen from one that it does not. It is
    // written on each try but shown on a failed one.
    lblPasDeLettre.setText(Text(jeu_.LettreVue(lettre) ? u"Plus de " : u"Pas de ") + lettre +
                           u" dans le mot à trouver.");
    lblPasDeLettre.setVisible(!coup.Réussi());
    Compte(coup);
  }

  règles::Pendu jeu_{bloc.Mot()};
  const int n_ = length(bloc.Mot());

  Label lblConsigne1{
      fraPlateau,
      Consigne(u"Chaque case jaune contient une lettre que tu devras trouver.\n"
               u"Essaie les lettres une par une.\n"
               u"Je te dirai si elles sont dans le mot  et où elles sont. Bonne chance!")};
  Label lblDéfin{fraPlateau, Panneau({0, 1560, kLargeur, 960},
                                     u"Définition du mot à trouver :\n" + bloc.gDefinition)};
  Rangée<Label> lblLettre{fraPlateau, n_,
                          Lettre(DébutDeRangée(n_, 2880, {855, 855}), sansBold(24))};
  Label lblConsigne2{fraPlateau,
                     Panneau({1800, 4140, 4980, 720}, u"Tape au clavier la lettre de ton choix.")};
  BoîteAMot txtRép{fraPlateau, Lettre({6900, 4140, 900, 720}, sansBold(24), kGreen), 1};
  Label lblPasDeLettre{
      fraPlateau, Caché(Panneau({1800, 5160, 6000, 780}, {}, sansBold(12), kDarkRed, kYellow))};
};

}  // namespace zivu
