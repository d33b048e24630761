/*
 * Shows the theme's picture, either with a plain way back or with a question to answer by a click
 * on the picture or a typed number. Both kinds of answer end in `Juge`, which scores them and, on
 * success, closes the game through `FinJeu`.
 */
#include "zivu/forms/dessin.h"

#include "zivu/forms/zivu4.h"

namespace zivu {

Dessin::Dessin(Programme& programme, Rôle rôle)
    : Feuille(programme, {.caption = u" ", .back = kBlack}) {
  picDessin.setSpokenName(u"Image du thème");
  if (rôle == Rôle::Question) {
    PoseLaQuestion(règles::QuestionImage(état.séance.CibleDeLaQuestion()));
  } else {
    cmdRetDessin.onClick = [this] { unload(); };
  }
}

Task Dessin::load() {
  picDessin.setPicture(Picture::load(suite.dossier, Thème().gImageTheme));
  co_return;
}

void Dessin::PoseLaQuestion(règles::QuestionImage question) {
  lblQFin.setText(état.séance.Question());
  showAll(lblQFin, txtRép);
  cmdRetDessin.setText(u"Si tu ne sais pas, clique ici.");
  cmdRetDessin.setFont(sansBold(8));

  cmdRetDessin.onClick = [this, question] { DonneLIndice(question.Réponse()); };
  picDessin.onClickAt = [this, question](Point place) {
    return Juge(question.Clique(place), place, 700ms);
  };
  txtRép.onEnter = [this, question]() -> Task {
    // Copied now, because `Juge` empties the box on a wrong answer.
    const Choix réponse = txtRép.text();
    const int numéro = Valeur(txtRép.text());
    if (numéro != 0) {
      co_await Juge(question.Tape(numéro), réponse, 500ms);
    } else if (!refus_.Répète(Text(), clock())) {
      // Enter on the empty box, unless it is Enter again on the box that a wrong number emptied.
      DonneLIndice(question.Réponse());
    }
  };
}

void Dessin::DonneLIndice(int réponse) {
  // The points of the hint are added at each request, not just the first.
  lblQFin.setText(u"C'est le No " + Str(réponse) + u". Clique dessus.");
  lblScore.Ajoute(règles::QuestionImage::kIndice.points);
  txtRép.setFocus();
}

Task Dessin::Juge(Coup coup, Choix choix, Duration refus) {
  if (!coup.Réussi()) {
    // The box is emptied even when the wrong answer is a repeat that costs nothing.
    txtRép.clear();
    if (refus_.Répète(choix, clock())) co_return;
  }
  lblScore.Ajoute(coup.points);
  lblOui.setText(coup.Réussi() ? u"O U I" : u"N O N");
  lblOui.setBack(coup.Réussi() ? kGreen : kRed);
  lblOui.Montre(coup.Réussi() ? 500ms : refus);
  if (!coup.Réussi()) co_return;

  // Input is shut off before the wait, so that no second answer can be scored during it.
  fraDessin.setEnabled(false);
  setCloseBox(false);
  co_await Attendre(0.5);
  co_await FinJeu(*this);
}

}  // namespace zivu
