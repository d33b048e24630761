/*
 * Shows the word as white boxes on a grid, with a row for each of its letters and a column for
 * each letter of the alphabet, and lets the pupil decode it by clicking in a second window. `Coin`
 * turns a row and a letter into a position for the drawing, and `Choisit` does the reverse for
 * clicks. The rule screen demonstrates the coding on `kExemple`, and `MontreLeJeu` brings up the
 * real word.
 */
#pragma once

#include "zivu/forms/jeux/jeu_a_regle.h"
#include "zivu/rules/jeux/dans_le_desordre.h"

namespace zivu {

/// Each letter is a white box, at its place in a row of the alphabet.
class zigzags : public JeuARègle {
 public:
  explicit zigzags(Programme& programme) : JeuARègle(programme, u"Zigzags") {
    HauteurExplic(1290);
    picAlpha.setSpokenName(u"Alphabets");
    picAlpha.onClickAt = [this](Point place) { Choisit(place); };
    cmdSuiteRègle.onClick = [this] { démonstration.start(CodeLExemple()); };
  }

 private:
  static constexpr TextView kExemple = u"HIVER";
  static constexpr int kMarge = 14, kColonne = 166, kLigne = 300;

  static Look Fenêtre(int gauche, int haut, int nbLignes, Color encre) {
    return {{gauche, haut, 4665, kLigne * nbLignes + 555}, {}, courierBold(14.25), encre, kBlack};
  }

  static Point Coin(int ligne, char16_t lettre) {
    return {kMarge + kColonne * Rang(lettre), kLigne * (ligne + 1)};
  }

  /// A row of the alphabet per letter of `enJaune`, where a blank picks out none.
  static void EcritAlphabets(PictureBox& fenêtre, TextView enJaune) {
    fenêtre.clear();
    for (int i = 0; i < length(enJaune); ++i) {
      const TextView lettre = enJaune.substr(i, 1);
      // The letter is blanked out of its row, then printed in yellow over the gap, which relies on
      // characters advancing by `kColonne`. Replacing a blank with a blank leaves the row whole.
      fenêtre.print(Coin(i, u'A'), replaced(kAlphabet, lettre, u" "));
      fenêtre.print(Coin(i, enJaune[i]), lettre, kYellow);
    }
  }

  static void DessineCode(PictureBox& fenêtre, TextView mot) {
    fenêtre.clear();
    const auto boîte = [&](int i) {
      const Point coin = Coin(i, mot[i]);
      // Starting 10 lower with a height of 290 makes a box end where the next row begins.
      return Rect{coin.x, coin.y + 10, 140, 290};
    };
    for (int i = 0; i < length(mot); ++i) {
      const Rect ici = boîte(i);
      fenêtre.fillBox(ici, kWhite);
      if (i > 0) fenêtre.drawLine({boîte(i - 1).right(), ici.top}, {ici.right(), ici.top}, kYellow);
    }
  }

  void MontreLaRègle() override {
    lblRègle.setText(
        u"Imagine que le mot à trouver soit HIVER. Tu le vois écrit en jaune dans la fenêtre\n"
        u"de droite. Moi, je le coderai comme dans la fenêtre de gauche.\n"
        u"Les carrés blancs sont les lettres et les traits jaunes représentent\n"
        u"les écarts entre les lettres.");
    picRègle1.clear();
    MontreMotExemple(picRègle2);
  }

  static void MontreMotExemple(PictureBox& fenêtre) { EcritAlphabets(fenêtre, kExemple); }

  // Puts the letters in the left window first and, after the wait, their code in the same place.
  // The right window keeps the letters for comparison.
  Task CodeLExemple() {
    MontreMotExemple(picRègle1);
    co_await Attendre(1);
    DessineCode(picRègle1, kExemple);
  }

  void MontreLeJeu() override {
    showAll(fraDéfin, fraJeu);
    DessineCode(picCodage, jeu_.Mot());
    MontreLesTrouvées();
  }

  void MontreLesTrouvées() {
    Text trouvées;
    for (int i = 0; i < n_; ++i) trouvées += jeu_.Trouvée(i) ? jeu_.Mot()[i] : u' ';
    EcritAlphabets(picAlpha, trouvées);
  }

  void Choisit(Point place) {
    // Undoes `Coin`: a click at (200, 700) gives row 1, column 1. The blank line above the first
    // row gives row -1, which is passed to `jeu_` as it is.
    const Coup coup = jeu_.Choisit(place.y / kLigne - 1, (place.x - kMarge) / kColonne);
    if (coup.verdict == Verdict::Faux && jeu_.SonneLesErreurs()) beep();
    MontreLesTrouvées();
    Juge(coup, place);
  }

  règles::Zigzags jeu_{bloc.Mot()};
  const int n_ = length(bloc.Mot());

  PictureBox picRègle1{fraRègle, Fenêtre(90, 1980, length(kExemple), kBleuClair)};
  PictureBox picRègle2{fraRègle, Fenêtre(4845, 1980, length(kExemple), kBleuClair)};
  Button cmdSuiteRègle{
      fraRègle, Bouton({90, 4200, 4665, 780}, u"Pour ouvrir la fenêtre de gauche, clique ici.",
                       sansBold(9.75))};
  Frame fraDéfin{fraPlateau, Caché(Cadre({0, 0, kLargeur, 1230}, u"Définition du mot à trouver"))};
  Label lblDéfin{fraDéfin, Panneau({120, 360, 9360, 720}, bloc.gDefinition)};
  Frame fraJeu{fraPlateau,
               Caché(Cadre({0, 1300, kLargeur, 1275 + (kLigne * n_)},
                           u"Clique 1 fois sur la lettre de ton choix.", kGrisSombre, kYellow))};
  PictureBox picCodage{fraJeu, Fenêtre(90, 480, n_, kWhite)};
  PictureBox picAlpha{fraJeu, Fenêtre(4845, 480, n_, kCyan)};
};

}  // namespace zivu
