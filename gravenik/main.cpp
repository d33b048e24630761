/*
 * Describes the game to the shell in one returned value: the title, the settings file, the screens
 * by number and the help text. The help takes each level's counting steps from the table of
 * levels, so a step changed there shows up here by itself.
 */
#include "gravenik/forms/graveni1.h"
#include "gravenik/forms/graveni2.h"
#include "gravenik/forms/resultats.h"
#include "gravenik/rules/niveaux.h"

namespace gravenik {
namespace {

Text ListeDesNiveaux() {
  Text liste;
  // Levels are numbered from 1, so the last one is included.
  for (int numéro = 1; numéro <= kNbNiveaux; ++numéro) {
    liste += u"\r\n            Niveau " + Chiffres(numéro) + u" : + ou - " +
             NiveauNuméro(numéro).TexteDesPas();
  }
  return liste;
}

}  // namespace
}  // namespace gravenik

shell::Description shell::DécritProgramme() {
  using namespace gravenik;
  // Designated initialisers must keep the order in which Description declares its fields. The 10
  // in the help text is typed by hand and does not follow kNbNiveaux.
  return {
      .code = u"GRAVENIK",
      .titreAccueil = u"Gravenik - 1 - Accueil",
      .bannière = u"      Orvenal",
      .réglages = {.fichier = u"systeme.gvk", .nbChamps = 7, .champDate = 4},
      .écrans = {{0, écran<graveni1>}, {1, écran<graveni2>}, {9, écran<Résultats>}},
      .menuQuitter = u"&Quitter Gravenik",
      .titreInfos = u"Gravenik - Informations",
      .policeInfos = sansBold(9.75),
      .sujets = {{
          .titre = u"  BUT DU JEU :",
          .paragraphes =
              {
                  u"\r\n\r\n   -  GRAVENIK est un jeu de calcul mental : il entraîne les enfants à "
                  u"additionner et à soustraire de tête.",
                  u"   -  Les 10 niveaux proposent un travail de difficulté croissante. Voici les "
                  u"nombres ajoutés ou retranchés à chaque niveau :\r\n" +
                      ListeDesNiveaux(),
                  u"   -  L'ordinateur gère la progression de l'élève, mais il le laisse jouer à "
                  u"un niveau inférieur au plus haut niveau atteint.",
              },
      }},
  };
}
