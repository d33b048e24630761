/*
 * Describes the program to the shell in a single returned value: titles, settings file, screens,
 * menus and help topics. The screens are entered by number so that a form can call for another
 * without naming its class; silda1 opens the list and the editor that way. The work form has no
 * number, since silda2 goes to it by type.
 */
#include "silda/forms/creation_exercices.h"
#include "silda/forms/silda1.h"
#include "silda/forms/silda2.h"

shell::Description shell::DécritProgramme() {
  using namespace silda;
  // The figures in the help texts are written out by hand: 20 to 50 sentences, 6 answers, 20 right
  // answers, ten sentences to revise. A change to constants such as kMaxPhrases, kJustesDemandées
  // or kMaxMotsProposes does not reach them.
  return {
      .code = u"SILDA",
      .titreAccueil = u"SILDA - 1 - Accueil",
      .réglages = {.fichier = u"systeme.sdz", .nbChamps = 7, .champDate = 7},
      .écrans = {{0, écran<silda1>},
                 {kEcranListe, écran<silda2>},
                 {kEcranEditeur, écran<CréationExercices>}},
      .menuInfos = u"&Informations...",
      .menuInfosCacheTravail = true,
      .menuQuitter = u"&Quitter SILDA",
      .quitterAvecTouches = false,
      .policeInfos = sansBold(9.75),
      .sujets =
          {
              {u"&Création d'exercices",
               u"  CREATION  D'EXERCICES :",
               {
                   u"Le menu « Création d'exercices » vous permet d'écrire vos propres exercices.",
                   u"Il est protégé par votre code secret.",
                   u"Un exercice comporte 20 phrases au moins et 50 au plus.",
                   u"Dans chacune, il manque un mot ou une terminaison.",
                   u"6 réponses au plus sont proposées aux élèves, sous forme de choix multiple.",
                   u"Si vous le souhaitez, une courte aide est rappelée à ceux qui se trompent.",
                   u"Les exercices peuvent être corrigés à tout moment.",
                   u"Leurs textes peuvent être imprimés, pour être faits en classe.",
               }},
              {u"&Travail des élèves",
               u"  TRAVAIL  DES  ELEVES:",
               {
                   u"Les élèves travaillent sur les exercices fournis avec le logiciel, ou sur "
                   u"ceux que vous avez créés.",
                   u"L'élève travaille jusqu'à ce qu'il ait donné 20 réponses justes.",
                   u"En cas d'erreur, l'aide lui est donnée. Les phrases dans lesquelles il s'est "
                   u"trompé lui sont proposées de nouveau à la fin, en révision.",
                   u"Leur nombre est limité à dix, pour ne pas trop allonger l'exercice.",
               }},
          },
  };
}
