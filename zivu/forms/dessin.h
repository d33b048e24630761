/*
 * One form holds the controls of both roles. Those of the question start hidden, and the
 * constructor either leaves them so or has `PoseLaQuestion` reveal them and give the return button
 * its second use.
 */
#pragma once

#include "zivu/forms/pieces.h"
#include "zivu/rules/jeux/question_image.h"

namespace zivu {

/// The theme's picture: to look at during a game, or to answer a question on after it.
class Dessin : public Feuille {
 public:
  enum class Rôle { Détour, Question };

  Dessin(Programme& programme, Rôle rôle);

 private:
  Task load() override;
  void PoseLaQuestion(règles::QuestionImage question);
  void DonneLIndice(int réponse);
  Task Juge(Coup coup, Choix choix, Duration refus);

  // Declared before the controls that take it as parent, just as `txtRép` precedes the button that
  // refers to it.
  Frame fraDessin{*this, {.at = {0, 0, kLargeur, 7200}, .border = false}};
  PictureBox picDessin{fraDessin, {.at = {0, 0, 9615, 6260}}};
  Eclair lblOui{picDessin, Bordé(Panneau({2550, 2220, 4500, 1800}, {}, timesBold(72), kGreen))};
  Label lblQFin{fraDessin, Caché(Bordé(Panneau({45, 6300, 4455, 855}, {}, sansBold(9.75))))};
  BoîteANombre txtRép{fraDessin, Caché(Panneau({4560, 6300, 780, 855}, {}, sansBold(18)))};
  BoutonPayant cmdRetDessin{fraDessin, txtRép, Bouton({5400, 6300, 1605, 855}, u"RETOUR")};
  Score lblScore{fraDessin, {7065, 6300, 2490, 855}, état};
  DernierRefus refus_;
};

}  // namespace zivu
