/*
 * Takes a pupil through one problem: choosing the data, choosing the steps, rereading them in
 * order, then calculating each one. The objects données, étapes and calculs judge the answers and
 * count the tries; the code here turns their verdicts into sentences and arranges the controls.
 * The member phase decides what a click on the list or on the OK button means. The solution
 * retained among the steps supplies the calculations, and the total of tries goes to état before
 * the results screen opens.
 */
#include "davo/forms/davo4.h"

#include <algorithm>

#include "davo/forms/dessins.h"

namespace davo {
namespace {

// The list of steps and the entry box share the width of the calculations: the box gets what the
// list leaves, 9175 - 5900 = 3275.
constexpr int kLargeurDesEtapes = 5900, kGaucheDesCalculs = 100, kLargeurDesCalculs = 9175;

struct Commentaire {
  TextView texte{};
  Ton ton = kTonNormal;
};

Commentaire Sur(CodeDonnée code) {
  using enum CodeDonnée;
  switch (code) {
    case Nécessaire: return {u"Oui, cette donnée est nécessaire."};
    case Réponse: return {u"Ce n'est pas une donnée. C'est la réponse que j'attends.", kTonErreur};
    case ATrouver: return {u"Ce sera à toi de trouver."};
    case Inutile: return {u"Cette donnée ne servirait à rien.", kTonErreur};
    case TropCompliquée: return {u"Ce serait trop compliqué. Réfléchis..."};
    case Ridicule:
      return {u"C'est ridicule!!! Cette donnée n'a rien à voir avec le problème.", kTonErreur};
    case DéjàChoisie: return {u"Tu as déjà choisi cette donnée."};
    // A code without a remark gives an empty text, which replaces the remark shown before.
    default: return {};
  }
}

Commentaire Sur(CodeEtape code) {
  using enum CodeEtape;
  switch (code) {
    case DéjàChoisie: return {u"Tu as déjà choisi cette étape."};
    case Nécessaire: return {u"O  U  I, cette étape est nécessaire"};
    case PlusTard: return {u"O  U  I, cette étape est nécessaire, mais plus tard."};
    case Inutile: return {u"Cette étape ne sert à rien.", kTonErreur};
    case Donnée:
      return {u"INUTILE : ce n'est pas une étape du problème. C'est une donnée.", kTonErreur};
    case Ridicule: return {u"RIDICULE!!! Tu fais n'importe quoi!", kTonErreur};
    case TropLongue:
      return {u"Si tu choisissais cette étape, ton problème serait trop long.", kTonErreur};
    case Ecartée:
      return {
          u"Maintenant, cette étape ne sert à  rien, car tu as choisi une autre façon de faire "
          u"le problème.",
          kTonErreur};
    case NonDemandée: return {u"Ce renseignement n'est pas demandé.", kTonErreur};
    case Incalculable:
      return {u"Ceci ne peut pas être calculé avec les données fournies.", kTonErreur};
  }
  // Reached by a code that has no case; JugeEtape() answers the empty text with a beep.
  return {};
}

struct Avis {
  Text texte;
  Text titre;
};

/// An example keeps to one line: its blanks become no-break spaces.
Text Exemple(TextView texte) {
  return replaced(texte, u" ", u"\u00A0");
}

Avis Sur(Refus refus) {
  using enum Refus;
  switch (refus) {
    case Impossible: return {u"Cette opération est impossible.", u"ERREUR"};
    case PasUneOpération:
      return {u"Tu n'as pas écrit une opération. Exemple d'opérations : " + Exemple(u"569 + 57") +
                  u"  ou  " + Exemple(u"45 - 12") + u"  ou " + Exemple(u"87 x 8") + u"  ou  " +
                  Exemple(u"597 : 12"),
              u"E R R E U R"};
    case ParenthèseManquante: return {u"Il manque une parenthèse.", u"PARENTHESE MANQUANTE"};
    case RésultatAttendu:
      return {u"Ecris le résultat de la conversion. Exemple : si tu dois convertir " +
                  Exemple(u"1,5 m en cm") + u", tu dois écrire 150.",
              u"ATTENTION CONVERSION"};
    case MauvaiseConversion:
      return {u"Erreur de conversion. Utilise  le tableau des unités.", u"ERREUR DE CONVERSION"};
    // Leaves the switch for the general message below, which also serves any value without a case.
    case MauvaiseOpération: break;
  }
  return {u"Erreur d'opération", u"ERREUR"};
}

Text TrouvéEn(int coups) {
  return u"Tu as trouvé en " + Str(coups) + u" coup" + (coups < 2 ? u"." : u"s.");
}

/// What the OK button of the first two stages answers.
template <class Choix>
Text Bilan(const Choix& choix, int manquantes, TextView chose) {
  // The count of missing items comes first: the number of tries is only discussed once nothing is
  // missing.
  if (manquantes == 1) return u"Il manque une " + Text(chose) + u".";
  if (manquantes > 1) return u"Il manque plusieurs " + Text(chose) + u"s.";
  // Seven tries where five were enough gives both figures; equal counts give the perfect score.
  const int idéal = choix.CoupsNécessaires();
  return u"D'accord. " + TrouvéEn(choix.gNbCoups()) +
         (choix.gNbCoups() > idéal ? u"Mais tu aurais dû trouver en " + Str(idéal) + u" coups."
                                   : u"                 P A R F A I T ");
}

// Puts a zero in place of the leading blank, so " .5" becomes "0.5"; other numbers pass unchanged.
Text AvecZéro(double nombre) {
  const Text texte = Affiché(nombre);
  return texte.starts_with(u" .") ? u"0" + texte.substr(1) : texte;
}

Text Consignes(TextView quoiChoisir, TextView bouton) {
  return u"\n" + Text(quoiChoisir) + u"\nClique 2 fois sur celles que tu veux sélectionner.\n" +
         u"Quand tu auras fini, tu cliqueras sur <" + Text(bouton) + u">.";
}

Volet::Modèle ModèleDesDonnées() {
  return {.fond = bgr(0x80FFFF),
          .consignes = Consignes(u"Lis bien la petite histoire ci-dessus. Pour trouver ce qui "
                                 u"t'est demandé, tu as besoin de données.",
                                 u"Données OK"),
          .légendeOk = u"Données OK",
          .légendeMots = u"Aide pour les mots signalés par une *",
          .policeListe = sansBold(10),
          .hauteurLigne = 240,
          .largeurMarques = 750,
          .couleurMarques = kBlue};
}

Volet::Modèle ModèleDesEtapes(const Stade& stade) {
  // One step of more than 45 characters is enough to put the whole list in the smaller font with
  // lower rows.
  const bool serrée = std::ranges::any_of(
      stade.entrées, [](const Entrée& entrée) { return length(entrée.texte) > 45; });
  return {.fond = bgr(0x80C0FF),
          .consignes = Consignes(
              u"Choisis les étapes que tu dois suivre en respectant le bon ordre.", u"Etapes OK"),
          .légendeOk = u"Etapes OK",
          .légendeMots = u"Explications des mots     signalés par une *",
          .policeListe = sansBold(serrée ? 8 : 10),
          .hauteurLigne = serrée ? 240 : 300,
          .largeurMarques = 1500,
          .couleurMarques = kBlack};
}

}  // namespace

// Both frames are built from the problem at once, but only the data frame opens; PrepareEtapes()
// opens the other when its turn comes.
davo4::davo4(Programme& programme)
    : Feuille(programme, {.caption = u"DAVO - 4 - Travail de l'élève"}),
      fraChD(*this, problème.données, ModèleDesDonnées()),
      fraEtap(*this, problème.étapes, ModèleDesEtapes(problème.étapes)) {
  fraChD.Ouvre(problème.gNomEnonce + u" - Choix des données", problème.données.énoncé);

  fraChD.lstChoix.onChoose = [this](int ligne) { JugeDonnee(ligne); };
  // The Enter key is judged without a row, unlike a choice in the list.
  fraChD.lstChoix.onEnter = [this] { JugeDonnee(std::nullopt); };
  fraChD.cmdOk.onClick = [this] { return ValideDonnées(); };
  lstEtapEtap.onChoose = [this](int ligne) {
    // The list stays on screen after this stage, but in the order of the solution. Its row numbers
    // no longer match the problem's entries, so choices are ignored from then on.
    if (phase == Phase::Etapes) JugeEtape(ligne);
  };
  fraEtap.cmdOk.onClick = [this] { return ValideEtapes(); };

  txtCalcul.setSpokenName(u"Ton calcul");
  txtCalcul.filter = ToucheDeCalcul;
  txtCalcul.onEnter = [this] { return VerifieCalcul(); };
  cmdAidOp.onClick = [this] { AideOpération(); };
  cmdVoirTabConv.onClick = [this] { MontreLeTableau(); };
}

void davo4::JugeDonnee(std::optional<int> ligne) {
  const CodeDonnée code = données.JugeDonnee(ligne);
  const auto [texte, ton] = Sur(code);
  fraChD.Commente(texte, ton);
  // Dereferencing ligne relies on the judge answering Nécessaire only when a row was given.
  if (code == CodeDonnée::Nécessaire) fraChD.lstOuiNon.setRow(*ligne, u" OUI");
}

// The verdict is shown and closed before the frame changes; with something missing, the pupil
// stays on the same choice.
Task davo4::ValideDonnées() {
  const int manquantes = données.Valide();
  co_await message(Bilan(données, manquantes, u"donnée"), u"");
  if (manquantes == 0) PrepareEtapes();
}

void davo4::PrepareEtapes() {
  phase = Phase::Etapes;
  fraChD.hide();
  fraEtap.Ouvre(problème.gNomEnonce + u" - Etapes du raisonnement", tirage.gEnonce);
}

void davo4::JugeEtape(int ligne) {
  const CodeEtape code = étapes.JugeEtape(ligne);
  const auto [texte, ton] = Sur(code);
  fraEtap.Commente(texte, ton);
  if (texte.empty()) beep();
  if (code == CodeEtape::Nécessaire) {
    // The number is read after the judgement, so it includes the step just accepted and follows
    // the order of discovery.
    fraEtap.lstOuiNon.setRow(ligne, u" Etape No " + Str(étapes.gNbTrouves()));
  }
}

// The same button serves two stages: it checks the choice first, then, on the reread list, starts
// the calculations.
Task davo4::ValideEtapes() {
  if (phase == Phase::Relecture) co_return CommenceLesCalculs();
  const int manquantes = étapes.Valide();
  co_await message(Bilan(étapes, manquantes, u"étape"), u"");
  if (manquantes == 0) MontreLesEtapesDansLOrdre();
}

void davo4::MontreLesEtapesDansLOrdre() {
  phase = Phase::Relecture;
  fraEtap.setBack(kMagenta);
  fraEtap.Commente(
      u"Revoici les étapes que tu as choisies, mais, cette fois-ci, dans l'ordre.\n"
      u"Clique sur < Etapes OK > pour continuer.",
      {kBlack, kGreen});
  // The marks belong to rows in the problem's order and would stand beside the wrong steps once
  // the list is reordered.
  hideAll(fraEtap.lstOuiNon, fraEtap.cmdAbandon, fraEtap.cmdAidMot, fraEtap.cmdAidPb);
  ListeLesEtapes(1200, 0);
}

// Goes from a rank in the retained solution to an entry of the problem: if the solution starts
// with entry 4, rank 0 gives the text of entry 4. It is used only after the steps have been
// validated, when a solution is there.
const Text& davo4::TexteDeLEtape(int rang) const {
  return problème.étapes.entrées[étapes.SolutionRetenue().étapes[rang]].texte;
}

// The list starts lower by one row for each calculation done, which takes that row's place.
void davo4::ListeLesEtapes(int gauche, int déjàFaites) {
  lstEtapEtap.clear();
  for (int rang = déjàFaites; rang < étapes.CoupsNécessaires(); ++rang) {
    lstEtapEtap.add(u"Etape " + Str(rang + 1) + u"  > " + TexteDeLEtape(rang));
  }
  // With two calculations done and rows of 240, the list starts 480 lower.
  lstEtapEtap.place({gauche, fraEtap.lstOuiNon.at().top + déjàFaites * fraEtap.hauteurLigne,
                     kLargeurDesEtapes, lstEtapEtap.heightFor(lstEtapEtap.count())});
  // After the last calculation no row is left and the empty list disappears.
  lstEtapEtap.setVisible(lstEtapEtap.count() > 0);
}

void davo4::CommenceLesCalculs() {
  phase = Phase::Calculs;
  // Created only now because it needs the solution the pupil settled on. Before this point calculs
  // is empty, and the methods that dereference it belong to this phase.
  calculs.emplace(étapes.SolutionRetenue(), tirage.ValeursTirees);
  fraEtap.setText(problème.gNomEnonce + u" - Calculs");
  fraEtap.cmdOk.hide();
  // The abandon button was hidden for the rereading; it returns level with the help button, now
  // that OK is gone.
  fraEtap.cmdAbandon.moveTo({fraEtap.cmdAbandon.at().left, cmdAidOp.at().top});
  fraEtap.cmdAbandon.show();
  ListeLesEtapes(kGaucheDesCalculs, 0);
  PrepareCalcul();
}

void davo4::PrepareCalcul() {
  const bool conversion = calculs->CalculCourant().opération.conversion;
  // One of the two aids is offered at a time: the table of units for a conversion, the name of the
  // operation otherwise.
  cmdVoirTabConv.setVisible(conversion);
  cmdAidOp.setVisible(!conversion);
  fraEtap.Dit(u"\nDans la fenêtre verte, écris " +
                  Text(conversion ? u"la CONVERSION" : u"l'opération") +
                  u" qui correspond à l'étape No " + Str(calculs->NbFaits() + 1) +
                  u" .\nEnsuite presse la touche ENTREE.",
              {kBlack, conversion ? kCyan : kYellow});

  // The box stands beside the first remaining step, so the list must already be in its new place
  // when this runs.
  const Rect liste = lstEtapEtap.at();
  txtCalcul.place(
      {liste.right(), liste.top, kLargeurDesCalculs - liste.width, lstEtapEtap.heightFor(1)});
  txtCalcul.clear();
  txtCalcul.show();
  txtCalcul.setFocus();
}

// An empty result means the calculation is accepted. A refusal leaves the typed text and the box
// as they are for another try; in both cases the table of units is put away.
Task davo4::VerifieCalcul() {
  const std::optional<Refus> refus = calculs->VerifieCalcul(txtCalcul.text());
  picEtap.hide();
  if (refus) {
    const Avis avis = Sur(*refus);
    co_await message(avis.texte, avis.titre);
    co_return;
  }
  // The finished steps are redrawn first because this moves the list, and PrepareCalcul() places
  // the box from the list's position.
  MontreLesCalculsFaits();
  if (calculs->Finis()) co_return co_await Termine();
  PrepareCalcul();
}

void davo4::MontreLesCalculsFaits() {
  Text CalculsFaits;
  for (int rang = 0; rang < calculs->NbFaits(); ++rang) {
    CalculsFaits += TexteDeLEtape(rang) + u" = " + AvecZéro(calculs->Résultats()[rang]) + u"  " +
                    étapes.SolutionRetenue().calculs[rang].unité + u"\n";
  }
  // Moves the list before the label is measured: the label fills the space between the old top and
  // the new one. Even an empty list has been placed before it is hidden, so this holds after the
  // last calculation too.
  ListeLesEtapes(kGaucheDesCalculs, calculs->NbFaits());
  const int haut = fraEtap.lstOuiNon.at().top;
  lblCalculsFaits.place({kGaucheDesCalculs, haut, kLargeurDesCalculs, lstEtapEtap.at().top - haut});
  lblCalculsFaits.setText(CalculsFaits);
  lblCalculsFaits.show();
}

Task davo4::Termine() {
  txtCalcul.hide();
  // One accepted entry per calculation is the ideal, so three calculations found in four tries
  // miss the perfect score by one.
  const int coups = calculs->gNbCoups(), idéal = calculs->NbFaits();
  état.gNbCoupsTotal = données.gNbCoups() + étapes.gNbCoups() + coups;
  const Text bilan =
      TrouvéEn(coups) +
      (coups == idéal ? u" P A R F A I T." : u" Mais tu aurais pu trouver en " + Str(idéal) + u".");
  // The result of the last calculation serves as the answer to the problem, with its unit.
  const Text titre = u"CALCULS TERMINES . Réponse : " + Affiché(calculs->Résultats().back()) +
                     u" " + étapes.SolutionRetenue().calculs.back().unité;
  co_await message(bilan, titre);
  unload();
  Affiche(kEcranRésultats);
}

// Replaces the instructions with the name of the expected operation, then returns the focus to the
// entry box so that typing can go on.
void davo4::AideOpération() {
  fraEtap.lblConsignes.setText(u"\nTu dois faire une " +
                               Text(calculs->CalculCourant().opération.nom) + u".");
  txtCalcul.setFocus();
}

void davo4::MontreLeTableau() {
  txtCalcul.setFocus();
  DessineTableau(picEtap, LitTableau(suite.dossier, problème.gNumTableau), problème.gNumTableau);
  // The table covers the instructions, taking their exact place, until VerifieCalcul() hides it.
  picEtap.place(fraEtap.lblConsignes.at());
  picEtap.show();
}

}  // namespace davo
