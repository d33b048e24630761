#pragma once

#include "zivu/forms/jeu.h"
#include "zivu/rules/jeux/dans_le_desordre.h"

namespace zivu {

/// A word written downwards: click a yellow cell, then type its letter.
class JeuDeCases : public Jeu {
 protected:
  JeuDeCases(Programme& programme, Text titre) : Jeu(programme, std::move(titre)) {
    onKey = [this](char16_t touche) { return Tape(CapitaleSeule(touche)); };
  }

  /// One cell per letter, from the first one down.
  void PoseLesCases(Container& parent, Look look) {
    for (int i = 0; i < length(jeu.Mot()); ++i, look.at.top += look.at.height) {
      Label& cellule = picLettre.emplace_back(parent, look);
      cellule.setSpokenName(u"Lettre" + Str(i + 1));
      cellule.onClick = [this, i] {
        Colore(jeu.CaseChoisie(), i);
        jeu.Choisit(i);
      };
    }
  }

  virtual void Colore(int quittée, int choisie) = 0;
  virtual void Refusée(int /*place*/) {}
  virtual void Trouvée(int /*place*/) {}

  /// A cell that is found keeps its green.
  void Peint(int place, Color fond, Color encre = kBlue) {
    if (!jeu.Trouvée(place)) picLettre[place].setColors(encre, fond);
  }

  règles::CasesAEcrire jeu{bloc.Mot()};

 private:
  Task Tape(char16_t lettre) {
    const int place = jeu.CaseChoisie();
    const Coup coup = lettre ? jeu.VerifieLettre(lettre) : kSansEffet;
    if (coup == kSansEffet) co_return;
    picLettre[place].setText(Text(1, lettre));
    Juge(coup, Text(1, lettre) + Str(place));  // The letter, in its cell.
    if (coup.Réussi()) {
      picLettre[place].setColors(kBlack, kGreen);
      picLettre[place].setEnabled(false);
      Trouvée(place);
      co_return;
    }
    co_await Attendre(0.5);
    if (jeu.Trouvée(place)) co_return;
    picLettre[place].setText({});
    Refusée(place);
  }

  std::deque<Label> picLettre;
};

}  // namespace zivu
