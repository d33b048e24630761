/*
 * Lays out a form with two frames on the same spot, shown one at a time: names first, programs
 * after. The fixed controls are built here as members, while the constructor adds the program
 * buttons. Handlers work through classe, which reads and writes the files, and élève, which
 * remembers who was chosen.
 */
#pragma once

#include "kivodesk/rules/classe.h"
#include "shell/forms/feuille.h"

namespace kivodesk {

/// The launcher's one screen: first the pupil, then the program.
class Lanceur : public Form {
 public:
  Lanceur(Desktop& bureau, const Folder& dossier);

 private:
  Task load() override;
  Task close() override;
  Task ChangeDElève();
  Async<bool> ChargeLaClasse();
  void MontreElèves();
  void MontreProgrammes(const Text& nom);
  Task AjouteElève();
  Task Lance(Text programme);

  static constexpr Color kPanneau = rgb(0xF4F7FC);
  // Left, top, width, height: the bottom edge at 1020 + 5400 = 6420 leaves 120 above the buttons
  // at 6540.
  static constexpr Rect kPlace{360, 1020, 8880, 5400};

  Classe classe;
  // Set by MontreProgrammes and read by Lance; empty until a pupil is chosen.
  Text élève;

  Label lblTitre{*this,
                 {.at = {360, 150, 8880, 750},
                  .text = u"Logiciels Tassein",
                  .font = timesBold(30),
                  .fore = kYellow,
                  .align = Align::Middle}};

  Frame fraElèves{*this,
                  {.at = kPlace,
                   .text = u"Qui es-tu ? Clique sur ton nom.",
                   .font = sansBold(13.5),
                   .back = kPanneau}};
  ListBox lstElèves{fraElèves,
                    {.at = {180, 480, 8520, 3420}, .font = sans(12)},
                    {.columns = 3, .rowHeight = 330}};
  Button cmdCestMoi{fraElèves,
                    {.at = {3240, 3990, 2400, 510}, .text = u"C'est moi", .font = sansBold(12)}};
  Label lblNouveau{fraElèves,
                   {.at = {180, 4710, 3900, 480},
                    .text = u"Ton nom n'est pas là ? Ecris-le ici :",
                    .font = sans(11.25),
                    .align = Align::MiddleLeft}};
  TextBox txtNom{
      fraElèves, {.at = {4080, 4710, 3060, 480}, .font = sans(12)}, {.maxLength = kLongueurMaxNom}};
  Button cmdAjouter{fraElèves,
                    {.at = {7260, 4710, 1440, 480}, .text = u"Ajouter", .font = sansBold(11.25)}};

  Frame fraProgrammes{*this,
                      {.at = kPlace, .font = sansBold(13.5), .back = kPanneau, .visible = false}};
  // A deque, because adding at its end never moves the controls already there. Declared after
  // fraProgrammes, so these are destroyed before the frame that holds them.
  std::deque<Button> cmdProgramme;
  std::deque<Label> lblProgramme;

  Button cmdChanger{*this,
                    {.at = {360, 6540, 2700, 510},
                     .text = u"Changer d'élève",
                     .font = sansBold(11.25),
                     .visible = false}};
  Button cmdQuitter{*this,
                    {.at = {7440, 6540, 1800, 510}, .text = u"Quitter", .font = sansBold(11.25)}};
};

}  // namespace kivodesk
