/*
 * Draws a row of four titled counters in a frame and refills them from a Partie. The counters do
 * not follow the Partie by themselves, so Affiche() must be called after each change.
 */
#include "fyno/forms/tableau_score.h"

namespace fyno {
namespace {

constexpr int kPas = 720, kMarge = 30;

// Rank 2, for example, starts at 30 + 2 * 720 = 1470 before the inset that separates neighbours.
Look Compteur(int rang, Color encre = kBlack) {
  return {.at = Rect{kMarge + rang * kPas, 420, kPas, 480}.inset(15, 0),
          .font = sansBold(9.75),
          .fore = encre,
          .back = kWhite,
          .align = Align::Middle,
          .border = true};
}

}  // namespace

TableauScore::TableauScore(Form& feuille, Point coin)
    : fraScore(feuille,
               {.at = {coin.x, coin.y, 4 * kPas + 2 * kMarge, 990}, .back = rgb(0x484848)}),
      lblScore(fraScore, Compteur(0, bgr(0xC00000))),
      lblAchats(fraScore, Compteur(1)),
      lblValTxt(fraScore, Compteur(2)),
      lblTemps(fraScore, Compteur(3)) {
  int gauche = kMarge;
  // The titles must keep the order of the ranks given to the counters above.
  for (const char16_t* titre : {u"SCORE", u"ACHAT", u"Val.texte", u"TEMPS"}) {
    lblTitresScore.emplace_back(fraScore, Look{.at = {gauche, 120, kPas, 240},
                                               .text = titre,
                                               .font = sansBold(8.25),
                                               .fore = kCyan,
                                               .align = Align::Middle});
    gauche += kPas;
  }
}

void TableauScore::Affiche(const Partie& partie) {
  lblScore.setText(Chiffres(partie.progression().gScore()));
  lblAchats.setText(Chiffres(partie.gAchats()));
  lblValTxt.setText(Chiffres(partie.histoire().gValTexte));
  // Tests whether there is a limit, not its value: a clock that has run down to 0 still shows a
  // number.
  lblTemps.setText(partie.gTemps() ? Chiffres(*partie.gTemps()) : u"illimité");
}

}  // namespace fyno
