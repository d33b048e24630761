/*
 * Shows a sentence group by group, hides it, and has the pupil rebuild it from its shuffled words.
 * Présente prepares jeu_ and the controls, then starts MontreLesGroupes as a job that runs while
 * the form goes on answering clicks. VerifieMot can therefore be called while the groups are shown
 * again, and it has to take the running job into account.
 */
#include "kela/forms/kela3.h"

#include <algorithm>

namespace kela {
namespace {

constexpr ParNiveau<int> kCorps{{14, 14, 12, 12, 11, 11, 10, 10, 10}};
// Links a font size to the height of its line, both ways: 14 points take 350 twips.
constexpr int kTwipsDeLigneParPoint = 25;
// Narrow, the rebuilt sentence ends at 4995, short of the pile of groups at 5100; wide, it runs
// over the pile's place.
constexpr int kEtroite = 4935, kLarge = 9495;
constexpr int kBas = 6720, kSousLaPile = 60;

}  // namespace

kela3::kela3(Programme& programme)
    : Cadre(programme, {.titre = u"KELA - 3 - Reconstitution de phrases",
                        .placeOuiNon = {2595, 3180, 2400, 900},
                        .placeAbandon = {2595, 6090, 2400, 570},
                        .duréeOuiNon = 0.5,
                        .question = u"Veux-tu reconstituer une autre phrase ?"}) {
  AfficheModeEmploi();
  cmdContinuer.setText(u"Pour continuer,clique ici.");
  txtAffPh.setSpokenName(u"Phrase reconstruite");
  lstAffMots.setSpokenName(u"Mots de la phrase");
  lstAffMots.onChoose = [this](int rang) { return VerifieMot(rang); };
  cmdAccélérer.onClick = [this] {
    jeu_->Accélère();
    AfficheVitesse();
  };
  cmdRevoirPh.onClick = [this] {
    ++compteurs.gAides;
    // The help is counted first, so that the score shown includes it.
    AfficheScore();
    défilement_.start(MontreLesGroupes());
  };
}

void kela3::AfficheModeEmploi() {
  lblModeEmploi1.setText(
      u"\n   Je vais afficher une phrase découpée en groupes de mots.\n"
      u"   Puis je l'effacerai très vite. Ensuite, j'afficherai les mots de la phrase,\n"
      u"       mais dans le désordre.\n"
      u"   Tu devras reconstruire la phrase mot par mot.   EXEMPLE :\n\n\n\n"
      u"                          : forme la phrase : \n\n\n\n\n"
      u"   Si l'affichage te paraît trop lent, tu l'accélèreras en cliquant sur\n"
      u"   le bouton prévu à cet effet.");
  lblModeEmploi2.setText(u"\n   ciel\n   est\n   Le\n   bleu");
  lblModeEmploi3.setText(u" Le ciel est bleu.");
}

bool kela3::Présente() {
  if (!séance.TirePhrase(suite.hasard)) return false;
  jeu_.emplace(séance.phrase(), gNiveau, suite.hasard);

  hideAll(txtAffPh, lstAffMots);
  txtAffPh.setText(
      u" Pour reconstruire la phrase, clique 2 fois sur ton choix dans la liste ci-dessous.");
  lstAffMots.clear();
  for (const Text& mot : jeu_->Liste()) lstAffMots.add(u' ' + mot);
  const Rect liste = lstAffMots.at();
  // The list starts at 1200, so it gets at most 5520, however many words there are.
  lstAffMots.resize(
      {liste.width, std::min(lstAffMots.heightFor(lstAffMots.count()), kBas - liste.top)});

  // The groups of a very long sentence are set smaller, so that the last ones stay on the screen.
  // Below them the pile keeps room for the tails of the letters of the last one.
  const int nbGroupes = std::ssize(jeu_->gGroupes());
  const Rect pile = lblAffGroupes.at();
  // Needs at least one group. From the top at 60, the pile has 6600 to share: with 20 groups, a
  // 350 line shrinks to 330, which is 13.2 points, and the pile is 6660 high.
  const int HauteurLigne = std::min(kCorps[gNiveau] * kTwipsDeLigneParPoint,
                                    (kBas - kSousLaPile - pile.top) / nbGroupes);
  lblAffGroupes.setFont(sansBold(static_cast<double>(HauteurLigne) / kTwipsDeLigneParPoint));
  lblAffGroupes.resize({pile.width, HauteurLigne * nbGroupes + kSousLaPile});
  défilement_.start(MontreLesGroupes());
  return true;
}

// On the first showing the words are still hidden by Présente. On a later one they stay in view
// and can be chosen.
Task kela3::MontreLesGroupes() {
  txtAffPh.resize({kEtroite, txtAffPh.at().height});
  hideAll(cmdRevoirPh, cmdAbandon);
  showAll(lblAffGroupes, cmdAccélérer);
  AfficheVitesse();
  Text pile;
  for (const Text& groupe : jeu_->gGroupes()) {
    pile += u"  > " + groupe + u"\n";
    lblAffGroupes.setText(pile);
    // The duration is passed by address and asked for again at each group, so that a click on
    // cmdAccélérer can count while the groups are being shown.
    co_await Attendre(&jeu_->DureeGroupe());
  }
  RangeLesGroupes();
  lstAffMots.setFocus();
}

void kela3::RangeLesGroupes() {
  hideAll(lblAffGroupes, cmdAccélérer);
  showAll(txtAffPh, lstAffMots, cmdRevoirPh, cmdAbandon);
}

void kela3::AfficheVitesse() {
  cmdAccélérer.setText(u"Accélérer l'affichage (vitesse=" + Str(jeu_->Vitesse()) + u"/10)");
}

Task kela3::VerifieMot(int rang) {
  const Coup coup = jeu_->VerifieMot(rang, compteurs);
  if (coup == Coup::Ignoré) co_return;
  // The row is blanked, not removed, so the ranks of the others stay those that jeu_ expects.
  if (coup != Coup::Faux) lstAffMots.setRow(rang, {});
  // The last word may be picked while the groups are shown again.
  if (coup == Coup::PhraseTerminée && défilement_.running()) {
    // The job reads jeu_, which the next Présente replaces, so it must not outlive the sentence.
    // Once cancelled it no longer reaches its own call to RangeLesGroupes, hence the one here.
    défilement_.cancel();
    RangeLesGroupes();
  }
  // While the groups are in view the text must stay narrow, or it would cover them.
  if (!défilement_.running()) txtAffPh.resize({kLarge, txtAffPh.at().height});
  txtAffPh.setText(jeu_->Reconstruite());
  co_await Conclut(coup);
}

}  // namespace kela
