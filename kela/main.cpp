/*
 * Describes the program to the shell in a single value: the table that pairs screen numbers with
 * forms, the settings file, the menu captions and the information pages. It holds no exercise
 * logic. A form is tied to its number only by its row in that table, so a new exercise needs its
 * include and a row here besides its own rules.
 */
#include "kela/forms/creation_series.h"
#include "kela/forms/kela1.h"
#include "kela/forms/kela10.h"
#include "kela/forms/kela2.h"
#include "kela/forms/kela3.h"
#include "kela/forms/kela4.h"
#include "kela/forms/kela5.h"
#include "kela/forms/kela6.h"
#include "kela/forms/kela7.h"
#include "kela/forms/kela8.h"
#include "kela/forms/kela9.h"
#include "kela/forms/resultats.h"

namespace kela {
namespace {

// Each page has a menu caption, a heading and its paragraphs. The ampersand marks the caption's
// access key, and the six keys C, E, N, S, R and O are all different, so a new page should take
// another letter. Neighbouring literals without a comma between them join into one paragraph,
// which is how the long ones are split; a comma lost between two paragraphs would merge them
// without a compile error.
std::vector<Sujet> Sujets() {
  // Some of these sentences state facts that the rules also hold, and must change with them. The
  // five exercises open to a story match the 5 in ExercicesOfferts, and the catalogue's layout, a
  // count followed by three lines per series, is the one LitCatalogue reads and LignesDuCatalogue
  // writes.
  return {
      {u"&Contenu du logiciel",
       u"  CONTENU DU LOGICIEL :",
       {u"KELA est un logiciel d'entraînement à la lecture. Il contient :",
        u"- 8 exercices différents ;",
        u"- environ 700 phrases, regroupées en une vingtaine de thèmes ;",
        u"- un utilitaire qui permet d'entrer ses propres séries de phrases."}},
      {u"&Exercices proposés",
       u"  EXERCICES PROPOSES :",
       {u"Le but du logiciel est de faire LIRE l'élève, tout en exerçant :",
        u"- sa déduction : < DECODAGE > ;", u"- son imagination : < FINIR  UNE  PHRASE > ;",
        u"- sa mémoire : < RECONSTITUTION >, < MOTS  EFFACES > ;",
        u"- sa compréhension : < QUESTIONS  DE  SENS >, < MOTS  MELANGES >,\r\n"
        u"  < PHRASES  MELANGEES > ;",
        u"- sa vitesse de lecture : < FLASH >.",
        u"Chaque exercice a son propre mode d'emploi : c'est une occasion de plus de lire."}},
      {u"&Niveaux de difficulté",
       u"  NIVEAUX DE DIFFICULTE :",
       {u"Il y a 9 niveaux, gérés par l'ordinateur.",
        u"L'élève progresse dans chaque exercice séparément, d'après ses résultats. Il peut être, "
        u"par exemple, au niveau 1 dans un exercice et au niveau 5 dans un autre.",
        u"Selon l'exercice, le niveau règle :",
        u"- le nombre et la longueur des mots affichés ou étudiés ;",
        u"- la durée de l'affichage ;",
        u"- le nombre de réponses proposées dans les choix multiples."}},
      {u"Les &Séries de phrases",
       u"  LES DIFFERENTES SERIES DE PHRASES :",
       {u"Il y a trois sortes de séries.",
        u"1. Des phrases indépendantes, regroupées par thèmes et tirées au hasard. Elles servent à "
        u"tous les exercices, sauf à < QUESTIONS DE SENS >.",
        u"2. De petites histoires, dont les phrases sont présentées dans l'ordre. Elles servent à "
        u"cinq exercices : < RECONSTITUTION >, < FINIR UNE PHRASE >, < DECODAGE >, "
        u"< MOTS EFFACES > et < FLASH >.",
        u"3. Des phrases pour < QUESTIONS DE SENS >, qui ne servent qu'à cet exercice. Une phrase "
        u"peut porter plusieurs questions ; une seule est posée."}},
      {u"C&réation de séries de phrases",
       u"  CREATION DE SERIES DE PHRASES :",
       {u"L'utilitaire de création est protégé par le code d'accès de l'enseignant. Il permet :",
        u"- d'entrer des séries de phrases, en étant guidé ;", u"- de compléter une série ;",
        u"- de la corriger à tout moment ;", u"- de l'imprimer."}},
      {u"&Organisation des fichiers",
       u"  ORGANISATION DES FICHIERS :",
       {u"Chaque fichier de phrases porte le nom court de sa série, suivi de l'extension « .klx ».",
        u"Le fichier « catalog.klx » en donne la liste. Il commence par le nombre de fichiers, "
        u"puis contient trois lignes par fichier :",
        u"- le nom court (8 lettres au plus) ;", u"- le nom complet ;",
        u"- le type : 0 pour des phrases en vrac, 1 pour une petite histoire, 3 pour des questions "
        u"de sens."}},
  };
}

}  // namespace
}  // namespace kela

// The function belongs to the shell namespace, so it is defined outside kela. The using directive
// brings in kela's names, including Sujets, which sits in an unnamed namespace there.
shell::Description shell::DécritProgramme() {
  using namespace kela;
  // Designated initialisers must keep the order in which Description declares its fields. In the
  // table, the form classes for exercises 2 to 7 bear the exercise's number plus two, such as
  // kela9 for exercise 7; EcranDe works out the screen number from the exercise, so no row relies
  // on that offset.
  return {
      .code = u"KELA",
      .titreAccueil = u"KELA - 1 - Accueil",
      .réglages = {.fichier = u"systeme.klx", .nbChamps = 8, .champDate = 7},
      .écrans = {{0, écran<kela1>},
                 {kEcranChoix, écran<kela2>},
                 {EcranDe(Exercice::Reconstitution), écran<kela3>},
                 {EcranDe(Exercice::FinirUnePhrase), écran<kela4>},
                 {EcranDe(Exercice::MotsEffacés), écran<kela5>},
                 {EcranDe(Exercice::Flash), écran<kela6>},
                 {EcranDe(Exercice::Décodage), écran<kela7>},
                 {EcranDe(Exercice::MotsMélangés), écran<kela8>},
                 {EcranDe(Exercice::PhrasesMélangées), écran<kela9>},
                 {EcranDe(Exercice::QuestionsDeSens), écran<kela10>},
                 {kEcranRésultats, écran<Résultats>},
                 {kEcranCréation, écran<CréationSéries>}},
      .menuInfos = u"&Informations...",
      .menuQuitter = u"&Quitter KELA",
      .quitterAvecTouches = false,
      .policeInfos = sansBold(9.75),
      .sujets = Sujets(),
  };
}
