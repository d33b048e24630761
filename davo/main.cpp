/*
 * Builds the single value that describes the program to the shell: its screens, menus, settings
 * file and help topics. Small helpers each return a Sujet made of a menu caption, a heading and
 * paragraphs, and DécritProgramme lists them beside the table of screens. The helpers share no
 * state, but their texts state limits and rules that the code in davo/rules applies, so the two
 * have to change together.
 */
#include "davo/forms/davo1.h"
#include "davo/forms/davo3.h"
#include "davo/forms/davo4.h"
#include "davo/forms/resultats.h"

namespace davo {
namespace {

// Ten modules of 8 give the 80 problems announced. The order of the list matters too: ADDI8 leads
// to SOUS1 because the automatic mode counts problems straight through the modules.
Sujet LesEnoncés() {
  return {u"Les E&noncés",
          u"  LES  ENONCES :",
          {
              u"Ce logiciel propose 80 énoncés de problèmes, groupés en modules de 8.",
              u"  Liste des modules :\r\n"
              u"\tAdditions\tADDI\r\n"
              u"\tSoustractions\tSOUS\r\n"
              u"\tMultiplications\tMULT\r\n"
              u"\tDivisions\tDIVI\r\n"
              u"\tPérimètres\tPERI\r\n"
              u"\tAires\tAIRE\r\n"
              u"\tProportions\tPROP\r\n"
              u"\tÉchelles\tECHE\r\n"
              u"\tFractions\tFRAC\r\n"
              u"\tPourcentages\tPOUR",
              u"Par exemple, le module des additions contient les problèmes ADDI1 à ADDI8.",
              u"L'élève qui a réussi ADDI8 passe de lui-même à SOUS1.",
          }};
}

// The two modes rest on separate counters in Progression. A success moves the current mode's
// counter alone, which is why mode 2 leaves mode 1 intact. A module's counter past its last
// problem gives no next problem, hence the pupil who must wait for the teacher.
Sujet LesModes() {
  return {u"Les &modes de travail",
          u"  LES  2  MODES  DE  TRAVAIL :",
          {
              u"MODE 1 (automatique) : le logiciel gère le travail de chaque élève et enregistre "
              u"ses résultats. Il lui fait refaire un problème manqué, ou lui propose le suivant. "
              u"Chacun avance ainsi à son rythme, sans que l'enseignant ait à intervenir.",
              u"MODE 2 (module par module) : l'enseignant choisit un module, sur lequel tous les "
              u"élèves travaillent. Celui qui l'a terminé ne peut plus travailler tant que "
              u"l'enseignant n'a pas choisi un autre module, ou n'est pas revenu au mode "
              u"automatique.",
              u"Les résultats du mode 2 n'effacent pas ceux du mode 1, que l'on peut reprendre à "
              u"tout moment.",
          }};
}

// The three parts are the stages judged by ChoixDesDonnées, ChoixDesEtapes and Calculs. The
// exception for conversions comes from the conversion flag of Operation: the entry is then read as
// the result, 150, and not as 1,5 x 100.
Sujet LeTravail() {
  return {u"Le &travail des élèves",
          u"  TRAVAIL  DES  ELEVES :",
          {
              u"Le travail de l'élève comprend 3 parties :\r\n"
              u"    1. trouver les données de l'énoncé ;\r\n"
              u"    2. trouver les étapes du raisonnement ;\r\n"
              u"    3. écrire l'opération de chaque étape.",
              u"L'élève ne calcule pas, le logiciel s'en charge : l'élève écrit 316 - 188, et le "
              u"logiciel écrit 128.",
              u"Les conversions font exception : pour convertir 1,5 m en cm, l'élève écrit 150.",
              u"Dans chaque partie, l'élève peut abandonner, se faire expliquer certains mots ou "
              u"demander de l'aide : un schéma, un problème semblable avec d'autres données, un "
              u"conseil, un tableau de conversion.",
          }};
}

// Six terms is also the longest sum in the table of operations, so the two limits go together.
Sujet LesOpérations() {
  return {u"Ecriture des &opérations",
          u"  ECRITURES  DES  OPERATIONS :",
          {
              u"Les opérations s'écrivent comme d'habitude :\r\n"
              u"\taddition\ta+b, a+b+c, et jusqu'à a+b+c+d+e+f\r\n"
              u"\tsoustraction\ta-b\r\n"
              u"\tmultiplication\ta*b ou axb\r\n"
              u"\tdivision\ta/b ou a:b",
              u"Pour les périmètres, on peut utiliser des parenthèses, dans certaines limites :\r\n"
              u"\tpermis\t(a+b)x2, 2x(a+b) et (ax2) + (bx2)\r\n"
              u"\tinterdit\tax2 + bx2",
          }};
}

Sujet LImpression() {
  return {u"&Impression des énoncés ",
          u"  IMPRESSION  DES  ENONCES :",
          {
              u"L'enseignant peut préparer des documents sur papier avec les énoncés du logiciel.",
              u"Le document est affiché à l'écran avant d'être imprimé, et peut être modifié à "
              u"volonté.",
          }};
}

}  // namespace
}  // namespace davo

shell::Description shell::DécritProgramme() {
  using namespace davo;
  // Designated initialisers have to follow the order in which Description declares its members.
  return {
      .code = u"DAVO",
      .titreAccueil = u"DAVO - 1 - Accueil",
      .réglages = {.fichier = Text(kFichierReglages), .nbChamps = 10, .champDate = 7},
      .écrans = {{kEcranAccueil, écran<davo1>},
                 {kEcranOptions, écran<davo3>},
                 {kEcranTravail, écran<davo4>},
                 {kEcranRésultats, écran<Résultats>}},
      .menuInfos = u"&Informations...",
      .menuQuitter = u"&Quitter DAVO",
      .quitterAvecTouches = false,
      .policeInfos = sansBold(9.75),
      .sujets = {LesEnoncés(), LesModes(), LeTravail(), LesOpérations(), LImpression()},
  };
}
