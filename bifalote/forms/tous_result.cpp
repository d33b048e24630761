/*
 * Shows the pupil's past scores. Choosing a row of the list casts its number straight to an
 * Exercice, reads that exercise's records from the shared progression and fills the text box and
 * the label under it. The list is built from kExercices, so that table and the enum have to keep
 * the same order.
 */
#include "bifalote/forms/tous_result.h"

namespace bifalote {
namespace {

Text LigneDuTableau(const Resultat& résultat) {
  // Ends its own line, which is why the caller joins the lines with an empty separator.
  return u" Niveau " + Str(résultat.niveau) + u" : Coups réussis : " + Str(résultat.réussis) +
         u" \t Coups joués : " + Str(résultat.joués) + u"\t Pourcentage : " +
         Str(résultat.Pourcentage()) + u" %.\r\n";
}

}  // namespace

TousRésult::TousRésult(Programme& programme)
    : Feuille(programme, {.caption = u"Tous les résultats", .back = kBleuPâle}) {
  lstTousRésult.setSpokenName(u"Exercices");
  lstTousRésult.setRows(Lignes(kExercices, &FicheExercice::nomCourt));
  lstTousRésult.setFocus();
  lstTousRésult.onChoose = [this](int ligne) {
    AfficheResultatsExercice(static_cast<Exercice>(ligne));
  };
  txtTousRésult.setSpokenName(u"Résultats");
  cmdRetTousRésult.onClick = [this] { unload(); };
}

void TousRésult::AfficheResultatsExercice(Exercice exercice) {
  const std::vector<Resultat> résultats = ResultatsDe(suite.gProgression, exercice);
  txtTousRésult.show();
  // Set again on each choice, since the label may still be showing from the exercise chosen
  // before. The game never shows an appreciation.
  lblCommentaires.setVisible(!résultats.empty() && exercice != Exercice::Jeu);
  if (résultats.empty()) return txtTousRésult.setText(u"Tu n'as pas commencé cet exercice.");

  txtTousRésult.setText(join(Lignes(résultats, LigneDuTableau), u""));
  // back() relies on the return above, taken when there are no records.
  lblCommentaires.setText(u"Appréciation sur le dernier exercice fait :\n\n" +
                          Text(résultats.back().Appréciation()));
}

}  // namespace bifalote
