/*
 * Asks a question with one right answer; a wrong choice shows its own help and a right one clears
 * it.
 */
#pragma once

#include "zivu/forms/jeux/jeu_de_liste.h"

namespace zivu {

/// A question with one right answer.
class Q_C_M : public JeuDeListe {
 public:
  // The base's arguments are evaluated before bloc exists, so they read the block through BlocDe.
  explicit Q_C_M(Programme& programme)
      : JeuDeListe(programme, u"Questionnaire à Choix Multiple : 1 réponse",
                   BlocDe(programme).gDefinition, u"Clique 2 fois sur la bonne réponse.",
                   Nombre(BlocDe(programme).gListeA)) {
    Remplit(lstQcm, EnRetrait(bloc.gListeA));
    lstQcm.onChoose = [this](int ligne) {
      const Coup coup = jeu_.Choisit(ligne);
      MontreAide(coup.Réussi() ? Text() : jeu_.AidePour(ligne));
      Juge(coup, ligne);
    };
  }

 private:
  règles::Qcm jeu_{bloc};
};

}  // namespace zivu
