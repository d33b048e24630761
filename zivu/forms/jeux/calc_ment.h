/*
 * Asks one calculation after another and writes the letters found so far in a row of labels.
 * `Répond` passes the typed number to the rules, moves on if it is right, and leaves scoring and
 * the win to `Juge`.
 */
#pragma once

#include "zivu/forms/jeu.h"
#include "zivu/rules/jeux/dans_l_ordre.h"

namespace zivu {

/// Each letter is the result of a calculation: 1 is A, 2 is B.
class CalcMent : public Jeu {
 public:
  explicit CalcMent(Programme& programme) : Jeu(programme, u"Calcul Mental", Ajustement::Aucun) {
    // `Jeu` builds its forms without a close box; this game puts it back.
    setCloseBox(true);
    txtRép.onEnter = [this] { Répond(); };
    PoseLeCalcul();
    Saisie(txtRép);
  }

 private:
  void PoseLeCalcul() {
    txtRép.clear();
    lblLettre.Ecrit(jeu_.Trouvées());
    // Once the word is complete there is no calculation left to ask for.
    if (jeu_.Fini()) {
      FraQuestionRép.hide();
    } else {
      lblQuestion.setText(jeu_.Calcul() + u" = ");
    }
  }

  void Répond() {
    // Kept in a variable because `PoseLeCalcul` empties the box before `Juge` receives the choice.
    const Text réponse = txtRép.text();
    const Coup coup = jeu_.Répond(Valeur(réponse));
    if (coup.Réussi()) {
      PoseLeCalcul();
    } else {
      beep();
    }
    // Comes last, so that on a win the panel opens over the finished word and takes the focus.
    Juge(coup, réponse);
  }

  règles::CalcMent jeu_{bloc};
  // Must follow `jeu_` and precede `lblLettre`, which takes its number of labels from it.
  const int n_ = length(jeu_.Mot());

  Label lblConsigne1{
      fraPlateau,
      Consigne(u"Chaque lettre du mot à  trouver est donnée par un calcul.\n"
               u"Quand ce calcul est juste, il fournit automatiquement la lettre dans l'ordre "
               u"alphabétique.\n"
               u"Par exemple si le résultat est 1, la lettre A s'inscrira. S'il est 2, ce sera B, "
               u"etc...")};
  Frame fraDéfin{fraPlateau, Cadre({0, 1560, kLargeur, 2280}, u"Définition du mot à trouver")};
  Label lblDéfin{fraDéfin, Panneau({120, 390, 9360, 660}, u"Mot à trouver : " + bloc.gDefinition)};
  Rangée<Label> lblLettre{fraDéfin, n_,
                          Lettre(DébutDeRangée(n_, 1200, {855, 780}), sansBold(20.25))};
  Frame FraQuestionRép{fraPlateau, Cadre({2400, 4260, 4800, 1620}, u" Calcul  à  faire", kGreen)};
  Label lblQuestion{
      FraQuestionRép,
      {.at = {480, 540, 2520, 780}, .font = sansBold(24), .align = Align::MiddleLeft}};
  BoîteANombre txtRép{FraQuestionRép, Lettre({3060, 540, 1260, 780}, sansBold(24), kYellow, kBlue)};
};

}  // namespace zivu
