/*
 * Saves the player's progression when the results screen loads, and offers a way back to the
 * welcome screen once all forms are unloaded.
 */
#include "wumo/forms/resultats.h"

namespace wumo {

Résultats::Résultats(Programme& programme)
    : Feuille(programme, {.caption = u"WUMO - Résultats", .back = kParchemin}) {
  fin_.cmdAutrTxt.onClick = [this] {
    desktop().unloadAll();
    Affiche(kEcranAccueil);
  };
}

Task Résultats::load() {
  return SauveNiveauPoints();
}

Task Résultats::SauveNiveauPoints() {
  suite.gProgression = état.joueur.Progression();
  co_await SauveProgression();
}

}  // namespace wumo
