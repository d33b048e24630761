#pragma once

#include "shell/rules/edition.h"

namespace silda {

using namespace shell;

inline constexpr TextView kFichierListe = u"nomsexer.sdz";

/// The exercises, in the order that the letters of a progress line follow.
struct Liste {
  static Liste Lit(const Folder& dossier);
  std::vector<Text> Lignes() const;

  int gNbExercices() const { return static_cast<int>(fiches.size()); }
  bool Contient(TextView fichier) const;
  /// Adds an exercise at the end or, if it is listed, gives it its new title.
  void Inscrit(const Fiche& fiche);

  std::vector<Fiche> fiches;
};

}  // namespace silda
