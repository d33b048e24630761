/*
 * Lets the teacher choose between automatic work and work on one module, and clear the results of
 * the second mode. Confirming the automatic mode closes the frame, while confirming the other
 * swaps the two options for the list of modules, where a choice closes it. Both steps change the
 * shared settings and the caption kept in the form's state before they write the file. The reset
 * goes the other way round, file first.
 */
#include "davo/forms/options_mode.h"

namespace davo {
namespace {

constexpr TextView kExplication =
    u"MODE 1 : AUTOMATIQUE\r\n"
    u"    L'élève commence au problème No 1, et l'ordinateur le fait passer aux problèmes "
    u"suivants jusqu'au No 80 lorsque ses résultats sont jugés satisfaisants. "
    u"( Voir FIXER LA VALEUR DES RESULTATS )\r\n"
    u"    L'enseignant n'a donc pas à intervenir.\r\n"
    u"\r\n"
    u"MODE 2 : MODULE PAR MODULE :\r\n"
    u"    L'enseignant choisit le module de 8 problèmes dont les résultats seront enregistrés. "
    u"L'élève qui aura fait les 8 problèmes du module ne pourra plus travailler tant que "
    u"l'enseignant n'aura pas choisi un nouveau module, ou changé de mode de travail.\r\n"
    u"\r\n"
    u"RAPPEL :\r\n"
    u"              Les modules de problèmes sont présentés dans l'ordre suivant :\r\n"
    u"              additions, soustractions, multiplications, divisions, périmètres, aires,\r\n"
    u"              proportions, échelles, fractions, pourcentages.";

}  // namespace

OptionsMode::OptionsMode(Feuille& parent) : Options(parent, u"Choix du mode de travail") {
  txtModTrav.setText(kExplication);
  txtModTrav.setSpokenName(u"Les deux modes de travail");
  lstModTrav.setRows(réglages.gTitresModules);
  lstModTrav.setSpokenName(u"Modules");

  cmdModTravOK.onClick = [this] { return ValideMode(); };
  lstModTrav.onChoose = [this](int ligne) { return ChoisitModule(ligne); };
  cmdRaz.onClick = [this] { return RemetAZéro(); };
}

void OptionsMode::Ouvre() {
  Text légende = u"Mode 2 : module par module. ";
  // The module in progress is named only in Mode 2; in Mode 1 gModuleChoisi may hold an earlier
  // choice that is not in use.
  if (réglages.ParModule()) {
    légende += u"\nModule en cours : " + réglages.Titre(réglages.gModuleChoisi);
  }
  optModAutoDécal.setText(légende);
  (réglages.ParModule() ? optModAutoDécal : optModAuto).select();
  // ValideMode hides the button and, for Mode 2, both options, so each opening has to bring them
  // back before the frame is seen.
  showAll(cmdModTravOK, optModAuto, optModAutoDécal, *this);
}

Task OptionsMode::ValideMode() {
  // Goes first, so the mode cannot be confirmed a second time while the list of modules is
  // waiting.
  cmdModTravOK.hide();
  if (optModAuto.selected()) {
    hide();
    réglages.gModeTravail = ModeTravail::Automatique;
    feuille.état.légendeDuMode = u"MODE AUTOMATIQUE ";
  } else {
    // The mode holds from now on, even if the teacher leaves without choosing another module.
    réglages.gModeTravail = ModeTravail::ParModule;
    // Names the module already stored, since the teacher has not picked one yet; ChoisitModule
    // rewrites the caption if another is chosen.
    feuille.état.légendeDuMode = LégendeDuModule();
    hideAll(optModAuto, optModAutoDécal);
    showAll(lblChoixMod, lstModTrav);
    lstModTrav.setFocus();
  }
  return EcritSysteme();
}

Task OptionsMode::ChoisitModule(int ligne) {
  hide();
  // Modules are numbered from 1 and rows from 0: the third row, ligne = 2, is module 3.
  réglages.gModuleChoisi = ligne + 1;
  // The module is stored whatever the mode, but the caption follows the mode in force, so a choice
  // made in Mode 1 does not announce Mode 2.
  feuille.état.légendeDuMode = réglages.ParModule() ? LégendeDuModule() : u"MODE  AUTOMATIQUE ";
  return EcritSysteme();
}

Task OptionsMode::RemetAZéro() {
  const bool oui = co_await feuille.confirm(
      u"Si vous cliquez sur OUI, vous allez remettre à zéro les résultats du Mode 2.\n"
      u"Confirmez-vous cette remise à zéro?",
      u"ATTENTION");
  if (!oui) co_return;
  // A letter that the file does not hold would reset the pupils again at the next run.
  Reglages remis = réglages;
  remis.RemetModulesAZéro();
  const bool écrits = co_await feuille.Enregistre(Text(kFichierReglages), remis.Lignes());
  // The settings in memory change only once the copy has been written, so after a failed write the
  // file and the memory still agree on the old results.
  if (écrits) réglages = std::move(remis);
}

Text OptionsMode::LégendeDuModule() const {
  return u"MODE  MODULE  PAR  MODULE  " + réglages.Titre(réglages.gModuleChoisi);
}

}  // namespace davo
