/*
 * Loads the shared settings and the active pupil, then keeps one progress line in step with the
 * pupil's results file. LitReglagesSuite sets the drive that DossierEleves uses, so it comes
 * before LitElvActif, which in turn gives the name that ChercheProgression needs.
 */
#include "shell/rules/suite.h"

#include "shell/rules/resultats_eleve.h"

namespace shell {

Text FichierDe(TextView nomEleve) {
  return Text(nomEleve) + u".res";
}

void Suite::LitReglagesSuite() {
  Champs champs(dossier, kReglagesSuite);
  gCodeMaitre = champs.Texte();
  champs.Saute();
  gLecteur = champs.Texte();
  gChemin = gLecteur == u"a:" ? u"a:" : u"";
}

void Suite::LitReglagesProgramme(const ReglagesProgramme& forme) {
  Champs champs(dossier, forme.fichier);
  // Filled aside, so a read that throws leaves `réglages` as it was. `champDate` must lie between
  // 1 and `nbChamps`.
  std::vector<Text> lus(forme.nbChamps);
  for (Text& champ : lus) champ = champs.Texte();
  réglages = std::move(lus);
  gDateVersion = réglages[forme.champDate - 1];
}

void Suite::LitElvActif() {
  Champs champs(DossierEleves(), kEleveActif);
  Text nom = champs.Texte();
  // The name becomes part of a file name, so it is checked first; `gNomEleve` is set last and
  // stays unchanged if a read or the check throws.
  champs.Exige(isSafeFileName(FichierDe(nom)) && lower(FichierDe(nom)) != kEleveActif,
               u"Le nom de l'élève ne peut pas servir de nom de fichier.");
  gInfoEleve = champs.Texte();
  gNomEleve = std::move(nom);
}

void Suite::EcritElvActif(TextView nom, TextView info, TextView AutreExercice) const {
  EcritLignes(DossierEleves(), kEleveActif, {EnChamp(nom), EnChamp(info), Text(AutreExercice)});
}

void Suite::ChercheProgression() {
  // A line that could not be saved is written now, since reading the file would bring back the
  // older one.
  if (progressionEnAttente) return SauveProgression();
  gFichierEleve = FichierDe(gNomEleve);
  gProgression = ResultatsEleve(DossierEleves().read(gFichierEleve)).Progression(CodeProgramme);
}

void Suite::LitProgression(TextView premièreValeur) {
  ChercheProgression();
  if (!gProgression.empty()) return;
  gProgression = premièreValeur;
  AjouteSection();
}

void Suite::AjouteSection() {
  const LockedFile verrou(dossier, kTemporaire);
  ResultatsEleve résultats(DossierEleves().read(gFichierEleve));
  résultats.AjouteSection(CodeProgramme, gProgression);
  DossierEleves().write(gFichierEleve, résultats.Contenu());
}

void Suite::SauveProgression() {
  // Raised before any file is touched and lowered after the last write, so a failure on the way
  // leaves the save pending.
  progressionEnAttente = true;
  LockedFile temporaire(dossier, kTemporaire);
  ResultatsEleve résultats(DossierEleves().read(gFichierEleve));
  résultats.Remplace(CodeProgramme, gProgression);
  const Text contenu = résultats.Contenu();
  temporaire.write(contenu);
  DossierEleves().write(gFichierEleve, contenu);
  if (gLecteur == u"a:") dossier.drive(u"c:").write(gFichierEleve, contenu);
  progressionEnAttente = false;
}

Rect Suite::ALEchelle(Rect place) const {
  return {CInt(place.left * gEchelleX), CInt(place.top * gEchelleY), CInt(place.width * gEchelleX),
          CInt(place.height * gEchelleY)};
}

}  // namespace shell
