/*
 * Reads titres.fnz into one Fiche per story, eight fields each, numbering them by their position
 * in the file.
 */
#include "fyno/rules/catalogue.h"

namespace fyno {

std::vector<Fiche> LitCatalogue(const Folder& dossier) {
  Champs champs(dossier, u"titres.fnz");
  // The file counts in pixels. The minimum lets a corner be 0 but keeps width and height at 1 or
  // more.
  const auto pixels = [&](int minimum) { return champs.Entier(minimum) * kTwipsPerPixel; };
  const auto fichier = [&] {
    const Text nom = champs.Texte();
    champs.Exige(isSafeFileName(nom), u"Un nom de fichier n'est pas valable.");
    return nom;
  };
  std::vector<Fiche> catalogue;
  for (int numéro = 0; numéro < kNbTextes; ++numéro) {
    // Initialisers in braces run from left to right, so their order here is the order of the
    // fields in the file.
    catalogue.push_back({.gNumTexte = numéro,
                         .gTitreTexte = champs.Texte(),
                         .gFichierTexte = fichier(),
                         .gCleTexte = champs.Texte(),
                         .gImageTexte = fichier(),
                         .gCadre = {pixels(0), pixels(0), pixels(1), pixels(1)}});
  }
  return catalogue;
}

}  // namespace fyno
