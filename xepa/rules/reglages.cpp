/*
 * Reads, checks and stores the error limit, which is one field among the seven of the settings
 * file.
 */
#include "xepa/rules/reglages.h"

#include <algorithm>

namespace xepa {
namespace {

// The rank counts from 0, so the limit is the fourth field.
constexpr int kRangDuMaximum = 3, kPlusGrandMaximum = 32767;

}  // namespace

ReglagesProgramme FormeDesRéglages() {
  return {.fichier = u"systeme.xpq", .nbChamps = 7, .champDate = 7};
}

int MaxErreursDe(const std::vector<Text>& réglages) {
  return std::clamp(CInt(Val(réglages.at(kRangDuMaximum))), 0, kPlusGrandMaximum);
}

std::optional<int> MaxErreursSaisi(TextView chiffres) {
  // The size is tested before CInt converts: 99999 gives none, 12 gives 12.
  if (chiffres.empty() || Val(chiffres) > kPlusGrandMaximum) return std::nullopt;
  return CInt(Val(chiffres));
}

void EcritMaxErreurs(const Folder& dossier, TextView chiffres) {
  const ReglagesProgramme forme = FormeDesRéglages();
  LockedFile temporaire(dossier, kTemporaire);
  Champs champs(dossier, forme.fichier);
  std::vector<Text> valeurs(forme.nbChamps);
  // Every field is read before the file is rewritten, so the others survive the change.
  for (Text& valeur : valeurs) valeur = EnChamp(champs.Texte());
  valeurs[kRangDuMaximum] = chiffres;
  temporaire.write(EnLignes(valeurs));
  EcritLignes(dossier, forme.fichier, valeurs);
}

}  // namespace xepa
