/*
 * Describes the program to the shell in a single value: its code, the form of its settings file,
 * its three screens, and the wording of its menus and information pages. The forms are named by
 * type, each beside the mode that opens it, so a call such as Affiche(kEcranTravail) leads to
 * xepa2 through this table.
 */
#include "xepa/forms/xepa1.h"
#include "xepa/forms/xepa2.h"
#include "xepa/forms/xepa3.h"
#include "xepa/rules/reglages.h"

// Defined inside the shell's namespace, hence the using directive in the body for the names of
// xepa.
shell::Description shell::DécritProgramme() {
  using namespace xepa;
  // Designated initialisers must follow the order in which Description declares its members, so a
  // new entry has to go in at its proper rank.
  return {
      .code = u"XEPA",
      .titreAccueil = u"XEPA - 1 - Accueil",
      .réglages = FormeDesRéglages(),
      .écrans = {{kEcranAccueil, écran<xepa1>},
                 {kEcranTravail, écran<xepa2>},
                 {kEcranVirus, écran<xepa3>}},
      .menuInfos = u"&Informations...",
      .menuInfosCacheTravail = true,
      .menuQuitter = u"&Quitter XEPA...",
      .quitterAvecTouches = false,
      .inviteCode = u"Ecrivez votre Code secret et pressez ENTREE. (ESC =Retour)",
      .policeInfos = sansBold(9.75),
      .sujets =
          {
              {.menu = u"&Buts",
               .titre = u"\r\nBUTS :",
               .paragraphes =
                   {
                       u"- Comprendre une situation.",
                       u"- Anticiper la suite d'un texte selon des critères de sens et de logique.",
                       u"- L'anticiper aussi selon des critères d'orthographe, de grammaire ou de "
                       u"conjugaison.",
                   }},
              {.menu = u"&Moyens",
               .titre = u"\r\n MOYENS :",
               .paragraphes =
                   {
                       u"- L'histoire s'écrit élément par élément.",
                       u"- Si l'élément choisi est le bon, il s'affiche.",
                       u"- Sinon, l'élève reçoit une aide ou une explication.",
                       (u"- Quand ses erreurs passent le seuil fixé par l'enseignant, le texte "
                        u"entier lui est montré."),
                       (u"- Une fois qu'il l'a lu à loisir, le texte est effacé : l'élève en fait "
                        u"alors une véritable reconstitution."),
                   }},
          },
  };
}
