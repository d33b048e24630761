/*
 * Leads from a theme to a loaded series. A teacher's choice loads the series at once and closes
 * the form, and the editor then reads it from état. A pupil goes on to an exercise and confirms
 * it, after which the session is created and the exercise's screen opens.
 */
#include "kela/forms/kela2.h"

#include <algorithm>

#include "kela/rules/progression.h"

namespace kela {

kela2::kela2(Programme& programme)
    : Feuille(programme, {.caption = u"KELA - 2 - Choix de l'exercice"}) {
  lstTh.setSpokenName(u"Thèmes");
  lstEx.setSpokenName(u"Exercices");
  lstTh.onChoose = [this](int rang) { return ChoisitTheme(rang); };
  // The list of exercises belongs to the theme that was chosen, not to one merely selected since.
  lstTh.onSelect = [this](int rang) {
    if (rang != état.gTheme) fraChoixEx.hide();
  };
  lstEx.onChoose = [this](int rang) {
    // Row 0 is exercise 1, so the rows must follow the order of Exercice without a gap.
    return ConfirmeChoix(static_cast<Exercice>(rang + 1), lstEx.row(rang));
  };
  cmdRetour.onClick = [this] { unload(); };
}

Task kela2::load() {
  lblChoixTh.setText(état.gModeEnseignant
                         ? u"\n Quel thème souhaitez-vous charger?"
                         : u"\n Clique 2 fois sur le thème que tu veux faire."
                           u"\n (txt) veut dire que le thème est une petite histoire.");
  catalogue_ = LitCatalogue(suite.dossier);
  for (const Theme& theme : catalogue_) lstTh.add(theme.Libellé());
  // Eight themes give a height of 1920; from 21 on it stays at 5040.
  lstTh.resize({lstTh.at().width, 240 * std::min(lstTh.count(), 21)});
  lstTh.setFocus();
  co_return;
}

Task kela2::ChoisitTheme(int rang) {
  fraChoixEx.hide();
  état.gTheme = rang;
  état.theme = catalogue_[rang];
  if (!état.gModeEnseignant) co_return co_await ListeExercices();
  const bool chargée = co_await Charge();
  if (chargée) unload();
}

Task kela2::ListeExercices() {
  lstEx.setRows(ExercicesOfferts(suite.dossier, état.theme.type));
  // Such a series has a single exercise, so the pupil goes straight to the confirmation.
  if (état.theme.type == TypeSerie::Questions) {
    co_await ConfirmeChoix(Exercice::QuestionsDeSens, u"Questions de sens");
  } else {
    fraChoixEx.show();
    lstEx.setFocus();
  }
}

// nom is taken by value because the coroutine still needs it after its waits, when the caller's
// text may be gone.
Task kela2::ConfirmeChoix(Exercice gExercice, Text nom) {
  const Text sélection =
      gExercice == Exercice::QuestionsDeSens
          ? état.theme.titre
          : u"Thème : " + état.theme.titre + u"                Exercice : " + nom;
  const bool ok = co_await confirm(sélection, u"TA SELECTION ...", Buttons::OkCancel);
  fraChoixEx.hide();
  // The list of exercises is hidden by now, so the pupil starts again from the theme.
  if (!ok) co_return lstTh.setFocus();

  const bool chargée = co_await Charge();
  if (!chargée) co_return;
  état.gNomExercice = nom;
  const int gNiveau = Progression(suite.gProgression).Niveau(gExercice);
  // The session must exist before the screen opens: Cadre binds a reference to it while being
  // built.
  état.séance.emplace(état.série, gExercice, gNiveau, suite.hasard);
  unload();
  Affiche(EcranDe(gExercice));
}

Async<bool> kela2::Charge() {
  try {
    état.série = ChargeSerie(suite.dossier, état.theme);
    état.chargement = Chargement::Fait;
    co_return true;
  } catch (const FileError& erreur) {
    // Only a missing file is dealt with here; other errors go on to the caller. The message waits
    // until after the handler, since co_await isn't allowed inside a catch block.
    if (erreur.kind() != FileError::Kind::Missing) throw;
  }
  état.chargement = Chargement::FichierAbsent;
  co_await message(u"Ce thème est absent.", u"ERREUR DE FICHIER");
  unload();
  co_return false;
}

}  // namespace kela
