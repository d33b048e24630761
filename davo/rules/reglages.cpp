/*
 * Turns the settings file into a Reglages and back. Lit takes the fields strictly in file order
 * and Lignes gives them back in that order, so a field added to one must be added to the other at
 * the same place. The other methods work on the loaded values, with modules and ranks counted from
 * 1.
 */
#include "davo/rules/reglages.h"

namespace davo {
namespace {

char16_t LitLettre(Champs& champs) {
  const Text champ = trimmed(champs.Texte());
  // The length is tested first, so an empty field never has its first character read.
  champs.Exige(length(champ) == 1 && champ[0] >= u'A' && champ[0] <= u'Z',
               u"Il y manque une lettre de A à Z.");
  return champ[0];
}

}  // namespace

Reglages Reglages::Lit(const Folder& dossier) {
  Champs champs(dossier, kFichierReglages);
  Reglages lus;
  lus.gReglage1 = champs.Entier();
  lus.gModeTravail = static_cast<ModeTravail>(champs.Entier(0, 1));
  lus.gLettreRaz = LitLettre(champs);
  // The letter gives 1 to 26; the check against nbModules below then makes it a valid place in
  // both lists.
  lus.gModuleChoisi = NombreDe(LitLettre(champs));
  lus.gErreursPermises = champs.Entier(kMinErreurs, kMaxErreurs);
  champs.Saute();
  lus.gDateVersion = champs.Texte();
  champs.Saute(2);

  const int nbModules = champs.Entier(1, kMaxModules);
  champs.Exige(lus.gModuleChoisi <= nbModules, u"Le module choisi n'existe pas.");
  for (int i = 0; i < nbModules; ++i) lus.gCodesModules.push_back(champs.Texte());
  for (int i = 0; i < nbModules; ++i) lus.gTitresModules.push_back(champs.Donnée());
  return lus;
}

// Fixed texts fill the three places that Lit skips.
std::vector<Text> Reglages::Lignes() const {
  std::vector<Text> lignes{Str(gReglage1),
                           Str(static_cast<int>(gModeTravail)),
                           Text(1, gLettreRaz),
                           Text(1, LettreDe(gModuleChoisi)),
                           Str(gErreursPermises),
                           u"50",
                           EnChamp(gDateVersion),
                           u"davo",
                           u"DAVO",
                           Str(gNbModules())};
  for (const Text& code : gCodesModules) lignes.push_back(EnChamp(code));
  for (const Text& titre : gTitresModules) lignes.push_back(EnChamp(titre));
  return lignes;
}

Text Reglages::NomEnonce(Repère repère) const {
  return gCodesModules[repère.module - 1] + Chiffres(repère.rang);
}

bool Reglages::EstLeDernier(Repère repère) const {
  // With ten modules, automatic mode ends only at module 10, rank 8; module by module, rank 8 of
  // any module is the last.
  return repère.rang == kProblemesParModule && (ParModule() || repère.module == gNbModules());
}

void Reglages::RemetModulesAZéro() {
  // Z goes back to A, since LitLettre would refuse the character after Z at the next reading.
  gLettreRaz = gLettreRaz == u'Z' ? u'A' : gLettreRaz + 1;
}

}  // namespace davo
