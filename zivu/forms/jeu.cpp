/*
 * Carries a game from its first move to its win. `Juge` filters and flashes wrong moves, then
 * `Compte` scores, and a win goes through `Gagne` to the panel whose button calls `Continue`.
 * `saisie_` remembers which control gets the focus back.
 */
#include "zivu/forms/jeu.h"

#include "zivu/forms/dessin.h"
#include "zivu/forms/lexiq.h"
#include "zivu/forms/zivu4.h"

namespace zivu {

Jeu::Jeu(Programme& programme, Text titre, Ajustement ajustement)
    : Feuille(programme, {.caption = std::move(titre), .back = kBlack, .closeBox = false},
              ajustement) {
  HauteurExplic(kHauteurConsigne);
  CmdAbandon.onClick = [this] { return Abandonne(); };
  setWayOut(CmdAbandon);
  cmdLexique.onClick = [this] { Ouvre<lexiq>(); };
  cmdImage.onClick = [this] { Ouvre<Dessin>(Dessin::Rôle::Détour); };
  cmdExplic.onClick = [this] { return Continue(); };
  // Until a game says otherwise: the first button, which Enter would press, is the abandon.
  Saisie(*this);
}

void Jeu::Compte(Coup coup) {
  lblScore.Ajoute(coup.points);
  if (coup.verdict == Verdict::Gagné) Gagne();
}

void Jeu::Juge(Coup coup, const Choix& choix) {
  if (coup.verdict == Verdict::Faux) {
    // Leaving here skips `Compte`, so the repeated choice costs nothing.
    if (refus_.Répète(choix, clock())) return;
    lblNon.Montre();
  } else if (coup.Réussi()) {
    // Forgetting the refusal lets the same choice be charged again if it is wrong later.
    refus_.Oublie();
    lblNon.hide();
  }
  Compte(coup);
}

void Jeu::Saisie(Control& contrôle) {
  saisie_ = &contrôle;
  contrôle.setFocus();
}

void Jeu::HauteurExplic(int hauteur) {
  FraExplic.place({0, 0, kLargeur, hauteur});
  // A panel shorter than the board puts text and button side by side; at full height the button
  // goes below the text.
  if (hauteur < kHauteurPlateau) {
    lblExplic.place({120, 420, 6780, hauteur - 540});
    cmdExplic.place({7020, 420, 2460, hauteur - 540});
  } else {
    lblExplic.place({1410, 1800, 6780, 1500});
    cmdExplic.place({2700, 3720, 4200, 900});
  }
}

Task Jeu::activate() {
  saisie_->setFocus();
  co_return;
}

Task Jeu::Abandonne() {
  const bool oui = co_await confirm(u"Es-tu sûr(e) de vouloir abandonner?", u"ABANDON ? ");
  if (oui) {
    unload();
  } else {
    saisie_->setFocus();
  }
}

void Jeu::Gagne() {
  fraPlateau.setEnabled(false);
  // Number 0 means no lexicon article, and the panel keeps the text it had.
  if (bloc.gNumLexique != 0) {
    const Article& article = Thème().ArticleNo(bloc.gNumLexique);
    FraExplic.setText(u"  " + article.gMotLexique);
    lblExplic.setText(article.gExplication);
  }
  FraExplic.show();
  // From now on, coming back from the lexicon or the picture returns to this button.
  Saisie(cmdExplic);
}

Task Jeu::Continue() {
  if (état.séance.QuestionAPoser()) {
    PasseA<Dessin>(Dessin::Rôle::Question);
  } else {
    co_await FinJeu(*this);
  }
}

}  // namespace zivu
