/*
 * Starts the game at level 1 when that is all the player has reached, and otherwise lets the
 * player pick from the levels up to that point.
 */
#include "wumo/forms/wumo2.h"

#include "wumo/forms/regle.h"

namespace wumo {

wumo2::wumo2(Programme& programme)
    : Feuille(programme,
              {.caption = u"Wumo- 2 - Présentation", .back = kParchemin, .closeBox = false}) {
  if (état.joueur.gNiveauAtteint > 1) ProposeNiveaux(état.joueur.gNiveauAtteint);
  cmdJeu.onClick = [this] { Joue(1); };
  cmdRègle.onClick = [this] { PasseA<Règle>(); };
  cmdRetour.onClick = [this] { unload(); };
}

Task wumo2::load() {
  PeintDécor(*this, kImageTour);
  co_return;
}

void wumo2::ProposeNiveaux(int atteint) {
  cmdJeu.hide();
  lblChoixNiv.setText(u"Tu as atteint le niveau " + Str(atteint) +
                      u".\n\nMais tu peux jouer à un niveau inférieur.\n"
                      u"Clique 2 fois sur ton choix.");
  for (int niveau = 1; niveau <= atteint; ++niveau) lstChoixNiv.add(u"      Niveau " + Str(niveau));
  lstChoixNiv.resize({lstChoixNiv.at().width, lstChoixNiv.heightFor(atteint)});
  lstChoixNiv.setSpokenName(u"Niveaux");
  // Ranks count from 0 and levels from 1, so the first row starts level 1.
  lstChoixNiv.onChoose = [this](int rang) { Joue(rang + 1); };
  lstChoixNiv.show();
  lstChoixNiv.setFocus();
}

// The level is stored before the screen changes, because wumo3 copies it while being built.
void wumo2::Joue(int niveau) {
  état.gNiveauChoisi = niveau;
  unload();
  Affiche(EcranDeLEtape(1));
}

}  // namespace wumo
