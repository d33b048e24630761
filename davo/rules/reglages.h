#pragma once

#include <vector>

#include "shell/rules/champs.h"

namespace davo {

using namespace shell;

inline constexpr TextView kFichierReglages = u"systeme.dvq";
inline constexpr int kMaxModules = 10, kProblemesParModule = 8;
inline constexpr int kMinErreurs = 2, kMaxErreurs = 7;

enum class ModeTravail { Automatique, ParModule };

/// Where a problem stands: its module and its rank in it, both counted from 1.
struct Repère {
  int module = 1;
  int rang = 1;
  bool operator==(const Repère&) const = default;
};

/// The teacher's choices and the list of modules.
struct Reglages {
  static Reglages Lit(const Folder& dossier);
  std::vector<Text> Lignes() const;

  int gNbModules() const { return static_cast<int>(gCodesModules.size()); }
  const Text& Titre(int module) const { return gTitresModules[module - 1]; }
  Text NomEnonce(Repère repère) const;
  bool ParModule() const { return gModeTravail == ModeTravail::ParModule; }
  /// Whether no problem follows this one in the current mode.
  bool EstLeDernier(Repère repère) const;
  /// Each pupil's line notices the new generation letter at their next visit.
  void RemetModulesAZéro();

  int gReglage1 = 0;
  ModeTravail gModeTravail = ModeTravail::Automatique;
  char16_t gLettreRaz = u'A';
  int gModuleChoisi = 1;
  int gErreursPermises = kMinErreurs;
  Text gDateVersion;
  std::vector<Text> gCodesModules;
  std::vector<Text> gTitresModules;
};

/// Small numbers are stored as one character: 1 is "A", and 27 is the code after "Z".
inline char16_t LettreDe(int nombre) {
  return Chr(64 + nombre);
}
inline int NombreDe(char16_t lettre) {
  return Asc(lettre) - 64;
}

}  // namespace davo
