/*
 * Draws the word to find as horizontal strokes, one per letter, whose length is 300 times the
 * letter's `Rang`, beside a column of boxes set up through `PoseLesCases`. The strokes are drawn
 * once, on construction; after that `Colore` marks the box that is chosen.
 */
#pragma once

#include "zivu/forms/jeux/jeu_de_cases.h"

namespace zivu {

/// Each letter is a segment, as long as the letter is far in the alphabet.
class segments : public JeuDeCases {
 public:
  explicit segments(Programme& programme) : JeuDeCases(programme, u"Segments") {
    HauteurExplic(1380);
    PoseLesCases(fraQuestion, Lettre({480, 360, 600, kPas}, timesBold(18), kYellow, kBlue));
    picSegments.setPenWidth(3);
    for (int i = 0; i < n_; ++i) {
      // The boxes and the picture both start at 360 in the frame and advance by `kPas`, so 240
      // puts a stroke near the middle of its row: 240, then 735, then 1230.
      const int y = 240 + kPas * i;
      picSegments.drawLine({0, y}, {300 * Rang(jeu.Mot()[i]), y}, kBlack);
    }
  }

 private:
  static constexpr int kPas = 495;

  void Colore(int quittée, int choisie) override {
    Peint(quittée, kYellow);
    Peint(choisie, kNavy, kWhite);
  }

  const int n_ = length(bloc.Mot());
  // Bottom of the question frame, capped to leave room for the label below: 8 letters give 5490,
  // while 9 would give 5985 and are held at 5865.
  const int bas_ = std::min(1530 + kPas * n_, 5865);

  Label lblConsigne1{
      fraPlateau,
      Consigne(u"Les lettres du mot à trouver sont représentées par des segments. Plus le segment\n"
               u" est long, et plus la lettre est proche de la fin de l'alphabet.\n"
               u" Exemple : le A est représenté par un trait très court, le Z par un trait très "
               u"long.",
               sansBold(11), 990)};
  Frame fraQuestion{
      fraPlateau, Cadre({0, 1050, kLargeur, bas_ - 1050}, u"Mot à  trouver : " + bloc.gDefinition)};
  PictureBox picSegments{fraQuestion, {.at = {1200, 360, 7920, (kPas * n_)}, .back = kCyan}};
  Label lblDéfin{fraPlateau,
                 Panneau({0, bas_ + 45, kLargeur, std::min(720, kHauteurPlateau - bas_ - 45)},
                         u"Clique sur une case jaune et quand elle est devenue bleue, tape au "
                         u"clavier, la lettre que tu penses avoir trouvée.",
                         sansBold(12), kGreen)};
};

}  // namespace zivu
