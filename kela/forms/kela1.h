/*
 * Declares the welcome form, which adds the choice of a reading level and the teacher's menu to
 * the common one.
 */
#pragma once

#include "kela/forms/feuille.h"
#include "shell/forms/accueil.h"

namespace kela {

/// The welcome form, where a pupil who is new to kela says how well they read.
class kela1 : public AvecEtat<Globales, AccueilCommun> {
 public:
  explicit kela1(Programme& programme);

 private:
  Task Travaille() override;
  // Opens the series editor, with the flag that makes kela2 load a series without asking for an
  // exercise.
  Task ActionDuMaître() override;
  Task ChoisitNiveau(int rang);

  Menu mnuCréation{*this, u"&Création de séries de phrases..."};

  // Hidden until Travaille has looked for a progression, so a pupil who already has one isn't
  // asked for a level.
  Frame fraChoixNiv{*this,
                    {.at = {1920, 720, 5535, 1935},
                     .text = u"Choix de ton niveau de travail",
                     .font = sansBold(9.75),
                     .back = kCyan,
                     .visible = false}};
  Label lblChoixNiv{fraChoixNiv,
                    {.at = {120, 390, 5295, 300},
                     .text = u"Clique 2 fois sur le niveau que tu penses avoir en lecture.",
                     .align = Align::Centre}};
  ListBox lstChoixNiv{fraChoixNiv, {.at = {1560, 780, 2415, 990}}, {.rowHeight = 310}};
};

}  // namespace kela
