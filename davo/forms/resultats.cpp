/*
 * Shows a pupil the verdict on the problem just finished, beside the next problem to do in each
 * mode. On loading, the number of moves is graded against the problem's thresholds and the errors
 * allowed. A success is entered in the progress first, so that both panels can be written from the
 * new situation, and is saved last. A failure is shown but leaves the stored progress as it was.
 */
#include "davo/forms/resultats.h"

namespace davo {
namespace {

constexpr Rect kGauche{120, 300, 4350, 600}, kDroite{4590, 300, 4890, 600};

Look Titre(Rect place, Text texte) {
  return {.at = place,
          .text = std::move(texte),
          .font = sansBold(13.5),
          .back = kCyan,
          .align = Align::Middle,
          .border = true};
}

// Starts at the bottom of the title and has the same width, so moving kGauche or kDroite moves the
// whole panel.
Look SousLeTitre(Rect titre, Font police) {
  return {.at = {titre.left, titre.bottom(), titre.width, 4200},
          .font = police,
          .back = kBleuPâle,
          .border = true};
}

std::vector<Text> Lignes(Mention mention, int parfait, bool dernier) {
  using enum Mention;
  const Text mieux = u"Tu aurais pu trouver en " + Str(parfait) + u" coups.";
  switch (mention) {
    case Astucieux: return {u"Tu as trouvé d'une façon très astucieuse!!", u"Je te félicite. "};
    case Excellent: return {u"Excellent travail."};
    case SansFaute: return {u"Tu as fait un sans faute."};
    case UnCoupDeTrop: return {u"Mais tu aurais pu trouver en " + Str(parfait) + u" coups."};
    case Passable:
      // After the last problem there is no next exercise to promise, so the second line is left
      // out.
      if (dernier) return {mieux};
      return {mieux, u"Mais tu pourras faire l'exercice suivant."};
    case Presque: return {mieux, u"Je suis sûr que tu vas trouver juste", u"la prochaine fois."};
    case Etourdi: return {u"Tu as fait des erreurs.", u"Recommence en faisant plus attention."};
    // Leaves the switch for the return below, which also gives the function a result for a value
    // outside the list.
    case Perdu: break;
  }
  return {u"Je crois que tu es complètement perdu(e)."};
}

}  // namespace

Résultats::Résultats(Programme& programme)
    : Feuille(programme, {.caption = u"DAVO - 5 - Résultats"}),
      lblTitre(*this, Titre(kGauche, u"Résultats du problème terminé")),
      lblAffRésult(*this, SousLeTitre(kGauche, sans(9.75))),
      lblTitreTousRésult(*this, Titre(kDroite, u"Tous les résultats de Davo")),
      lbltousrésult(*this, SousLeTitre(kDroite, courier(9))) {}

Task Résultats::load() {
  const Note note(état.gNbCoupsTotal, état.problème.gSeuils, état.réglages.gErreursPermises);
  Progression progression(suite.gProgression, état.réglages);
  // Must come before Panneau, which reads the next problems from progression: otherwise the
  // problem just solved would still be shown as the one to do.
  if (note.Réussi()) progression.Réussit(état.problème.repère);
  lblAffRésult.setText(Appréciation(note));
  lbltousrésult.setText(Panneau(progression));
  // After a failure nothing has changed, so there is nothing to store or save.
  if (!note.Réussi()) co_return;
  suite.gProgression = progression.Ligne();
  co_await SauveProgression();
}

Text Résultats::Appréciation(const Note& note) const {
  const Probleme& problème = état.problème;
  const bool parModule = état.réglages.ParModule();
  const bool dernier = état.réglages.EstLeDernier(problème.repère);
  // The first threshold is the number of moves shown as necessary, and the one quoted in the
  // remarks.
  const int parfait = problème.gSeuils[0];

  Text texte = u"\n";
  const auto écrit = [&texte](const Text& ligne) { texte += u"         " + ligne + u"\n"; };
  écrit(u"MODE DE TRAVAIL : " + Text(parModule ? u"module par module" : u"AUTOMATIQUE") + u"\n");
  écrit(u"MODULE  :  " + état.réglages.Titre(problème.repère.module));
  écrit(u"PROBLEME No  :  " + Chiffres(problème.repère.rang));
  écrit(u"NOM abrégé   :  " + problème.gNomEnonce + u"\n");
  écrit(u"Nombre de coups nécessaires : " + Str(parfait));
  écrit(u"Nombre de coups joués       : " + Str(état.gNbCoupsTotal) + u"\n");
  // One grade can carry several remarks, and a remark several lines; they appear in the order of
  // note.mentions.
  for (const Mention mention : note.mentions) {
    for (const Text& ligne : Lignes(mention, parfait, dernier)) écrit(ligne);
  }

  texte += u"\n";
  // Three outcomes: the last problem solved ends the module or the whole series; a failure on the
  // last problem of a module announces no next work; otherwise the next work depends on success.
  // Failing the last problem in automatic mode thus still shows suiteSiManqué.
  if (dernier && note.Réussi()) {
    écrit(parModule ? u"Tu as terminé ce module." : u"Tu as terminé tous les problèmes.");
  } else if (!dernier || !parModule) {
    écrit(u"Prochain travail : " +
          (note.Réussi() ? problème.suiteSiRéussi : problème.suiteSiManqué));
  }
  return texte;
}

Text Résultats::Panneau(const Progression& progression) const {
  const Reglages& réglages = état.réglages;
  // An empty prochain means that nothing is left to do there, and sinon says so in place of a
  // problem's name.
  const auto nom = [&](std::optional<Repère> prochain, TextView sinon) {
    return prochain ? réglages.NomEnonce(*prochain) : Text(sinon);
  };
  Text texte = u"\n     PROCHAINS PROBLEMES A FAIRE :\n\n     MODE AUTOMATIQUE : " +
               nom(progression.ProchainAutomatique(), u"Tout est terminé") +
               u"\n\n     MODULE PAR MODULE :\n";
  for (int module = 1; module <= réglages.gNbModules(); ++module) {
    // Padding the titles to 20 characters lines up the colons, which works because this label uses
    // a fixed-width font.
    texte += u"       - " + padded(réglages.Titre(module), 20) + u": " +
             nom(progression.ProchainDuModule(module), u"Module terminé") + u"\n";
  }
  return texte;
}

}  // namespace davo
