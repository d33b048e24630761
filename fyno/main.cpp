/*
 * Describes the program to the shell as plain data: its code, its settings file, its two screens
 * by number and the help topics of its menu. No rule of the game is applied here.
 */
#include "fyno/forms/fyno1.h"
#include "fyno/forms/fyno2.h"

// Defined in the shell's namespace, hence the using directive for the names of fyno.
shell::Description shell::DécritProgramme() {
  using namespace fyno;
  // Designated initialisers must keep the order in which the fields are declared. In the
  // paragraphs, neighbouring literals join into one string and only a comma ends a paragraph, so a
  // lost comma would merge two numbered rules. The rules told here have to follow the code: the
  // time limit of level 2 is set in Partie's constructor, and the advice to play each story twice
  // matches NouvelEtat, which marks a first success with hints as explored only.
  return {
      .code = u"FYNO",
      .titreAccueil = u"Fyno - 1 - Accueil",
      .réglages = {.fichier = u"systeme.fnz", .nbChamps = 9, .champDate = 3},
      .écrans = {{0, écran<fyno1>}, {1, écran<fyno2>}},
      .menuQuitter = u"&Quitter Fyno",
      .policeInfos = sansBold(12),
      .sujets =
          {
              {.menu = u"&Principe du jeu",
               .titre = u"  PRINCIPE DU JEU :",
               .paragraphes =
                   {
                       u"1. Il s'agit de retrouver une histoire à l'aide d'une image, de divers "
                       u"indices et d'un index.",
                       u"2. Les indices doivent être achetés. Le joueur dispose pour cela d'un "
                       u"capital de points. Quand ce capital est épuisé, il doit refaire une ou "
                       u"plusieurs histoires déjà étudiées pour le reconstituer.",
                       u"3. Les histoires du niveau 2 sont un peu plus difficiles : le temps est "
                       u"limité et les mots ne sont plus soulignés par des tirets qui indiquent "
                       u"leur nombre de lettres.",
                       u"4. Chaque histoire est prévue pour être faite deux fois : une fois pour "
                       u"l'explorer, une fois pour la réussir.",
                   }},
              {.menu = u"&Buts pédagogiques",
               .titre = u"  BUTS PEDAGOGIQUES :",
               .paragraphes =
                   {
                       u"En achetant judicieusement ses indices lorsqu'il découvre une histoire, "
                       u"l'élève pratique l'orthographe, la grammaire, la conjugaison et la "
                       u"lecture.",
                       u"Il fait aussi appel à l'analyse, à l'imagination et à la déduction.",
                       u"Son capital fond vite. Pour le reconstituer, il refait les histoires "
                       u"déjà réussies avec le moins d'indices possible, ce qui exerce sa mémoire.",
                   }},
          },
  };
}
