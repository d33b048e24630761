/*
 * Declares the form on which a pupil works through one problem, in two panes of the same class,
 * Volet. The work starts in phase Données, and calculs stays empty until the calculations are set
 * up. What the calculations need on screen is added to fraEtap and starts hidden, so that pane
 * serves for more than its list.
 */
#pragma once

#include "davo/forms/volet.h"
#include "davo/rules/calculs.h"
#include "davo/rules/choix.h"

namespace davo {

/// The pupil's work on one problem: its data, its steps, then its calculations.
class davo4 : public Feuille {
 public:
  explicit davo4(Programme& programme);

 private:
  enum class Phase { Données, Etapes, Relecture, Calculs };

  void JugeDonnee(std::optional<int> ligne);
  Task ValideDonnées();

  void PrepareEtapes();
  void JugeEtape(int ligne);
  Task ValideEtapes();
  void MontreLesEtapesDansLOrdre();
  void ListeLesEtapes(int gauche, int déjàFaites);

  void CommenceLesCalculs();
  void PrepareCalcul();
  Task VerifieCalcul();
  void MontreLesCalculsFaits();
  Task Termine();
  void AideOpération();
  void MontreLeTableau();

  const Text& TexteDeLEtape(int rang) const;

  // A copy, so a later change to état.problème does not reach this form. Members are built in the
  // order written: tirage, données and étapes start from problème, which must stay ahead of them.
  const Probleme problème = état.problème;
  const Tirage tirage = problème.Tire(suite.hasard);
  Phase phase = Phase::Données;
  ChoixDesDonnées données{problème};
  ChoixDesEtapes étapes{problème};
  std::optional<Calculs> calculs;

  Volet fraChD;
  Volet fraEtap;
  // References to controls that fraEtap owns, not new controls. lblCalculsFaits reads its font
  // through lstEtapEtap while it is built, so fraEtap must come before them.
  ListBox& lstEtapEtap = fraEtap.lstChoix;
  PictureBox& picEtap = fraEtap.picAide;
  Label lblCalculsFaits{fraEtap,
                        {.font = lstEtapEtap.font(),
                         .fore = kBlue,
                         .back = kWhite,
                         .align = Align::MiddleLeft,
                         .border = true,
                         .visible = false}};
  TextBox txtCalcul{
      fraEtap, {.font = sansBold(11), .back = kGreen, .visible = false}, {.maxLength = 60}};
  Button cmdAidOp{fraEtap,
                  {.at = {2640, 6000, 1695, 615},
                   .text = u"Aide pour l'opération",
                   .font = sansBold(9.75),
                   .visible = false}};
  Button cmdVoirTabConv{fraEtap,
                        {.at = {5040, 6000, 1695, 615},
                         .text = u"   Voir le tableau de             conversion",
                         .font = sansBold(8.25),
                         .visible = false}};
};

}  // namespace davo
