/*
 * Reads the theme catalogue, a theme's series, the exercise names and the word bank from a data
 * folder, and prepares the catalogue's lines for writing. LitCatalogue and LignesDuCatalogue are
 * two sides of one format, so a change in one needs the same change in the other.
 */
#include "kela/rules/catalogue.h"

#include <algorithm>
#include <set>

namespace kela {

Text Theme::Libellé() const {
  return u"  " + titre + (type == TypeSerie::Histoire ? u"  (txt)" : u"");
}

std::vector<Theme> LitCatalogue(const Folder& dossier) {
  Champs champs(dossier, kCatalogue);
  std::vector<Theme> themes(champs.Entier(0, kThemesMax));
  for (Theme& theme : themes) {
    // The items of a braced list are evaluated from left to right, so the three reads follow the
    // order of the file.
    theme = {trimmed(champs.Ligne()), champs.Ligne(), LitType(champs)};
    ConvertitAccents(theme.nomCourt);
    ConvertitAccents(theme.titre);
  }
  return themes;
}

std::vector<Text> LignesDuCatalogue(std::vector<Theme> themes, const Theme& inscrit) {
  const auto estLeSien = [&](const Theme& theme) { return theme.EstDans(inscrit.Fichier()); };
  // File names are compared without regard to case, so "Loup" and "loup" are the same theme and do
  // not make two entries.
  if (std::ranges::none_of(themes, estLeSien)) themes.push_back(inscrit);
  std::ranges::replace_if(themes, estLeSien, inscrit);

  std::vector<Text> lignes{Str(static_cast<int>(themes.size()))};
  for (const auto& [nomCourt, titre, type] : themes) {
    lignes.insert(lignes.end(), {nomCourt, titre, Str(static_cast<int>(type))});
  }
  return lignes;
}

SerieDePhrases ChargeSerie(const Folder& dossier, const Theme& theme) {
  const Champs champs(dossier, theme.Fichier());
  SerieDePhrases série = LitSerie(champs);
  // Only questions against the rest is checked: a story listed as loose sentences still loads.
  champs.Exige((série.gTypeSerie == TypeSerie::Questions) == (theme.type == TypeSerie::Questions),
               u"Son type n'est pas celui que donne le catalogue.");
  return série;
}

std::vector<Text> ExercicesOfferts(const Folder& dossier, TypeSerie type) {
  // The names are taken from the start of the list, so the exercises open to a story must be the
  // first five.
  const int NbExercicesOfferts = type == TypeSerie::Vrac ? 7 : type == TypeSerie::Histoire ? 5 : 0;
  Champs champs(dossier, kNomsExercices);
  champs.Entier(NbExercicesOfferts);
  std::vector<Text> gNomsExercices(NbExercicesOfferts);
  for (Text& nom : gNomsExercices) nom = champs.Donnée();
  return gNomsExercices;
}

std::vector<Text> LitBanque(const Folder& dossier) {
  Champs champs(dossier, kBanqueDeMots);
  std::set<Text> mots;
  for (int reste = champs.Entier(0); reste > 0; --reste) mots.insert(champs.Donnée());
  // Filtering comes after the reading because the file's count includes the rejected words.
  // Callers can rely on no word being empty.
  std::erase_if(mots, [](const Text& mot) { return mot.empty() || length(mot) > kLongueurMotMax; });
  return {mots.begin(), mots.end()};
}

}  // namespace kela
