/*
 * Fills the list with the theme's words and shows the explanation of the selected one, whose row
 * number is also its index in `lexique`.
 */
#include "zivu/forms/lexiq.h"

#include <algorithm>

namespace zivu {

lexiq::lexiq(Programme& programme) : Feuille(programme, {.caption = u"LEXIQUE", .back = kBlack}) {
  lstLexique.setSpokenName(u"Mots du lexique");
  for (const Article& article : Thème().lexique) lstLexique.add(article.gMotLexique);
  lstLexique.onSelect = [this](int ligne) {
    const Text& explication = Thème().lexique[ligne].gExplication;
    lblLexique.setText(explication == u" Vide" ? Text() : explication);
  };
  cmdRetLexique.onClick = [this] { unload(); };
}

int lexiq::HauteurDeLigne() const {
  // Rounds up, and keeps at least one line so that an empty lexicon doesn't divide by zero: 40
  // words make 14 lines, each 308 high.
  const int nbLignes = std::max(1, (Thème().gNbLexique() + kColonnes - 1) / kColonnes);
  return std::clamp(4320 / nbLignes, 250, 480);
}

}  // namespace zivu
