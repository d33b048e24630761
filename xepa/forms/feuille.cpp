/*
 * Lays out a form as rows of text on a grid of character cells, and shows as many rows as it is
 * given lines.
 */
#include "xepa/forms/feuille.h"

#include "xepa/rules/texte.h"

namespace xepa {

Feuille::Feuille(Programme& programme, const Text& titre)
    : AvecEtat(programme,
               {.caption = titre, .font = kPoliceTexte, .fore = kYellow, .back = kDarkGreen}) {
  for (int rang = 0; rang < kRangées; ++rang) {
    // Each label ends at the corner where the next row starts, so rows touch without overlapping.
    lblAff.emplace_back(*this,
                        Look{.at = Rect::between(Coin({0, rang}), Coin({kColonnes, rang + 1})),
                             .font = kPoliceTexte,
                             .fore = kYellow,
                             .visible = false});
  }
}

Point Feuille::Coin(Point cellule) {
  constexpr int kMargeDuHaut = 90;
  const Size taille = cellOf(kPoliceTexte);
  return {cellule.x * taille.width, kMargeDuHaut + cellule.y * taille.height};
}

void Feuille::AfficheRangées(const std::vector<Text>& rangées) {
  for (size_t rang = 0; rang < lblAff.size(); ++rang) {
    // Rows without a line are hidden and keep their old text; an empty list hides them all, and
    // lines beyond the last row are not shown.
    lblAff[rang].setVisible(rang < rangées.size());
    if (rang < rangées.size()) lblAff[rang].setText(rangées[rang]);
  }
}

}  // namespace xepa
