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
  /// Its row in the theme list.
  Text Libellé() const;
  bool operator==(const Theme&) const = default;

  Text nomCourt;
  Text titre;
  TypeSerie type = TypeSerie::Vrac;
};

std::vector<Theme> LitCatalogue(const Folder& dossier);
SerieDePhrases ChargeSerie(const Folder& dossier, const Theme& theme);

/// The names of the exercises open to a series of that type, from exercise 1 on. A series of
/// questions has none to choose from.
std::vector<Text> ExercicesOfferts(const Folder& dossier, TypeSerie type);

/// The word bank, each word once.
std::vector<Text> LitBanque(const Folder& dossier);

}  // namespace kela
