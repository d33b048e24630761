/*
 * Shows the score of an exercise and brings its ways out, the ABANDON button, closing the form or
 * a no to Continue, to the results through Termine.
 */
#include "bifalote/forms/feuille_exercice.h"

namespace bifalote {

FeuilleExercice::FeuilleExercice(Programme& programme, Text titre)
    : Feuille(programme, {.caption = std::move(titre)}) {
  cmdAbandon.onClick = [this] { Termine(); };
}

void FeuilleExercice::AfficheScore(TextView entête) {
  lblScore.setText(Text(entête) + u"Coups réussis : " + Str(état.gCoupsReussis) +
                   u"             Coups joués : " + Str(état.gCoupsJoues));
  lblScore.show();
}

Async<bool> FeuilleExercice::Continue(Text question, Text titre) {
  const bool oui = co_await confirm(question, titre);
  // Termine has already run when the caller gets false, so the caller must do nothing more.
  if (!oui) Termine();
  co_return oui;
}

void FeuilleExercice::Termine() {
  unload();
  Affiche(kEcranResultats);
}

Task FeuilleExercice::close() {
  Termine();
  co_return;
}

}  // namespace bifalote
