/*
 * Holds what one stage needs: its description, the rules that judge the answers, and the controls
 * that show them. Fields are initialised in the order written, and that order matters: ascension_
 * uses étape_ and the level, and the controls below read what stands above them. The labels in
 * txtPierres follow the order of ascension_'s stones, so one rank serves for both.
 */
#pragma once

#include "wumo/forms/feuille.h"
#include "wumo/rules/ascension.h"

namespace wumo {

/// A stage, the wall or a room: the one that the next-screen number names.
class wumo3 : public Feuille {
 public:
  explicit wumo3(Programme& programme);

 private:
  Task load() override;
  void Commence();
  void PierreSuivante();
  Task VerifieOperation(int rang);
  void AffichePoints();
  Task Sanctionne();
  Task ChutePierre();
  Task Assomme();
  Task Abandonne();
  void Franchit();
  void Termine(RaisonFin raison);
  void VaA(ModeEcran écranSuivant);

  // Valid only after Commence has made the labels, and while a stone remains to be reached.
  Label& PierreCourante() { return txtPierres[ascension_.PierreCourante()]; }

  // Screen 2 minus 1 gives stage 1; gEcranSuivant must already name this stage when the form is
  // built.
  const Etape& étape_ = Etape::Numéro(suite.gEcranSuivant - EcranDeLEtape(0));
  const int gNiveauJoue = état.gNiveauChoisi;
  Ascension ascension_{étape_, gNiveauJoue, suite.hasard};

  Label lblEtape{*this,
                 {.at = {240, 90, 4200, 480},
                  .text = Text(étape_.titre),
                  .font = timesBold(18),
                  .fore = kEncre,
                  .align = Align::Middle}};
  Label lblConsignes{*this,
                     {.at = {180, 570, 4320, 2010},
                      .text = Text(étape_.présentation),
                      .font = sansBold(9.75),
                      .align = Align::Middle}};
  Button cmdSuite{
      *this,
      {.at = {600, 3360, 3480, 1080}, .text = u"Pour jouer, clique ici.", .font = sansBold(12)}};
  // Takes the place of cmdSuite once play begins. Twelve rows of 300 make 3600, which fits in
  // 3720.
  ListBox lstOp{*this,
                {.at = {600, 2670, 3480, 3720},
                 .font = sansBold(12),
                 .back = bgr(0xFFFF00),
                 .visible = false},
                {.rowHeight = 300}};
  Button cmdAbandon{*this,
                    {.at = {1380, 6540, 1920, 510}, .text = u"ABANDON", .font = sansBold(9.75)}};
  Label lblScore{*this,
                 {.at = {4680, 6615, 4920, 585},
                  .font = sansBold(13.5),
                  .fore = kYellow,
                  .align = Align::Middle}};
  std::deque<Label> txtPierres;
  PictureBox picPierre{*this, {.at = {0, 0, 375, 375}, .back = bgr(0x000040), .visible = false}};

  Timer Minuterie1{*this, ascension_.gDelai()};
  // Declared last, so it is destroyed before the timer and the picture that the fall uses.
  Job chute_{*this};
};

}  // namespace wumo
