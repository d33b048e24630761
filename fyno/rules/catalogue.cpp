#include "fyno/rules/catalogue.h"

namespace fyno {

std::vector<Fiche> LitCatalogue(const Folder& dossier) {
  Champs champs(dossier, u"titres.fnz");
  const auto pixels = [&](int minimum) { return champs.Entier(minimum) * kTwipsPerPixel; };
  std::vector<Fiche> catalogue;
  for (int numéro = 0; numéro < kNbTextes; ++numéro) {
    catalogue.push_back({.gNumTexte = numéro,
                         .gTitreTexte = champs.Texte(),
                         .gFichierTexte = champs.Texte(),
                         .gCleTexte = champs.Texte(),
                         .gImageTexte = champs.Texte(),
                         .gCadre = {pixels(0), pixels(0), pixels(1), pixels(1)}});
  }
  return catalogue;
}

}  // namespace fyno
