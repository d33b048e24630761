/*
 * Hands the shell a description of this program: its settings file, texts, options and numbered
 * forms. Only zivu1 and zivu2 have a number here; zivu3, for one, is opened by type from zivu2.
 */
#include "zivu/forms/zivu1.h"
#include "zivu/forms/zivu2.h"

shell::Description shell::DécritProgramme() {
  using namespace zivu;
  // Designated initializers must keep the order in which Description declares its fields. Adjacent
  // string literals are joined with nothing between them, hence the space that ends a piece
  // continued on the next line.
  return {
      .code = u"ZIVU",
      .titreAccueil = u"Zivu - 1 - Accueil",
      .réglages = {.fichier = u"systeme.zvu", .nbChamps = 6, .champDate = 1},
      .écrans = {{0, écran<zivu1>}, {1, écran<zivu2>}},
      .échapTravaille = false,
      .menuQuitter = u"&Quitter ZIVU",
      .varianteCode = VarianteCode::UnEssai,
      .inviteCode = u"Ecrivez votre code et pressez ENTREE.(Esc=Retour)",
      .policeInfos = sansBold(12),
      .sujets = {{
          .titre = u"  ZIVU : DES JEUX POUR LIRE",
          .paragraphes =
              {
                  u"Le premier but pédagogique de ce logiciel est de faire LIRE les élèves : une "
                  u"question, la règle d'un jeu, les informations d'un lexique, un schéma ou une "
                  u"carte.",
                  u"Au passage, l'élève doit aussi OBSERVER, ORGANISER, ANALYSER, DEDUIRE.",
                  u"S'il retient un peu de vocabulaire, de géographie ou d'histoire, ce n'est "
                  u"qu'un petit bénéfice supplémentaire.",
                  u"Remarque : le joueur peut s'arrêter au milieu d'un thème et le reprendre plus "
                  u"tard, là où il l'avait laissé.",
              },
      }},
  };
}
