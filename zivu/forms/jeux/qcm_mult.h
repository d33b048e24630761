/*
 * Asks a question with several right answers and marks each chosen row OUI or NON in a second list
 * beside the first. Choisit judges single rows, while ListeFinie checks that the player has found
 * them all.
 */
#pragma once

#include "zivu/forms/jeux/jeu_de_liste.h"

namespace zivu {

/// A question with several right answers, all of which must be found.
class qcmMult : public JeuDeListe {
 public:
  explicit qcmMult(Programme& programme)
      : JeuDeListe(programme, u"Questionnaire à choix multiple - Plusieurs réponses",
                   BlocDe(programme).gDefinition, u"Clique 2 fois sur tes choix.",
                   Nombre(BlocDe(programme).gListeA) - 1) {
    Remplit(lstQcm, EnRetrait(jeu_.Réponses()));
    // Creates one blank row per answer, so that setRow has a row to fill.
    Remplit(lstOuiNon, Liste(jeu_.Réponses().size()));
    lstQcm.onChoose = [this](int ligne) { Choisit(ligne); };
    cmdListeFinie.onClick = [this] { return ListeFinie(); };
  }

 private:
  void Choisit(int ligne) {
    const Coup coup = jeu_.Choisit(ligne);
    // A choice without effect leaves the mark, the help and the count as they were.
    if (coup == kSansEffet) return;
    lstOuiNon.setRow(ligne, coup.Réussi() ? u"OUI" : u"NON");
    MontreAide(coup.Réussi() ? Text() : règles::Aide(bloc.gListeC, ligne));
    Compte(coup);
  }

  // An incomplete list gets a message and is not counted. A complete one goes straight to Continue
  // when gNumLexique is 0, and otherwise counts a win.
  Task ListeFinie() {
    if (!jeu_.Complète()) {
      MontreAide(u"Non, il en manque.");
    } else if (bloc.gNumLexique == 0) {
      co_await Continue();
    } else {
      lblAide.hide();
      Compte(Gagné(0));
    }
  }

  règles::QcmMult jeu_{bloc};

  // The base constructor has already placed lstQcm, so its top can be read here; the shared row
  // height keeps both lists level.
  ListBox lstOuiNon{fraPlateau,
                    {.at = {1620, lstQcm.at().top, 720, 0},
                     .font = sansBold(11),
                     .back = kYellow,
                     .enabled = false},
                    {.rowHeight = kLigne}};
  Button cmdListeFinie{fraPlateau,
                       Bouton({7380, 3000, 2040, 1260},
                              u"Quand la liste sera complète, tu cliqueras ici.", sansBold(11))};
};

}  // namespace zivu
