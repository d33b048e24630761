/*
 * Describes the program to the shell in one value. The forms move from one to another by screen
 * number, so the table has to hold each number they pass to Affiche. The settings, the welcome
 * texts and the information topic travel in the same value.
 */
#include "wumo/forms/resultats.h"
#include "wumo/forms/wumo1.h"
#include "wumo/forms/wumo2.h"
#include "wumo/forms/wumo3.h"

shell::Description shell::DécritProgramme() {
  using namespace wumo;
  std::map<ModeEcran, Ecran> écrans{{kEcranAccueil, écran<wumo1>},
                                    {kEcranPrésentation, écran<wumo2>},
                                    {kEcranRésultats, écran<Résultats>}};
  // One form serves all the stages, on screens 2 to 7 for six of them. An eighth stage would take
  // number 9 and replace the results.
  for (int étape = 1; étape <= kNbEtapes; ++étape) écrans[EcranDeLEtape(étape)] = écran<wumo3>;

  const Sujet précisions{
      .titre = u"  " + replaced(kTitreDuJeu, u"\n", u" ") +
               u"\r\n\r\n     Voici quelques précisions utiles :",
      .paragraphes = {
          u"Il y a 4 niveaux, qui diffèrent par la difficulté des calculs et par le temps laissé "
          u"pour les faire.",
          u"Le joueur amasse des points, qu'il conserve d'une partie à l'autre. "
          u"Les erreurs lui en font perdre. À zéro, il ne peut plus continuer, mais 50 points lui "
          u"sont rendus pour commencer une nouvelle partie.",
          u"Pour passer au niveau suivant, il faut sortir du château avec le diamant.",
          u"Un joueur qui a atteint le niveau 2 peut jouer à ce niveau ou à un niveau inférieur. "
          u"Il en va de même pour les niveaux 3 et 4.",
      }};
  return {
      .code = u"WUMO",
      .titreAccueil = u"Wumo - 1 - Accueil",
      .sousTitre = u"JEU  DE  CALCUL  MENTAL",
      .réglages = {.fichier = u"systeme.wmx", .nbChamps = 7, .champDate = 7},
      .écrans = écrans,
      .menuQuitter = u"&Quitter WUMO",
      .policeInfos = sansBold(12),
      .sujets = {précisions},
  };
}
