#pragma once

#include <vector>

#include "shell/rules/champs.h"

namespace zivu {

using namespace shell;

inline constexpr TextView kFichierCatalogue = u"catalog.zvu";
inline constexpr TextView kFichierRecords = u"records.zvu";

/// The themes, in the order that the progress line and the record table follow.
struct Catalogue {
  static Catalogue Lit(const Folder& dossier);
  int gNbThemes() const { return static_cast<int>(gTitresThemes.size()); }

  std::vector<Text> gFichiersThemes;
  std::vector<Text> gTitresThemes;
};

/// The best score of each theme, for all pupils. 0 is no record.
struct Records {
  static Records Lit(const Folder& dossier, int nbThemes);
  static Records Vides(int nbThemes);
  std::vector<Text> Lignes() const;

  std::vector<int> gRecords;
  std::vector<Text> gNomsRecords;
};

}  // namespace zivu
