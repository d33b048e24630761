/*
 * Shows a list to read, then the list with an extra word that the pupil must pick out. The OK
 * button links the two stages: it adds the word through `jeu_`, refills `lstQcm` and gives it the
 * keyboard.
 */
#pragma once

#include "zivu/forms/jeux/jeu_de_liste.h"

namespace zivu {

/// Read a list, then find the word that was added to it.
class UnDeTrop : public JeuDeListe {
 public:
  // The base is built before `jeu_`, so the number of rows comes from `BlocDe(programme)`, plus
  // one for the word to be added.
  explicit UnDeTrop(Programme& programme)
      : JeuDeListe(programme, u"Un de plus",
                   u"Lis bien la liste ci-dessous.\n"
                   u"Quand tu l'auras bien lue, tu cliqueras sur OK.\n"
                   u"Elle réapparaîtra avec un mot de plus qu'il te faudra trouver.",
                   u"Clique 2 fois sur ton choix.", Nombre(BlocDe(programme).gListeA) + 1) {
    lblConsigne.hide();
    Remplit(lstQcm, EnRetrait(jeu_.Mots()));
    Saisie(cmdOk);
    cmdOk.onClick = [this] {
      cmdOk.hide();
      lblConsigne.show();
      // Must come before the refill, which reads `Mots()` again.
      jeu_.AjouteLIntrus(suite.hasard);
      Remplit(lstQcm, EnRetrait(jeu_.Mots(), 3));
      Saisie(lstQcm);
    };
    lstQcm.onChoose = [this](int ligne) {
      const Coup coup = jeu_.Choisit(ligne);
      MontreAide(coup.Réussi() ? Text() : règles::Aide(bloc.gListeC, 0));
      Juge(coup, ligne);
    };
  }

 private:
  règles::UnDeTrop jeu_{bloc};

  Button cmdOk{fraPlateau, Bouton({7500, 3030, 1800, 1080}, u"OK ", timesBold(36))};
};

}  // namespace zivu
