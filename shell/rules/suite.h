#pragma once

#include "platform/base/geometry.h"
#include "platform/base/random.h"
#include "shell/rules/champs.h"

namespace shell {

inline constexpr TextView kReglagesSuite = u"systeme.gen";
inline constexpr TextView kEleveActif = u"elvactif.res";
inline constexpr TextView kTemporaire = u"temporaire";
inline constexpr TextView kLanceur = u"kivodesk.exe";

/// A program's `ModeEcran`, from its own table. 0 is always the welcome form.
using ModeEcran = int;

/// The layout of a program's settings file.
struct ReglagesProgramme {
  Text fichier;
  int nbChamps = 0;
  int champDate = 1;  ///< Counted from 1.
};

/// What the shell knows, and the files that the programs of the suite share. Every operation on a
/// file may throw a FileError, and then leaves the file as it was.
struct Suite {
  Suite(Text code, Folder classe, std::uint64_t graine)
      : CodeProgramme(std::move(code)), dossier(std::move(classe)), hasard(graine) {}

  void LitReglagesSuite();
  void LitReglagesProgramme(const ReglagesProgramme& forme);
  void LitElvActif();
  void EcritElvActif(TextView nom, TextView info, TextView AutreExercice) const;

  /// Reads `gProgression`, which is empty if the pupil has no section yet.
  void ChercheProgression();
  /// Appends a section that holds `gProgression`.
  void AjouteSection();
  /// Finds the section, or creates it with that line.
  void LitProgression(TextView premièreValeur);
  void SauveProgression();

  /// Where the pupils' files are: the diskette or the class folder.
  Folder DossierEleves() const { return dossier.drive(gChemin); }
  /// A design place, times the two scale factors.
  Rect ALEchelle(Rect place) const;

  const Text CodeProgramme;
  const Folder dossier;
  Random hasard;

  ModeEcran gEcranSuivant = 0;
  int gSujetInfos = 0;
  double gEchelleX = 1;
  double gEchelleY = 1;

  Text gCodeMaitre;
  int gEssaisCode = 0;
  Text gLecteur;
  Text gChemin;
  /// The fields of the program's settings file.
  std::vector<Text> réglages;
  Text gDateVersion;

  Text gNomEleve;
  Text gInfoEleve;
  /// Its name in `DossierEleves`.
  Text gFichierEleve;
  Text gProgression;
  /// A save has failed: the line in memory is newer than the file's, and is not to be read over.
  bool progressionEnAttente = false;
};

/// The name of a pupil's results file.
Text FichierDe(TextView nomEleve);

}  // namespace shell
