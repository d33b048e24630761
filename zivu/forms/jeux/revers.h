/*
 * Draws a row of two-faced counters that the player turns over until they spell the word. jeu_
 * holds which face of each counter is up; a click finds the counter through Face, turns it in
 * jeu_, counts the turn and redraws that counter alone. The button then submits the letters in
 * view to Juge.
 */
#pragma once

#include "zivu/forms/jeu.h"
#include "zivu/rules/jeux/assemblages.h"

namespace zivu {

/// Turn two-faced counters until they spell the word.
class Revers : public Jeu {
 public:
  explicit Revers(Programme& programme) : Jeu(programme, u"Revers") {
    for (int pion = 0; pion < n_; ++pion) DessinePion(pion);
    picPlateau.setSpokenName(u"Pions");
    picPlateau.onClickAt = [this](Point place) {
      for (int pion = 0; pion < n_; ++pion) {
        // The faces are 500 wide and 700 apart, so a click falls in one at most, and a click in a
        // gap or on a bevel does nothing.
        if (!Face(pion).contains(place)) continue;
        Compte(jeu_.Retourne(pion));
        DessinePion(pion);
      }
    };
    cmdMotTrouvé.onClick = [this] { Juge(jeu_.Vérifie(), jeu_.Vus()); };
  }

 private:
  static constexpr int kPas = 700, kCôté = 500, kBiseau = 50;

  // Gives the same rectangle to the drawing and to the click test, so both must use it. The row is
  // centred on n_ steps of 700, and counter 2 lies 1400 to the right of counter 0.
  Rect Face(int pion) const {
    return {(kLargeur - n_ * kPas) / 2 + kPas * pion, 400, kCôté, kCôté};
  }

  void DessinePion(int pion) {
    const Rect face = Face(pion);
    const Rect dos = face.moved(kBiseau, -kBiseau);
    // The face takes one colour, the bevel and the letter take the other, and turning the counter
    // swaps them.
    const auto [dessus, dessous] =
        jeu_.FaceJaune(pion) ? std::pair(kYellow, kNavy) : std::pair(kNavy, kYellow);
    // The bevel's outline closes with a diagonal across the face, so the box must be painted after
    // it; the box also covers the previous letter before the new one is printed.
    picPlateau.fillPolygon({{face.left, face.top},
                            {dos.left, dos.top},
                            {dos.right(), dos.top},
                            {dos.right(), dos.bottom()},
                            {face.right(), face.bottom()}},
                           dessous);
    picPlateau.fillBox(face, dessus);
    const Text lettre(1, jeu_.Lettre(pion));
    // Half the text's width is taken off the centre, which keeps narrow and wide letters centred
    // alike.
    picPlateau.print({face.centre().x - textWidth(lettre, picPlateau.font()) / 2, face.top + 45},
                     lettre, dessous);
  }

  règles::Revers jeu_{bloc.Mot(), suite.hasard};
  const int n_ = length(bloc.Mot());

  Label lblConsigne1{
      fraPlateau,
      Consigne(u"Chaque pion a deux faces : une face jaune et une face bleue.\n"
               u"Un pion porte donc deux lettres, mais une seule est bonne. A toi de retrouver\n"
               u"la bonne face de chaque pion pour trouver le mot demandé.",
               sansBold(12), 1080)};
  Label lblConsigne2{fraPlateau,
                     Panneau({0, 1080, kLargeur, 360},
                             u"( Clique sur un pion pour le retourner. Quand tu auras construit le "
                             u"mot, clique sur < LE MOT EST CONSTRUIT >.)",
                             sansBold(8.25), kCyan, kNavy)};
  Frame fraDéfin{fraPlateau, Cadre({0, 1485, kLargeur, 750}, u" Définition du mot à trouver :")};
  Label lblDéfin{fraDéfin, Panneau({120, 315, 9360, 390}, bloc.gDefinition)};
  PictureBox picPlateau{fraPlateau,
                        {.at = {0, 2280, kLargeur, 1335}, .font = sansBold(18), .back = kGrey}};
  Button cmdMotTrouvé{fraPlateau, Bouton({2700, 4320, 4200, 900}, u"LE  MOT  EST  CONSTRUIT.")};
};

}  // namespace zivu
