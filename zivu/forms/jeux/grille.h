/*
 * Builds a grid of letter buttons with one column per letter of the word, and has the player pick
 * the right letter column by column. The number of letters found, kept by jeu_, is also the index
 * of the open column and of its help text. A right pick opens the next column; a wrong one is
 * judged and leaves the same column open.
 */
#pragma once

#include "zivu/forms/jeu.h"
#include "zivu/rules/jeux/dans_l_ordre.h"

namespace zivu {

/// One right letter in each column of a grid.
class grille : public Jeu {
 public:
  explicit grille(Programme& programme) : Jeu(programme, u"Grille") {
    HauteurExplic(1560);
    ConstruitGrille();
    ActiveColonne();
    cmdAide.onClick = [this] {
      lblAide.setText(bloc.gListeC[jeu_.NbTrouvées()]);
      lblAide.show();
    };
  }

 private:
  static constexpr Size kBouton{495, 495};

  void ConstruitGrille() {
    for (int ligne = 0; ligne < nbLignes_; ++ligne) {
      // Rows are 495 apart: row 0 starts at 2400 and row 2 at 3390.
      const Rect premier = DébutDeRangée(n_, 2400 + kBouton.height * ligne, kBouton);
      auto& boutons = cmdLettres.emplace_back(fraPlateau, n_, Bouton(premier, {}, timesBold(18)));
      for (int colonne = 0; colonne < n_; ++colonne) {
        boutons[colonne].setText(Text(1, jeu_.Lettre(ligne, colonne)));
        // Capturing the row is enough, because ActiveColonne leaves a single column clickable and
        // jeu_ knows which one.
        boutons[colonne].onClick = [this, ligne] { Choisit(ligne); };
      }
    }
  }

  // When every letter is found, NbTrouvées equals n_, no index matches and the whole grid is
  // disabled.
  void ActiveColonne() {
    for (auto& boutons : cmdLettres) {
      for (int i = 0; i < n_; ++i) boutons[i].setEnabled(i == jeu_.NbTrouvées());
    }
  }

  void Choisit(int ligne) {
    const Coup coup = jeu_.Choisit(ligne);
    if (coup.Réussi()) {
      lblMotTrouvé.setText(jeu_.Trouvées());
      // The help on display belonged to the column just solved.
      lblAide.hide();
      ActiveColonne();
      // The button clicked has just been disabled, so the input moves to the form.
      Saisie(*this);
    }
    Juge(coup, ligne);
  }

  const int n_ = length(bloc.Mot());
  // Must stay above jeu_, whose initializer uses it; members are initialized in order of
  // declaration.
  const int nbLignes_ = Nombre(bloc.gListeA);
  règles::Grille jeu_{bloc.Mot(), nbLignes_, suite.hasard};

  Label lblConsigne1{
      fraPlateau,
      Bordé(Consigne(u"La grille que voici est composée de " + Str(n_) + u" colonnes de " +
                         Str(nbLignes_) +
                         u" lettres.\nMais une seule lettre par colonne est bonne. A toi de la "
                         u"trouver.",
                     sansBold(12), 780))};
  Label lblDéfin{fraPlateau, Bordé(Panneau({0, 780, kLargeur, 780},
                                           u"Définition du mot à trouver :\n" + bloc.gDefinition))};
  Label lblMotTrouvé{fraPlateau, Panneau({(kLargeur - 530 * n_) / 2, 1680, 530 * n_, 675}, {},
                                         timesBold(30), bgr(0xFFFF80), kPurple)};
  // A deque builds each row in place and never moves the earlier ones when it grows.
  std::deque<Rangée<Button>> cmdLettres;
  Button cmdAide{fraPlateau, Bouton({240, 5400, 1680, 840}, u"A I D E")};
  Label lblAide{fraPlateau,
                Caché(Bordé(Panneau({2040, 5400, 7320, 840}, {}, sansBold(12), kGreen)))};
};

}  // namespace zivu
