/*
 * Declares the closing form of a game, with a title, a comment and the shared end-of-work
 * controls.
 */
#pragma once

#include "gravenik/forms/feuille.h"
#include "shell/forms/fin_de_travail.h"

namespace gravenik {

/// What follows an escape or an abandon.
class Résultats : public Feuille {
 public:
  explicit Résultats(Programme& programme);

 private:
  // The result is worked out here and not in the constructor, because saving it has to be awaited.
  Task load() override;

  Label lblTitre{*this,
                 {.at = {600, 480, 8400, 1200},
                  .text = u"RESULTATS ",
                  .font = timesBold(36),
                  .back = kCyan,
                  .align = Align::Middle}};
  Label lblRésult{
      *this,
      {.at = {600, 2040, 8400, 2640}, .font = sansBold(12), .back = kCyan, .align = Align::Centre}};
  FinDeTravail fin{*this, {600, 5040, 8400, 1680}};
};

}  // namespace gravenik
