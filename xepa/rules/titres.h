#pragma once

#include <vector>

#include "shell/rules/champs.h"

namespace xepa {

using namespace shell;

inline constexpr int kNbTextes = 40;

struct Titre {
  Text titre;
  Text clé;
};

/// The forty texts, in the order that the progress line follows.
std::vector<Titre> LitTitres(const Folder& dossier);

/// Where a pupil stands with a text. The value is its letter in the progress line.
enum class Etat : char16_t { PasFait = u'A', Inachevé, Réussi };

Text PremièreProgression();
/// What stands before a title in the list. A missing or unknown letter is a text not done.
Text Préfixe(TextView progression, int numéro);
/// The line with that text's letter changed.
Text AvecEtatTexte(Text progression, int numéro, Etat état);

}  // namespace xepa
