/*
 * Lays out the menu of exercises, the list of levels and the ways to earlier results and back. The
 * levels stay hidden until RemplitNiveaux has some to show.
 */
#pragma once

#include "bifalote/forms/feuille.h"

namespace bifalote {

/// The choice of an exercise and of its level.
class ChoixExer : public Feuille {
 public:
  explicit ChoixExer(Programme& programme);

 private:
  // Goes straight on to Commence when the exercise has no levels.
  void RemplitNiveaux();
  void Commence();

  Frame fraChoixEx{*this,
                   {.at = {0, 200, 9495, 6800}, .text = u" ", .back = kBleuPâle, .border = false}};
  Label lblChoixEx{fraChoixEx,
                   {.at = {600, 160, 8400, 1200},
                    .text = u"\n\nClique 2 fois sur celui que tu veux faire.",
                    .font = sansBold(9.75),
                    .back = kCyan,
                    .align = Align::Centre,
                    .border = true}};
  ListBox lstChoixEx{
      fraChoixEx, {.at = {600, 1540, 8400, 2720}, .back = kCyan}, {.rowHeight = 380}};
  ListBox lstChoixNiv{fraChoixEx,
                      {.at = {3000, 4440, 3600, 1440}, .back = kCyan, .visible = false},
                      {.rowHeight = 275}};
  // Whether there are results to look at is settled once, when the form is built: a progression
  // still equal to kProgressionVide leaves the button hidden.
  Button cmdRésultPréc{fraChoixEx,
                       {.at = {600, 6100, 4200, 600},
                        .text = u"Résultats des exercices précédents",
                        .font = sansBold(9.75),
                        .visible = suite.gProgression != kProgressionVide}};
  Button cmdRetour{fraChoixEx,
                   {.at = {6900, 6100, 2100, 600}, .text = u"R E T O U R", .font = sansBold(9.75)}};
};

}  // namespace bifalote
