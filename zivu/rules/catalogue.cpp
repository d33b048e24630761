/*
 * Reads the theme list and the records from field files, and turns records back into lines in the
 * order they are read, score then name, so that a written file can be read again.
 */
#include "zivu/rules/catalogue.h"

namespace zivu {

Catalogue Catalogue::Lit(const Folder& dossier) {
  Champs champs(dossier, kFichierCatalogue);
  Catalogue catalogue;
  // The count comes first in the file, then a file name and a title for each theme.
  for (int reste = champs.Entier(1, 999); reste > 0; --reste) {
    catalogue.gFichiersThemes.push_back(champs.Texte());
    catalogue.gTitresThemes.push_back(champs.Texte());
  }
  return catalogue;
}

Records Records::Lit(const Folder& dossier, int nbThemes) {
  Champs champs(dossier, kFichierRecords);
  // Sized up front because the loop assigns by index.
  Records records = Vides(nbThemes);
  for (int i = 0; i < nbThemes; ++i) {
    records.gRecords[i] = champs.Entier();
    records.gNomsRecords[i] = champs.Texte();
  }
  return records;
}

Records Records::Vides(int nbThemes) {
  return {std::vector<int>(nbThemes), std::vector<Text>(nbThemes)};
}

std::vector<Text> Records::Lignes() const {
  std::vector<Text> lignes;
  for (size_t i = 0; i < gRecords.size(); ++i) {
    lignes.push_back(Str(gRecords[i]));
    lignes.push_back(EnChamp(gNomsRecords[i]));
  }
  return lignes;
}

}  // namespace zivu
