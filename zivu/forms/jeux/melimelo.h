/*
 * Has the player click shuffled letter buttons in the order of the word. The answer is written
 * from the start in a row of hidden labels, and each right click hides its button and shows the
 * next label. jeu_ decides whether a button fits and keeps the number found, which drives the
 * labels and the instruction.
 */
#pragma once

#include "zivu/forms/jeu.h"
#include "zivu/rules/jeux/dans_l_ordre.h"

namespace zivu {

/// Click the shuffled letters in the word's order.
class mélimélo : public Jeu {
 public:
  explicit mélimélo(Programme& programme) : Jeu(programme, u"Méli-Mélo") {
    cmdLettre.Ecrit(jeu_.Mélange());
    lblLettreTrouvée.Ecrit(jeu_.Mot());
    for (int i = 0; i < n_; ++i) cmdLettre[i].onClick = [this, i] { Choisit(i); };
  }

 private:
  void Choisit(int bouton) {
    const Coup coup = jeu_.Choisit(bouton);
    if (coup.Réussi()) {
      cmdLettre[bouton].hide();
      // NbTrouvées already includes this letter: after the second one, label 1 appears and the
      // text asks for letter No 3.
      lblLettreTrouvée[jeu_.NbTrouvées() - 1].show();
      lblConsigne2.setText(u"Clique sur la lettre No " + Str(jeu_.NbTrouvées() + 1) +
                           u" du mot à trouver.");
      // After the last letter the text would name a place beyond the word, so it is hidden.
      lblConsigne2.setVisible(!jeu_.Fini());
      // The clicked button is now hidden and cannot keep the input.
      Saisie(*this);
    }
    Juge(coup, bouton);
  }

  règles::MéliMélo jeu_{bloc.Mot(), suite.hasard};
  const int n_ = length(bloc.Mot());

  Label lblConsigne1{fraPlateau,
                     Consigne(u"J'ai mélangé les lettres du mot à trouver. A toi de retrouver\n"
                              u"le bon ordre de ces lettres.")};
  Frame fraQuestion{fraPlateau, Cadre({0, 1560, kLargeur, 3660}, {})};
  Label lblQuestion{fraQuestion, Panneau({120, 120, 9360, 900},
                                         u"Définition du mot à trouver :\n" + bloc.gDefinition)};
  Rangée<Button> cmdLettre{fraQuestion, n_,
                           Bouton(DébutDeRangée(n_, 1200, {855, 855}), {}, timesBold(24))};
  Rangée<Label> lblLettreTrouvée{
      fraQuestion, n_, Caché(Lettre(DébutDeRangée(n_, 2400, {855, 855}), timesBold(24), kGreen))};
  Label lblConsigne2{fraPlateau,
                     Panneau({1500, 5460, 6600, 660}, u"Clique sur la première lettre du mot.",
                             sansBold(12), kGreen)};
};

}  // namespace zivu
