#pragma once

#include <vector>

#include "platform/base/geometry.h"
#include "shell/rules/champs.h"

namespace fyno {

using namespace shell;

inline constexpr int kTextesParNiveau = 25, kNbTextes = 2 * kTextesParNiveau;

/// What the catalogue says of a story.
struct Fiche {
  int gNiveau() const { return gNumTexte / kTextesParNiveau + 1; }

  int gNumTexte = 0;
  Text gTitreTexte{};
  Text gFichierTexte{};
  Text gCleTexte{};
  Text gImageTexte{};
  Rect gCadre{};  ///< The part of the picture to show, in twips.
};

/// The fifty stories, in the order that the progress line follows.
std::vector<Fiche> LitCatalogue(const Folder& dossier);

}  // namespace fyno
