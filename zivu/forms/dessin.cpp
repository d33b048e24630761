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
    return Juge(question.Clique(place), 700ms);
  };
  txtRép.onEnter = [this, question]() -> Task {
    const int numéro = Valeur(txtRép.text());
    if (numéro != 0) {
      co_await Juge(question.Tape(numéro), 500ms);
    } else if (!lblOui.visible()) {
      DonneLIndice(question.Réponse());
    }
  };
}

void Dessin::DonneLIndice(int réponse) {
  lblQFin.setText(u"C'est le No " + Str(réponse) + u". Clique dessus.");
  lblScore.Ajoute(règles::QuestionImage::kIndice.points);
  txtRép.setFocus();
}

Task Dessin::Juge(Coup coup, Duration refus) {
  if (!coup.Réussi()) {
    txtRép.clear();
    if (lblOui.visible()) co_return;
  }
  lblScore.Ajoute(coup.points);
  lblOui.setText(coup.Réussi() ? u"O U I" : u"N O N");
  lblOui.setBack(coup.Réussi() ? kGreen : kRed);
  lblOui.Montre(coup.Réussi() ? 500ms : refus);
  if (!coup.Réussi()) co_return;

  fraDessin.setEnabled(false);
  setCloseBox(false);
  co_await Attendre(0.5);
  co_await FinJeu(*this);
}

}  // namespace zivu
