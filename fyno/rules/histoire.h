#pragma once

#include "fyno/rules/catalogue.h"

namespace fyno {

// What the play screen has room for.
inline constexpr int kMaxLignes = 7, kMaxColonnes = 61, kMaxIndices = 5;

struct Indice {
  /// The name of its type and its price, as its button shows them.
  Text Légende() const;

  Text CodeIndice;
  Text TexteIndice;
  int PrixIndice = 0;
};

/// A missing word. Its line and its column are counted from 0.
struct Mot {
  int ligne = 0;
  int colonne = 0;
  int longueur = 0;

  Text réponse{};
  Text radical{};
  int lgTerminaison = 0;
  Text terminaison{};
  std::vector<Indice> indices{};
};

struct Histoire {
  int NbMots() const { return static_cast<int>(mots.size()); }

  Text Intro;
  std::vector<Text> Lignes;  ///< With blanks in place of the missing words.
  std::vector<Mot> mots;
  int gValTexte = 0;
  std::vector<Text> MotsIndex;
};

/// A story that could not be shown whole, or not be finished, is a FileError.
Histoire ChargeHistoire(const Folder& dossier, const Fiche& fiche);

}  // namespace fyno
