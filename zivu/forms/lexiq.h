#pragma once

#include "zivu/forms/pieces.h"

namespace zivu {

/// The theme's words, and the explanation of the one selected.
class lexiq : public Feuille {
 public:
  explicit lexiq(Programme& programme);

 private:
  static constexpr int kColonnes = 3;

  /// Spreads the words over the three columns.
  int HauteurDeLigne() const;

  Frame fraLexique{*this,
                   {.at = {0, 0, kLargeur, 7200},
                    .text = u"LEXIQUE - Clique  1 fois  sur  le  mot  dont  tu  veux  "
                            u"l'explication. (Tu peux aussi utiliser les flèches)",
                    .font = sansBold(8.25),
                    .back = kGreen}};
  ListBox lstLexique{fraLexique,
                     {.at = {240, 420, 9120, 4560}, .font = sansBold(9.75), .back = kCyan},
                     {.columns = kColonnes, .rowHeight = HauteurDeLigne()}};
  /// The explanation stands a little inside its box, whose edge its lines would otherwise touch.
  Frame fraExplication{fraLexique,
                       {.at = {240, 5100, 9120, 1200}, .back = kVertClair, .border = true}};
  Label lblLexique{fraExplication,
                   {.at = {60, 45, 9000, 1110}, .font = courierBold(9.75), .align = Align::Middle}};
  Button cmdRetLexique{fraLexique, Bouton({3600, 6420, 2400, 630}, u"RETOUR")};
};

}  // namespace zivu
