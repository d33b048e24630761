/*
 * Reads the names of one family's units from the file shared by all the families.
 */
#include "bifalote/rules/familles.h"

namespace bifalote {

NomsDesUnites NomsDesUnites::Lit(const Folder& dossier, int famille) {
  constexpr int kPlusLongNom = 4;
  Champs champs(dossier, kFichierUnites);
  NomsDesUnites unités;
  // Each family takes ten names in the file, even with four units: family 5 skips 40.
  champs.Saute((famille - 1) * static_cast<int>(unités.noms_.size()));
  int place = 0;
  for (Text& nom : unités.noms_) {
    nom = trimmed(champs.Texte());
    const bool attendu = FamilleDe(famille).AUneUnité(++place);
    champs.Exige(!nom.empty() || !attendu, u"Il manque le nom d'une unité.");
    champs.Exige(length(nom) <= kPlusLongNom, u"Le nom d'une unité est trop long.");
  }
  return unités;
}

}  // namespace bifalote
