/*
 * Lets the pupil pick a theme, or resume the one under way, and goes on to zivu3. Both paths pass
 * through Charge, which puts the theme in the shared séance, then set gPoints: to the saved points
 * on resuming, to 0 on a fresh start.
 */
#include "zivu/forms/zivu2.h"

#include "zivu/forms/zivu3.h"

namespace zivu {

zivu2::zivu2(Programme& programme)
    : Feuille(programme, {.caption = u" Zivu - 2 - Choix du thème", .back = kFond}) {
  lblRègleJeu.setText(
      u"Chaque thème te proposera une vingtaine de petits jeux\n"
      u"dont la solution sera un mot.\n\n"
      u"N'hésite pas à utiliser le lexique qui te sera d'une aide\n"
      u"précieuse. L'image aussi, parfois, pourra t'aider.\n\n"
      u"Si tu n'as pas le temps de finir le thème, tu pourras\n"
      u"enregistrer ce que tu as fait, et reprendre ce thème plus tard là où tu l'auras laissé.\n\n"
      u"Amuse-toi bien.");
  lstChoixTh.setSpokenName(u"Thèmes");
  lstChoixTh.setRows(état.catalogue.gTitresThemes);
  lstChoixTh.onChoose = [this](int ligne) { return ChoisitTheme(ligne); };
  cmdRègle.onClick = [this] { lblRègleJeu.show(); };
  cmdRetour.onClick = [this] { unload(); };
}

Task zivu2::activate() {
  // A handler of its own, so that the list comes up even if the theme under way cannot be read.
  start(MontreLaListe());
  if (const auto commencé = Avancement().ThèmeCommencé()) co_await ProposeDeContinuer(*commencé);
}

Task zivu2::MontreLaListe() {
  showAll(lblChoixTh, lstChoixTh);
  lstChoixTh.setFocus();
  co_return;
}

Task zivu2::ProposeDeContinuer(int thème) {
  const Text titre = u"Tu as déjà commencé " + état.catalogue.gTitresThemes[thème];
  const bool oui = co_await confirm(u"Veux-tu continuer ce thème ?", titre);
  if (oui) {
    Charge(thème);
    état.gPoints = Avancement().Points();
    PasseA<zivu3>();
  } else {
    // Refusing gives the theme up and saves that at once; the form stays open for another choice.
    Avancement().Renonce(thème);
    co_await SauveProgression();
  }
}

Task zivu2::ChoisitTheme(int thème) {
  // Loaded before any question or progress change, so a theme that cannot be read is not marked as
  // begun.
  Charge(thème);
  if (Avancement().ThèmeFait(thème)) {
    const bool oui = co_await confirm(u"Veux-tu refaire ce thème ?", u"THEME DEJA FAIT");
    if (!oui) co_return;
  }
  état.gPoints = 0;
  Avancement().Commence(thème, Thème().gNbJeux());
  co_await SauveProgression();
  PasseA<zivu3>();
}

void zivu2::Charge(int thème) {
  Theme lu = Theme::ChargeTheme(suite.dossier, état.catalogue.gFichiersThemes[thème]);
  // The result is dropped: the call is there to fail before séance and gTheme are touched. It must
  // also precede the move of lu, whose image name it reads.
  Picture::load(suite.dossier, lu.gImageTheme);
  état.séance = Séance(std::move(lu));
  état.gTheme = thème;
}

}  // namespace zivu
