/*
 * Shows the exercises and loads the chosen one into the shared état. In teacher mode the form then
 * closes, and the editor below reads état; for a pupil, the choice is noted, saved and followed by
 * silda3.
 */
#include "silda/forms/silda2.h"

#include <algorithm>

#include "shell/forms/editeur.h"
#include "silda/forms/silda3.h"
#include "silda/rules/progression.h"

namespace silda {
namespace {

constexpr int kRangéesParColonne = 21;

}  // namespace

silda2::silda2(Programme& programme)
    : Feuille(programme, {.caption = u"SILDA - 2 - Choix de l'exercice", .back = rgb(0x3A6BB5)}) {
  lstExer.setSpokenName(u"Exercices");
  lstExer.onChoose = [this](int rang) { return Choisit(rang); };
}

Task silda2::load() {
  liste = Liste::Lit(suite.dossier);
  const int largeur = lstExer.at().width;
  // An empty list still gets one row of height, and 30 exercises get 21.
  lstExer.resize(
      {largeur, lstExer.heightFor(std::clamp(liste.gNbExercices(), 1, kRangéesParColonne))});
  for (int rang = 0; rang < liste.gNbExercices(); ++rang) {
    const Text préfixe = état.gModeEnseignant ? Text() : EtatExercice(suite.gProgression, rang);
    lstExer.add(
        Abrégé(préfixe + liste.fiches[rang].titre, lstExer.font(), largeur / kColonnesListe));
  }
  lstExer.setFocus();
  co_return;
}

Task silda2::Choisit(int rang) {
  const bool chargé = co_await ChargeExercice(rang);
  if (!chargé) co_return;
  // The editor is waiting under this form.
  if (état.gModeEnseignant) co_return unload();

  // Noted before the work begins, so an exercise left halfway stays unfinished; silda3 replaces
  // the mark at the end.
  Note(suite.gProgression, rang, kInachevé);
  co_await SauveProgression();
  PasseA<silda3>();
}

Async<bool> silda2::ChargeExercice(int rang) {
  const Fiche& fiche = liste.fiches[rang];
  // A missing file leaves état untouched, so the editor sees that nothing was loaded.
  if (!suite.dossier.exists(fiche.fichier)) {
    co_await message(u"Cet exercice est absent.", u"ERREUR DE FICHIER");
    co_return false;
  }
  état.exercice = Exercice::Lit(suite.dossier, fiche.fichier);
  état.gExercice = rang;
  état.fiche = fiche;
  co_return true;
}

}  // namespace silda
