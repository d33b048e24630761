/*
 * Hides ten cells under covers, some with a letter and its rank beneath, and lets the player
 * uncover them before typing the word. Covers and labels are two rows laid out from the same
 * rectangle, so index i names the same spot in both. Each uncovering is counted by Découvre, while
 * the answer is judged separately through txtRép.
 */
#pragma once

#include "zivu/forms/jeu.h"
#include "zivu/rules/jeux/mot_entier.h"

namespace zivu {

/// Ten covers hide the letters, each with its rank.
class Gratte : public Jeu {
 public:
  explicit Gratte(Programme& programme) : Jeu(programme, u"Grattage") {
    for (int i = 0; i < kCasesAGratter; ++i) {
      picLettre[i].setSpokenName(u"Case à gratter" + Str(i + 1));
      picLettre[i].onClick = [this, i] { Découvre(i); };
    }
    cmdRép.onClick = [this] {
      cmdRép.hide();
      txtRép.show();
      Saisie(txtRép);
    };
    txtRép.onEnter = [this] {
      const Text réponse = txtRép.Relève();
      const Coup coup = jeu_.VerifieMot(réponse);
      // The box goes away on a right answer and stays open for another try on a wrong one.
      txtRép.setVisible(!coup.Réussi());
      Juge(coup, réponse);
    };
  }

 private:
  // Shared positions: the covers must lie exactly on their labels, and the answer box takes the
  // place of the button that opens it.
  static constexpr Rect kPremièreCase{530, 1080, 855, 495}, kRéponse{1560, 3840, 6135, 855};

  // Clears any half-typed answer before handing over to the base activation.
  Task activate() override {
    txtRép.clear();
    return Jeu::activate();
  }

  // The cover is hidden once clicked, so a cell is counted once, and an empty cell costs as much
  // as a full one.
  void Découvre(int cache) {
    const Text dessous = jeu_.Sous(cache);
    // An empty cell shows a four-letter word where the others show a letter and its rank, hence
    // the smaller font.
    if (dessous.empty()) lblLettre[cache].setFont(sansBold(8));
    lblLettre[cache].setText(dessous.empty() ? u"Vide" : dessous);
    lblLettre[cache].show();
    picLettre[cache].hide();
    Compte(règles::Gratte::kGrattage);
  }

  règles::Gratte jeu_{bloc.Mot(), suite.hasard};

  Label lblConsigne1{
      fraPlateau,
      Consigne(u"Certaines cases jaunes cachent une lettre et le No de cette lettre dans le mot.\n"
               u"Exemple : B4 veut dire que le B est la 4ème lettre du mot.\n"
               u"Si la case est vide, le mot VIDE s'affichera.\n"
               u"Clique sur la case jaune de ton choix.")};
  Frame fraDéfin{fraPlateau, Cadre({0, 1920, kLargeur, 1770}, u"Définition du mot à trouver")};
  Label lblDéfin{fraDéfin, Panneau({120, 360, 9360, 630}, bloc.gDefinition)};
  Rangée<Label> lblLettre{fraDéfin, kCasesAGratter,
                          Caché(Lettre(kPremièreCase, sansBold(14.25), kGreen))};
  Rangée<PictureBox> picLettre{fraDéfin, kCasesAGratter, Lettre(kPremièreCase, {})};
  Button cmdRép{fraPlateau, Bouton(kRéponse, u"Quand tu voudras écrire le mot, tu cliqueras ici.")};
  BoîteAMot txtRép{fraPlateau, Caché(Lettre(kRéponse, times(24), kMagenta))};
};

}  // namespace zivu
