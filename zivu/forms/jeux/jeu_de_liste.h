#pragma once

#include "zivu/forms/jeu.h"
#include "zivu/rules/jeux/listes.h"

namespace zivu {

/// A question, a yellow list of answers, and a help under it.
class JeuDeListe : public Jeu {
 protected:
  static constexpr int kLigne = 270;

  /// `nbLignes` is the most that the list will hold.
  JeuDeListe(Programme& programme, Text titre, const Text& question, TextView consigne,
             int nbLignes)
      : Jeu(programme, std::move(titre)) {
    const int haut = 3630 - nbLignes * kLigne / 2;
    lblQuestion.setText(question);
    lblConsigne.setText(consigne);
    lblConsigne.place({2400, haut - 480, 4800, 420});
    lstQcm.place({2400, haut, 4800, 0});
    lblAide.place({1200, haut + nbLignes * kLigne + 240, 7200, 840});
    lstQcm.setSpokenName(u"Réponses");
    Saisie(lstQcm);
  }

  static void Remplit(ListBox& liste, const Liste& lignes) {
    liste.setRows(lignes);
    liste.resize({liste.at().width, liste.heightFor(Nombre(lignes))});
  }

  /// An empty help hides the label.
  void MontreAide(const Text& aide) {
    lblAide.setText(aide);
    lblAide.setVisible(!aide.empty());
  }

  Frame fraQuestion{fraPlateau, Consigne({})};
  Label lblQuestion{fraQuestion, Panneau({240, 120, 9120, 1200}, {}, courierBold(12))};
  Label lblConsigne{fraPlateau, Panneau({}, {}, sans(12), kYellow)};
  ListBox lstQcm{fraPlateau, {.font = sansBold(11), .back = kYellow}, {.rowHeight = kLigne}};
  Label lblAide{fraPlateau, Caché(Bordé(Panneau({}, {}, sansBold(12), kGreen)))};
};

/// The block of the game that is about to start, for a form that sizes its base from it.
inline const Bloc& BlocDe(Programme& programme) {
  return programme.Etat<Globales>().séance.Données();
}

}  // namespace zivu
