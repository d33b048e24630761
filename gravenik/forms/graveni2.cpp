/*
 * Builds the screen where a level is chosen: a greeting that depends on the level reached, the
 * rules, and a column of buttons. A click stores the chosen level in the shared state and passes
 * to Travail, which reads it from there.
 */
#include "gravenik/forms/graveni2.h"

#include "gravenik/forms/travail.h"

namespace gravenik {
namespace {

constexpr Rect kPremierBouton{720, 6480, 2655, 375};
constexpr int kEntreBoutons = 200;

constexpr TextView kRègle =
    u"\nR E G L E    D U    J E U\n\n"
    u"Tu es tout au fond des gravenikes, et tu dois regagner la sortie \n"
    u"en remontant 4 étages.\n\n"
    u"Pour chaque étage, il te sera proposé un type de calcul particulier.\n\n"
    u"Attention, en cas d'erreur, tu risques des ennuis...\n\n"
    u"Bon courage !";

Text Invitation(int niveauAtteint) {
  if (niveauAtteint == 1) {
    return u"\nTu vas jouer au niveau 1. Il y en a 10.\nClique sur < Niveau 1 >.";
  }
  return u"\nTu as atteint le niveau " + Str(niveauAtteint) +
         u".\nMais tu peux jouer à un niveau inférieur.\nClique sur ton choix.";
}

}  // namespace

graveni2::graveni2(Programme& programme)
    : Feuille(programme, {.caption = u"Gravenik - 2 - Choix du niveau", .back = kFondDuDonjon}) {
  lblChoixNiv.setText(Invitation(état.gNiveauAtteint));
  lblRègleJeu.setText(kRègle);

  for (int niveau = 1; niveau <= kNbNiveaux; ++niveau) {
    // The column grows upwards: level 1 is at 6480 and each next one 375 + 200 = 575 higher, which
    // puts level 10 at 1305. Levels above the one reached are shown but disabled.
    const Look bouton{
        .at = kPremierBouton.moved(0, (1 - niveau) * (kPremierBouton.height + kEntreBoutons)),
        .text = niveau == 1 ? u"Niveau  1" : u"Niveau  " + Str(niveau),
        .font = sansBold(12),
        .enabled = niveau <= état.gNiveauAtteint};
    cmdChoixNiv.emplace_back(*this, bouton).onClick = [this, niveau] {
      // Set before the change of form, because Travail picks its level from it while it is being
      // built.
      état.gNiveauChoisi = niveau;
      PasseA<Travail>();
    };
  }
  // The highest open level gets the keyboard. The index needs a level reached between 1 and
  // kNbNiveaux.
  cmdChoixNiv[état.gNiveauAtteint - 1].setFocus();
  cmdRetour.onClick = [this] { unload(); };
}

}  // namespace gravenik
