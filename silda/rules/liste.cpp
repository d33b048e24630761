/*
 * Reads and writes the list of exercises and finds an entry by its file name, whatever the case of
 * its letters.
 */
#include "silda/rules/liste.h"

#include <algorithm>

namespace silda {
namespace {

auto Désigne(TextView fichier) {
  return [nom = lower(fichier)](const Fiche& fiche) { return lower(fiche.fichier) == nom; };
}

}  // namespace

Liste Liste::Lit(const Folder& dossier) {
  Champs champs(dossier, kFichierListe);
  Liste liste;
  liste.fiches.resize(champs.Entier(0));
  for (Fiche& fiche : liste.fiches) {
    fiche.fichier = champs.Donnée();
    fiche.titre = champs.Donnée();
  }
  return liste;
}

std::vector<Text> Liste::Lignes() const {
  std::vector<Text> lignes{Str(gNbExercices())};
  for (const auto& [fichier, titre] : fiches) {
    // A title with a comma is quoted, as in "Un, des".
    lignes.push_back(EnChamp(fichier) + u"," + EnChamp(titre));
  }
  return lignes;
}

bool Liste::Contient(TextView fichier) const {
  return std::ranges::any_of(fiches, Désigne(fichier));
}

void Liste::Inscrit(const Fiche& fiche) {
  const auto inscrite = std::ranges::find_if(fiches, Désigne(fiche.fichier));
  if (inscrite == fiches.end()) return fiches.push_back(fiche);
  // The entry keeps its row, since a pupil's letter is found by row; the spelling of its file name
  // stays as well.
  inscrite->titre = fiche.titre;
}

}  // namespace silda
