#pragma once

#include "kela/rules/serie.h"

namespace kela {

inline constexpr TextView kCatalogue = u"catalog.klx";
inline constexpr TextView kNomsExercices = u"nomsexer.klx";
inline constexpr TextView kBanqueDeMots = u"BANQMOTS.KLX";

/// A pupil's record names its theme with one character, from "B" on.
inline constexpr int kThemesMax = 190;

struct Theme {
  Text Fichier() const { return nomCourt + u".klx"; }
  bool EstDans(TextView fichier) const { return lower(Fichier()) == lower(fichier); }
  /// Its row in the theme list.
  Text Libellé() const;

  Text nomCourt;
  Text titre;
  TypeSerie type = TypeSerie::Vrac;
};

std::vector<Theme> LitCatalogue(const Folder& dossier);
/// The lines of the catalogue with that theme: in its place if it has one, since pupils' records
/// refer to positions, and otherwise at the end.
std::vector<Text> LignesDuCatalogue(std::vector<Theme> themes, const Theme& inscrit);
SerieDePhrases ChargeSerie(const Folder& dossier, const Theme& theme);

/// The names of the exercises open to a series of that type, from exercise 1 on. A series of
/// questions has none to choose from.
std::vector<Text> ExercicesOfferts(const Folder& dossier, TypeSerie type);

/// The word bank, each word once.
std::vector<Text> LitBanque(const Folder& dossier);

}  // namespace kela
