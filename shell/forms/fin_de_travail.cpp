/*
 * Lays out three buttons in the end-of-work frame and ties them to closing the form or to
 * `Quitte`.
 */
#include "shell/forms/fin_de_travail.h"

namespace shell {
namespace {

Look Bouton(Rect cadre, int rang, Text texte) {
  constexpr int kMarge = 120, kTitre = 360;
  const Rect tout{kMarge, kTitre, cadre.width - kMarge, cadre.height - kTitre};
  // For a frame 9000 by 2000, 9000 exceeds 6000, so the buttons stand side by side. The step is
  // (9000 - 120) / 3 = 2960 and each button is 2840 wide, which leaves a gap of 120 after each
  // one.
  const bool côteÀCôte = cadre.width > 3 * cadre.height;
  const Size pas{côteÀCôte ? tout.width / 3 : tout.width,
                 côteÀCôte ? tout.height : tout.height / 3};
  const Rect premier{tout.left, tout.top, pas.width - kMarge, pas.height - kMarge};
  return {
      .at = côteÀCôte ? premier.moved(rang * pas.width, 0) : premier.moved(0, rang * pas.height),
      .text = std::move(texte),
      .font = sansBold(9.75)};
}

}  // namespace

FinDeTravail::FinDeTravail(FeuilleCommune& feuille, Rect place, Color fond)
    : fraFinTrav(
          feuille,
          {.at = place, .text = u"Que souhaites-tu faire ?", .font = sansBold(9.75), .back = fond}),
      cmdAutrTxt(fraFinTrav, Bouton(place, 0, u"Continuer " + feuille.suite.CodeProgramme)),
      cmdAutrEx(fraFinTrav,
                Bouton(place, 1, u"Un  exercice autre que " + feuille.suite.CodeProgramme)),
      cmdStop(fraFinTrav, Bouton(place, 2, u"Arrêter et laisser la place à un autre.")) {
  using enum FeuilleCommune::Sortie;
  // The handlers hold a reference to the form, so it must outlive these buttons.
  cmdAutrTxt.onClick = [&feuille] { feuille.unload(); };
  cmdAutrEx.onClick = [&feuille] { return feuille.Quitte(AutreExercice); };
  cmdStop.onClick = [&feuille] { return feuille.Quitte(Lanceur); };
}

}  // namespace shell
