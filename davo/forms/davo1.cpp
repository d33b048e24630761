/*
 * Loads the settings, shows the working mode and leads the pupil to the next problem. Travaille()
 * reads the progression, looks up the next problem, asks for consent and leaves the loaded problem
 * in the shared état before changing screen. The teacher's path to the options goes through a
 * check of its own.
 */
#include "davo/forms/davo1.h"

#include "davo/rules/progression.h"

namespace davo {

davo1::davo1(Programme& programme) : AvecEtat(programme) {
  mnuOptions.onClick = [this] { SaisieCodeMaitre(); };
}

// The caption is only prepared here; activate() puts it in the label.
void davo1::LitDonnées() {
  const Reglages& réglages = état.réglages = Reglages::Lit(suite.dossier);
  état.légendeDuMode = réglages.ParModule()
                           ? u"MODE MODULE PAR MODULE : " + réglages.Titre(réglages.gModuleChoisi)
                           : u"MODE AUTOMATIQUE";
}

Task davo1::activate() {
  lblModTrav.setText(état.légendeDuMode);
  co_return;
}

Task davo1::Travaille() {
  const bool lue = co_await LitProgression(Progression::PremièreValeur());
  if (!lue) co_return;
  Progression progression(suite.gProgression, état.réglages);
  // A reset changes the progression line, so the new line is saved before a problem is chosen; if
  // saving fails, the work stops here.
  if (progression.SuitLaRemiseAZéro()) {
    suite.gProgression = progression.Ligne();
    const bool sauvée = co_await SauveProgression();
    if (!sauvée) co_return;
  }

  const std::optional<Repère> prochain = progression.Prochain();
  if (!prochain) co_return co_await AnnonceLaFin();
  const Text annonce = u"Tu vas travailler sur le problème " + état.réglages.NomEnonce(*prochain) +
                       u". Bon courage!";
  const bool prêt = co_await confirm(annonce, u"PROBLEME A FAIRE", Buttons::OkCancel);
  if (!prêt) co_return;
  // Loaded only after consent, so a cancelled dialog leaves the previous état.problème in place.
  état.problème = ChargeEnonce(suite.dossier, état.réglages, *prochain);
  Affiche(kEcranTravail);
}

Task davo1::AnnonceLaFin() {
  const Reglages& réglages = état.réglages;
  if (!réglages.ParModule()) {
    return message(u"Bravo ! Tu as terminé tous les problèmes de DAVO.", u"TRAVAIL TERMINE");
  }
  return message(u"Bravo ! Tu as terminé le module « " + réglages.Titre(réglages.gModuleChoisi) +
                     u" ».\nDemande à ton enseignant d'en choisir un autre.",
                 u"MODULE TERMINE");
}

Task davo1::ActionDuMaître() {
  const bool chargé = co_await VérifieChargement();
  if (chargé) Affiche(kEcranOptions);
}

}  // namespace davo
