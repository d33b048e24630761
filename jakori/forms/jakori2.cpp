/*
 * Leads the pupil from an operation to one of its kinds, then to the puzzle. Choosing a row of the
 * list hides the first screen and fills the second with a drawing and a button per kind. The
 * button carries its kind along and hands it to the work form.
 */
#include "jakori/forms/jakori2.h"

#include "jakori/forms/travail.h"

namespace jakori {
namespace {

/// Four kinds on the first row, and three taller ones on the second.
Rect PlaceDuDessin(int niveau) {
  // Kind 3 starts at 240 + 2 * (1935 + 400) = 4910. Kind 6 is second in the lower row, at 240 +
  // 1000 + 2535 = 3775.
  constexpr Rect kPremier{240, 480, 1935, 1695};
  if (niveau <= 4) return kPremier.moved((niveau - 1) * (kPremier.width + 400), 0);
  return {kPremier.left + 1000 + (niveau - 5) * (kPremier.width + 600), kPremier.bottom() + 1000,
          kPremier.width, kPremier.height + 500};
}

}  // namespace

jakori2::jakori2(Programme& programme)
    : Feuille(programme, {.caption = u"Jakori - 2 - Choix de l'opération", .back = kFond}) {
  lstChoixOp.setSpokenName(u"Opérations");
  lstChoixOp.setRows({u" ADDITION ", u" SOUSTRACTION", u" MULTIPLICATION", u" DIVISION "});
  // The rank of the row is cast to the operation, so the rows above must keep the order of the
  // enum.
  lstChoixOp.onChoose = [this](int rang) { AfficheSortes(static_cast<Opération>(rang)); };
  lstChoixOp.setFocus();
  cmdRetour.onClick = [this] { unload(); };
}

void jakori2::AfficheSortes(Opération opération) {
  // Hiding the list also prevents a second choice, which would add seven more kinds to deques that
  // are not cleared.
  hideAll(fraChoixOp, lblRègleJeu);
  const Text nom = Sorte{opération}.Nom();
  // The operation that starts with a vowel needs the elided form: d'ADDITION, but de DIVISION.
  const Text de = opération == Opération::Addition ? u"d'" : u"de ";
  fraMult.setText(u"Clique sur le numéro de la sorte " + de + nom + u" que tu veux faire.");
  for (int niveau = 1; niveau <= kNbNiveaux; ++niveau) AjouteSorte({opération, niveau});
  fraMult.show();
  cmdMult.front().setFocus();
}

void jakori2::AjouteSorte(Sorte sorte) {
  const Rect dessin = PlaceDuDessin(sorte.gNiveau);
  const Text étoiles = sorte.Dessin();
  // The long additions close up their lines to fit.
  const int nbLignes = static_cast<int>(splitLines(étoiles).size());
  // On the first row, 5 lines would get 1695 / 5 = 339, cut to 330, while 6 lines get 282.
  const int interligne = std::min(330, dessin.height / nbLignes);
  lblMult.emplace_back(fraMult, Look{.at = suite.ALEchelle(dessin),
                                     .text = étoiles,
                                     .font = courierBold(14.25).withCell({166, interligne}),
                                     .fore = kYellow,
                                     .back = bgr(0x000080),
                                     .border = true});

  const Record& record = état.records[sorte];
  const Text mention =
      record.Existe() ? u" (record:" + Str(record.coups) + u")" : u" (pas de record)";
  cmdMult.emplace_back(
      fraMult, Look{.at = suite.ALEchelle({dessin.left, dessin.bottom(), dessin.width, 495}),
                    .text = u"No " + Str(sorte.gNiveau) + mention,
                    .font = sansBold(8.25)});
  // The kind is captured by value because the click comes long after this call has ended.
  cmdMult.back().onClick = [this, sorte] { PasseA<travail>(sorte); };
}

}  // namespace jakori
