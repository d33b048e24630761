/*
 * Describes the program to the shell: its code, captions, settings file, help topics and forms.
 * DécritProgramme returns it all in one Description, in which jakori1 is screen 0 and jakori2 is
 * screen 1. No game state is held here.
 */
#include "jakori/forms/jakori1.h"
#include "jakori/forms/jakori2.h"

shell::Description shell::DécritProgramme() {
  using namespace jakori;
  const Sujet but{
      .menu = u"&But du jeu",
      .titre = u"  BUT DU JEU :",
      .paragraphes = {
          u"Ce jeu fait pratiquer le calcul mental : il s'agit de reconstituer des opérations dont "
          u"les chiffres sont cachés.",
          u"Au début, les enfants choisissent les chiffres au hasard et arrivent à la solution "
          u"sans calculer.",
          u"Mais les records à battre créent entre eux une émulation. Ils découvrent qu'ils ne "
          u"peuvent pas compter seulement sur la chance.",
          u"Ils peuvent alors mettre au point des stratégies de recherche propres à chaque "
          u"opération.",
      }};
  // The figures are written out in the text: 4 operations times 7 levels make 28, the value of
  // kNbSortes. A change to kNbNiveaux would not reach them.
  const Sujet records{
      .menu = u"&Records",
      .titre = u"  LES RECORDS :",
      .paragraphes = {
          u"Il y a 4 sortes d'opérations, et 7 niveaux de difficulté pour chaque opération.",
          u"Cela fait donc 28 records possibles.",
      }};
  // The first sentence describes what Enigme::DevoileChiffreAide does, so the two have to change
  // together.
  const Sujet aides{
      .menu = u"&Aides",
      .titre = u" LES AIDES : ",
      .paragraphes = {
          u"Au départ, le chiffre le plus fréquent de l'opération est affiché dans le calcul.",
          u"Chaque chiffre essayé est signalé à droite de l'opération, pour que le joueur ne joue "
          u"pas deux fois le même.",
      }};
  return {
      .code = u"JAKORI",
      .titreAccueil = u"Jakori - 1 - Accueil",
      .bannière = u"      Orvenal",
      .réglages = {.fichier = u"systeme.jkr", .nbChamps = 7, .champDate = 7},
      .écrans = {{0, écran<jakori1>}, {1, écran<jakori2>}},
      .menuQuitter = u"&Quitter Jakori",
      .inviteCode = u"Ecrivez votre Code secret et pressez ENTREE.(ESC=Retour)",
      .titreInfos = u"Jakori - Informations",
      .policeInfos = sansBold(12),
      .sujets = {but, records, aides},
  };
}
