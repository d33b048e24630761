/*
 * Shows the theme's picture and introduction, then, on the first press of cmdSuite, swaps them for
 * a coloured preview of the grid; the next press moves on to zivu4. Etape decides which of the two
 * a press does.
 */
#include "zivu/forms/zivu3.h"

#include "zivu/forms/zivu4.h"

namespace zivu {

zivu3::zivu3(Programme& programme)
    : Feuille(programme, {.caption = u"zivu - 3 - Présentation du thème", .back = kFond}) {
  lblPrésentation.setText(join(Thème().gLignesIntro, u""));
  cmdRetour.onClick = [this] { unload(); };
  cmdSuite.onClick = [this] {
    if (Etape == Vue::Présentation) {
      MontreLaGrille();
    } else {
      PasseA<zivu4>();
    }
  };
  cmdSuite.setFocus();
}

Task zivu3::load() {
  picImage.setPicture(Picture::load(suite.dossier, Thème().gImageTheme));
  co_return;
}

void zivu3::MontreLaGrille() {
  picImage.clear();
  // Borrows zivu4's rectangle so that the preview sits where the real grid will.
  picImage.place(zivu4::PlaceDeLaGrille(Thème()));
  for (const Case place : Thème().Cases()) {
    // A 720 box on a 750 pitch leaves a gap of 30 between cells.
    picImage.fillBox({750 * place.colonne, 750 * place.ligne, 720, 720},
                     QBColor(Thème().gGrilleCouleur[place.ligne][place.colonne]));
  }
  lblPrésentation.setFont(lblPrésentation.font().withSize(24));
  lblPrésentation.setText(Thème().gPresentation);
  lblExplique.setText(u"Voici la grille qui contiendra les " + Str(Thème().gNbJeux()) +
                      u" questions.");
  lblExplique.show();
  Etape = Vue::Aperçu;
}

}  // namespace zivu
