#pragma once

#include "shell/forms/feuille.h"
#include "wumo/rules/globales.h"

namespace wumo {

using Feuille = AvecEtat<Globales>;

inline constexpr ModeEcran kEcranAccueil = 0, kEcranPrésentation = 1, kEcranRésultats = 9;

/// The wall is screen 2, and the rooms follow it.
constexpr ModeEcran EcranDeLEtape(int numéro) {
  return numéro + 1;
}

inline constexpr Color kParchemin = rgb(0xFFF4D6);
inline constexpr Color kEncre = rgb(0x7A2E0E);
inline constexpr TextView kTitreDuJeu = u"LE DIAMANT\nDU CHÂTEAU";

/// Where the tower and the rooms are painted, which the stones' places count on: the right of the
/// screen, to its very edge, at the pictures' own size.
inline constexpr Rect kPlaceDuDécor = Rect::between({4680, 0}, {kDesignScreen.width, 6615});

/// Paints the tower or a room on the right half of a form, above a dark band.
inline void PeintDécor(FeuilleCommune& feuille, TextView image) {
  const Suite& suite = feuille.suite;
  const Rect bande = Rect::between({kPlaceDuDécor.left, kPlaceDuDécor.bottom()},
                                   {kDesignScreen.width, kDesignScreen.height});
  feuille.paint(Picture::load(suite.dossier, image), suite.ALEchelle(kPlaceDuDécor));
  feuille.fillBox(suite.ALEchelle(bande), rgb(0x3B2A1E));
}

}  // namespace wumo
