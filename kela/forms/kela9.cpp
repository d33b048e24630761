/*
 * Runs an exercise in which several sentences stand side by side in a grid, one word per line,
 * with the words of each line shuffled between the columns. MarqueLigne() opens the current line,
 * a double click or Enter sends the column to VerifieMot(), and FinitLaPhrase() moves on to the
 * next sentence or ends the group. jeu_ knows the current line and sentence, and the grid follows
 * it.
 */
#include "kela/forms/kela9.h"

namespace kela {
namespace {

constexpr Size kCellule{2340, 250};
constexpr int kNbLignes = PhrasesMélangées::kNbLignes;

}  // namespace

kela9::kela9(Programme& programme)
    : Cadre(programme, {.titre = u" KELA - 9 - Phrases mélangées",
                        .placeOuiNon = {7080, 5160, 2400, 870},
                        .bipSiFaux = false,
                        .question = u"Veux-tu faire une autre série de phrases ?",
                        .titreQuestion = u"GROUPE DE PHRASES TERMINE"}) {
  AfficheModeEmploi();
  // Centres the grid: two sentences take 2 * 2340 = 4680, and what remains of the screen width is
  // split between both sides.
  const Rect première{(kDesignScreen.width - nbPhrases_ * kCellule.width) / 2, 80, kCellule.width,
                      kCellule.height};
  for (int ligne = 0; ligne < kNbLignes; ++ligne) {
    for (int colonne = 0; colonne < nbPhrases_; ++colonne) {
      const Look look{.at = première.moved(colonne * kCellule.width, ligne * kCellule.height),
                      .border = false,
                      .enabled = false};
      TextBox& cellule =
          txtGrilMots.emplace_back(fraExercice, look, TextBoxOptions{.locked = true});
      // The column is enough, because only cells of the current line are enabled and jeu_ knows
      // which line that is.
      cellule.onDoubleClick = cellule.onEnter = [this, colonne] { return VerifieMot(colonne); };
    }
  }
  // Time costs points of help: each tick counts as one more aid.
  Timer1.onTick = [this] {
    ++compteurs.gAides;
    AfficheScore();
  };
}

void kela9::AfficheModeEmploi() {
  Text consigne =
      u"\n    P H R A S E S      M E L A N G E E S  :  MODE D'EMPLOI\n\n"
      u"    Voici deux phrases écrites en colonnes :\n\n\n\n\n\n\n\n\n"
      u"    Dans le cadre jaune, j'ai récrit ces phrases en mélangeant les mots\n"
      u"    d'une même ligne :\n\n\n\n\n\n\n\n\n\n"
      u"    Tu remettras ces phrases en ordre. Tu auras " +
      Str(secondes_) + u" secondes pour réfléchir.\n";
  if (nbPhrases_ > 2) {
    consigne += u"    Mais, au niveau où tu joueras, je te présenterai " + Str(nbPhrases_) +
                u" phrases au lieu de 2.";
  }
  lblModeEmploi1.setText(consigne);
  lblModeEmploi3.setText(
      u"\n      >Les                                   >Un\n"
      u"      >nuages                                >chien\n"
      u"      >s'approchent                          >traverse\n"
      u"      >de                                    >la\n"
      u"      >nous.                                 >route.\n\n");
  lblModeEmploi2.setText(
      u"\n      Les                      Un\n"
      u"      chien     <---------->   nuages\n"
      u"      s'approchent             traverse\n"
      u"      la        <---------->   de\n"
      u"      route.    <---------->   nous.\n");
}

bool kela9::Présente() {
  if (!séance.TireGroupe(suite.hasard, nbPhrases_, PhrasesMélangées::Convient)) return false;
  jeu_.emplace(séance.groupe(), suite.hasard);
  for (int ligne = 0; ligne < kNbLignes; ++ligne) {
    for (int colonne = 0; colonne < nbPhrases_; ++colonne) {
      Cellule(colonne, ligne).setText(u"  " + jeu_->Case(colonne, ligne));
      // Undoes the black that MarqueLigne() gave to the cells in an earlier group.
      Cellule(colonne, ligne).setFore(kBlue);
    }
  }
  lblAffPh.setText(u"\n La phrase No 1 commence par     " + jeu_->PremierMot() +
                   u".\n\n Clique 2 fois sur ce mot puis continue jusqu'à la fin de la phrase.");
  // Counts the first sentence; FinitLaPhrase() counts each following one as it announces it, so
  // the last sentence, which isn't asked, isn't counted.
  ++compteurs.phrasesDemandées;
  MarqueLigne();
  return true;
}

void kela9::MarqueLigne() {
  for (int colonne = 0; colonne < nbPhrases_; ++colonne) {
    TextBox& cellule = Cellule(colonne, jeu_->LigneCourante());
    // Even columns are cyan and odd ones yellow, so neighbouring words stay distinct.
    cellule.setColors(kBlack, colonne % 2 == 0 ? kCyan : kYellow);
    cellule.setEnabled(true);
  }
  Reprend();
  Timer1.start();
}

Task kela9::VerifieMot(int colonne) {
  // Kept from before the check, because a right word moves LigneCourante() on and the cells to
  // clean are those of the line just played.
  const int ligne = jeu_->LigneCourante();
  const Coup coup = jeu_->VerifieMot(colonne, compteurs);
  if (coup != Coup::Faux) {
    lblAffPh.setText(u"\n" + jeu_->Trouvés());
    // The word leaves the grid for good, so fewer words remain on this line for the sentences that
    // follow.
    Cellule(colonne, ligne).clear();
    // Closes the whole line; otherwise its cells would still answer clicks after the next line has
    // opened.
    for (int i = 0; i < nbPhrases_; ++i) {
      Cellule(i, ligne).setEnabled(false);
      Cellule(i, ligne).setBack(kWhite);
    }
  }
  // Returns before MarqueLigne(), so that the next sentence's line opens only after its
  // announcement.
  if (coup == Coup::PhraseTerminée) return FinitLaPhrase();
  // After a wrong word this marks the same line again, as the current line hasn't moved.
  MarqueLigne();
  return Conclut(coup);
}

Task kela9::FinitLaPhrase() {
  EffaceVerdict();
  AfficheScore();
  // Tested first, since no further sentence is to be announced or counted once the group is over.
  if (jeu_->Fini()) {
    co_await message(u" Je ne te demande pas de trouver la dernière phrase. Ce serait trop facile.",
                     u"TROP FACILE!!");
    co_return co_await ProposeLaSuite();
  }
  const Text annonce = u" Tu vas faire la phrase No " + Str(jeu_->PhraseCourante()) +
                       u". Elle commence par      " + jeu_->PremierMot() + u".";
  co_await message(annonce, u"PHRASE TERMINEE");
  lblAffPh.setText({});
  ++compteurs.phrasesDemandées;
  AfficheScore();
  // Comes after the awaited message, so the first line of the new sentence isn't open while the
  // message is being read.
  MarqueLigne();
}

}  // namespace kela
