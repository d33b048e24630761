/*
 * Lists the stories with the pupil's state before each title and opens the chosen one. load()
 * fills the list in catalogue order, and the chosen row then serves as index into the catalogue
 * and as story number for the progression, so these must stay in step. activate() deals with a
 * score below zero before the pupil can choose. ChoisitTexte() asks the progression for access,
 * builds a Partie and passes it to the play form.
 */
#include "fyno/forms/fyno2.h"

#include "fyno/forms/travail.h"

namespace fyno {
namespace {

// Shares the label lblExplic with the rules below, so showing either text replaces the other.
constexpr TextView kExplications =
    u"\n\n\nExploré : tu n'as fait le texte qu'une fois. Cette exploration"
    u" a pu te coûter des points, mais c'est normal car tu as dû"
    u" ACHETER de nombreux indices."
    u"\n\n\nA refaire : le texte a déjà été exploré. Tu l'as donc refait,"
    u" mais ça n'a pas été brillant. Peut-être même as-tu perdu des"
    u" points. Donc, je te conseille de le refaire encore."
    u"\n\n\nRéussi : tu as reconstitué le texte avec succès."
    u"\n\n\nAbandon : tu as abandonné le texte en cours de reconstitution. "
    u"Tu devras en reprendre l'exploration depuis le début.";

constexpr TextView kRègleDuJeu =
    u"Le jeu consiste à écrire les mots manquants d'une petite histoire.\n"
    u"Pour t'aider, tu auras :\n"
    u"- une image ou de petits dessins,\n"
    u"- une liste de mots appelée INDEX qui contiendra tous les mots du"
    u" texte mélangés à d'autres,\n"
    u"- une série d'indices que tu devras ACHETER. Pour faire tes ACHATS"
    u" tu auras 200 points au départ. A toi d'utiliser ces points au mieux."
    u" Les PRIX de ces indices seront affichés.\n\n"
    u"ATTENTION : ce jeu est difficile. C'est pourquoi il est prévu que"
    u" chaque texte soit fait 2 fois :\n"
    u"- la première fois est l'exploration du texte. Elle te permet"
    u" de faire connaissance avec lui. Bien sûr, cela te coûtera de nombreux"
    u" mais ce sera normal.\n"
    u"- la seconde fois est faite pour que tu gagnes un maximum de points car"
    u" tu te souviendras du texte.\n\n"
    u"IMPORTANT : si ton total de points descend au-dessous de zéro,"
    u" tu n'auras plus la possibilité d'ACHETER des indices, donc, tu ne pourras"
    u" plus explorer de nouveaux textes. Le seul moyen de renflouer tes finances"
    u" sera de refaire des textes que tu connais bien.";

}  // namespace

fyno2::fyno2(Programme& programme)
    : Feuille(programme, {.caption = u"Fyno - 2 - Choix du texte", .back = kFond},
              Ajustement::Aucun) {
  lstTxt.setSpokenName(u"Textes");
  // Hands back the Task, since the choice may have to wait for the pupil's answer to a message.
  lstTxt.onChoose = [this](int rang) { return ChoisitTexte(rang); };
  cmdExplic.onClick = [this] { lblExplic.setText(kExplications); };
  cmdRègleJeu.onClick = [this] { lblExplic.setText(kRègleDuJeu); };
  cmdRetour.onClick = [this] { unload(); };
}

Task fyno2::load() {
  catalogue = LitCatalogue(suite.dossier);
  for (const Fiche& fiche : catalogue) {
    // The state is looked up by the story's own number, but the row added here is what
    // ChoisitTexte() receives: the catalogue must be in the order of those numbers, starting from
    // 0.
    lstTxt.add(Text(Préfixe(progression.EtatDe(fiche.gNumTexte))) + fiche.gTitreTexte);
  }
  lstTxt.setFocus();
  co_return;
}

Task fyno2::activate() {
  // Done before any early return, so that the scales are back to 1 even when the score needs no
  // message.
  suite.gEchelleX = suite.gEchelleY = 1;
  // A score of exactly 0 still passes; the warning starts at -1.
  if (progression.gScore() >= 0) co_return;
  co_await message(u"Ton score est de " + Str(progression.gScore()) +
                       u". Tu ne peux plus explorer de"
                       u" nouveaux textes. Il faut que tu gagnes des points en refaisant"
                       u" un texte que tu as déjà réussi.",
                   u"ATTENTION");
  // On false the pupil is left with the warning alone and must earn points by redoing a story. On
  // true the gift is announced and the changed progression is saved.
  if (!progression.Renfloue()) co_return;
  co_await message(
      u"Tu n'as réussi aucun texte. Tu ne peux donc plus jouer."
      u" Heureusement, je suis dans un jour de bonté et je t'offre"
      u" 20 points pour pouvoir continuer à jouer. Economise-les",
      u"JE T'AIDE");
  co_await Sauve(progression);
}

// A forbidden story ends with a message and a story already solved needs a yes; any other access
// goes straight on. Nothing is read from the story's files until these questions are settled.
Task fyno2::ChoisitTexte(int gNumTexte) {
  const Accès accès = progression.AccèsA(gNumTexte);
  if (accès == Accès::Interdit) {
    co_await message(u"Impossible de faire ce texte. Choisis-en un que tu as déjà réussi.",
                     u"IMPOSSIBLE");
    co_return;
  }
  if (accès == Accès::AConfirmer) {
    const bool oui = co_await confirm(
        u"Tu as déjà réussi ce texte. Es-tu sûr(e) de vouloir le refaire ?", u"ATTENTION");
    if (!oui) co_return;
  }
  const Fiche& fiche = catalogue[gNumTexte];
  const Partie partie(fiche, ChargeHistoire(suite.dossier, fiche), progression);
  // The Partie carries the story and the progression to the next form, so the play form reads
  // neither the catalogue nor the list.
  PasseA<travail>(partie, Picture::load(suite.dossier, fiche.gImageTexte));
}

}  // namespace fyno
