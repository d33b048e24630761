/*
 * Declares the list form, whose wording and behaviour depend on état.gModeEnseignant, so that flag
 * must be set before the form is built.
 */
#pragma once

#include "silda/forms/feuille.h"
#include "silda/rules/liste.h"

namespace silda {

/// The list of exercises, for the pupil or for the editor.
class silda2 : public Feuille {
 public:
  explicit silda2(Programme& programme);

 private:
  Task load() override;
  Task Choisit(int rang);
  Async<bool> ChargeExercice(int rang);

  static constexpr int kColonnesListe = 3;

  // Filled by load in the order of the list box, so a chosen rank is also an index into its fiches
  // and into the pupil's progression.
  Liste liste;

  Label lblChoixEx{
      *this,
      {.at = {120, 240, 9360, 1020},
       .text = état.gModeEnseignant ? u"\nCliquez 2 fois sur l'exercice à ouvrir."
                                    : u"\nClique 2 fois sur l'exercice que tu veux faire.",
       .font = sansBold(13.5),
       .fore = kNavy,
       .back = bgr(0x00FFFF),
       .align = Align::Centre}};
  ListBox lstExer{*this,
                  {.at = {120, 1500, 9360, 5100}, .font = sans(9)},
                  {.columns = kColonnesListe, .rowHeight = 240}};
};

}  // namespace silda
