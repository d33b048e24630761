/*
 * Ends an exercise by turning its séance into a Bilan, showing the text, then putting the new
 * level and the record into the pupil's progression line. état.séance must be set before load
 * runs, since it is dereferenced at once.
 */
#include "kela/forms/resultats.h"

#include "kela/rules/bilan.h"
#include "kela/rules/progression.h"

namespace kela {

Résultats::Résultats(Programme& programme)
    : Feuille(programme, {.caption = u"KELA - 11 - Résultats"}) {
  fin_.cmdAutrTxt.onClick = [this] {
    unload();
    Affiche(kEcranChoix);
  };
}

Task Résultats::load() {
  const Séance& séance = *état.séance;
  const Bilan bilan{séance.gExercice(), séance.gNiveau(), séance.compteurs, état.gRaisonFin};
  lblRappelExer.setText(u"\n" + état.theme.titre + u"  ----  " + état.gNomExercice);
  lblAffRésult.setText(bilan.Texte());

  Progression progression(suite.gProgression);
  // NouveauNiveau gives back the current level when the pupil does not move up, so it can be
  // written in both cases.
  progression.EcritNiveau(bilan.gExercice, bilan.NouveauNiveau());
  const bool ajouté =
      progression.AjouteEnregistrement(état.gTheme, bilan.gExercice, bilan.compteurs);
  // The line goes back to suite before SauveProgression is called.
  suite.gProgression = progression.ligne();
  if (ajouté) {
    co_await SauveProgression();
  } else {
    co_await message(u"Impossible d'enregistrer plus d'exercices.", u"ENREGISTREMENT IMPOSSIBLE");
  }
}

}  // namespace kela
