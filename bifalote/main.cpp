/*
 * Describes the whole program to the shell as one value: its titles, settings file, screens, menus
 * and information pages. The shell gets it from DécritProgramme, and the pages come from Sujets.
 * Five of the exercises share the Questionnaire screen, so that screen has to learn from the
 * shared state which one is under way.
 */
#include "bifalote/forms/bifa1.h"
#include "bifalote/forms/bifa2.h"
#include "bifalote/forms/bifa8.h"
#include "bifalote/forms/choix_exer.h"
#include "bifalote/forms/questionnaire.h"
#include "bifalote/forms/resultats.h"

namespace bifalote {
namespace {

std::vector<Sujet> Sujets() {
  // The text repeats rules kept elsewhere and must change with them. The numbers 1 to 6 follow the
  // order of Exercice, so that exercise 4 is Ecriture, whose template comes from Gabarit. The
  // promise of whole numbers at the easy levels rests on the first three families of Départs,
  // which go only towards smaller units. Long paragraphs are adjacent literals that the language
  // joins: a comma lost between two paragraphs would merge them without an error.
  return {
      {u"La &Numération",
       u"  LA  NUMERATION :",
       {u"Six exercices sont proposés :",
        u"1. Classer des nombres par ordre croissant ou décroissant (ordre tiré au sort).",
        u"2. Ajouter ou enlever une unité, une dizaine, une centaine, un dixième, un centième.",
        u"3. Trouver un nombre compris dans un encadrement donné.",
        u"4. Ecrire en chiffres des nombres écrits en lettres.",
        u"5. Multiplier ou diviser par 10, 100 ou 1000.",
        u"6. Un jeu : découvrir, entre deux bornes, le nombre choisi par l'ordinateur.",
        u"Dans l'exercice 4, après une erreur, un gabarit montre la place des chiffres.",
        u"La plupart des erreurs sont expliquées en détail."}},
      {u"Les &Conversions",
       u"  LES  CONVERSIONS :",
       {u"Les unités : longueur, masse, capacité, aire et volume.",
        u"Les niveaux : les conversions conviennent au CM1, au CM2 et à la sixième, mais on peut "
        u"les aborder plus tôt. Aux niveaux faciles, l'élève ne travaille jamais sur des nombres à "
        u"virgule : on lui demande de convertir 4 m en cm, jamais 34 mm en cm.",
        u"Les aides : à la première erreur, le tableau de conversion qui convient est affiché, "
        u"vide.",
        u"A la deuxième erreur, la réponse juste est donnée, après une explication détaillée qui "
        u"passe par toutes les étapes de la conversion."}},
      {u"Les ni&veaux ",
       u"  LES  NIVEAUX :",
       {u"L'élève choisit de travailler sur des nombres entiers ou sur des nombres à virgule. Pour "
        u"les entiers, il choisit aussi le nombre de chiffres.",
        u"L'éventail des niveaux couvre ainsi les classes du CE2 à la sixième."}},
      {u"Les &Résultats",
       u"  LES  RESULTATS :",
       {u"L'élève travaille aussi longtemps qu'il le souhaite, et peut s'arrêter à tout moment.",
        u"S'il fait trop d'erreurs, un exercice plus facile lui est conseillé.",
        u"Son score est affiché pendant le travail.",
        u"Ses résultats détaillés sont enregistrés à la fin de chaque exercice. On les retrouve "
        u"sur l'écran du choix des exercices."}},
  };
}

}  // namespace
}  // namespace bifalote

// Defined outside namespace bifalote because a member of shell can't be defined inside an
// unrelated namespace. The using directive also reaches Sujets in the unnamed namespace.
shell::Description shell::DécritProgramme() {
  using namespace bifalote;
  // Designated initializers must stay in the order in which the fields are declared. premierEcran
  // is the key of the ChoixExer entry, so the program opens on the choice of exercises and not on
  // the entry with key 0.
  return {
      .code = u"BIFALOTE",
      .titreAccueil = u"Bifalote - 1 - Accueil",
      .réglages = {.fichier = u"systeme.bfw", .nbChamps = 11, .champDate = 9},
      .écrans = {{0, écran<bifa1>},
                 {EcranDe(Exercice::Classement), écran<bifa2>},
                 {EcranDe(Exercice::Addition), écran<Questionnaire>},
                 {EcranDe(Exercice::Encadrement), écran<Questionnaire>},
                 {EcranDe(Exercice::Ecriture), écran<Questionnaire>},
                 {EcranDe(Exercice::Multiplication), écran<Questionnaire>},
                 {EcranDe(Exercice::Jeu), écran<Questionnaire>},
                 {EcranDe(Exercice::Conversions), écran<bifa8>},
                 {kEcranResultats, écran<Résultats>},
                 {kEcranChoix, écran<ChoixExer>}},
      .premierEcran = kEcranChoix,
      .menuInfos = u"&Informations...",
      .menuQuitter = u"&Quitter BIFALOTE",
      .policeInfos = sansBold(11),
      .sujets = Sujets(),
  };
}
