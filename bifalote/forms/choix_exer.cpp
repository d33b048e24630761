/*
 * Leads from the choice of an exercise to its screen, filling état on the way. Choosing an
 * exercise opens its list of levels, and choosing a level starts it; an exercise without levels
 * starts at once.
 */
#include "bifalote/forms/choix_exer.h"

#include "bifalote/forms/tous_result.h"

namespace bifalote {

ChoixExer::ChoixExer(Programme& programme)
    : Feuille(programme, {.caption = u" BIFALOTE - Choix de l'exercice et du niveau de difficulté",
                          .back = kBleuPâle}) {
  lstChoixEx.setSpokenName(u"Exercices");
  lstChoixEx.setRows(Lignes(kExercices, &FicheExercice::texte));
  lstChoixEx.setFocus();
  lstChoixEx.onChoose = [this](int ligne) {
    // The row is taken as the enum's value, so kExercices must keep the order of Exercice.
    état.Choisit(static_cast<Exercice>(ligne));
    RemplitNiveaux();
  };

  lstChoixNiv.setSpokenName(u"Niveaux");
  lstChoixNiv.onChoose = [this](int ligne) {
    // Levels count from 1, their texts from 0: row 2 is level 3.
    état.gNiveau = ligne + 1;
    état.gTexteNiveau = FicheDe(état.gExercice).niveaux[ligne];
    Commence();
  };

  cmdRésultPréc.onClick = [this] { PasseA<TousRésult>(); };
  cmdRetour.onClick = [this] { unload(); };
}

void ChoixExer::RemplitNiveaux() {
  const auto niveaux = FicheDe(état.gExercice).niveaux;
  if (niveaux.empty()) return Commence();
  lstChoixNiv.setRows(Lignes(niveaux));
  lstChoixNiv.show();
  lstChoixNiv.setFocus();
}

void ChoixExer::Commence() {
  unload();
  Affiche(EcranDe(état.gExercice));
}

}  // namespace bifalote
