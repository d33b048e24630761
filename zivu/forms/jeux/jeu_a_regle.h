/*
 * Puts a menu in front of a game, from which the player starts it, reads its rules or gives up. A
 * derived class supplies the game and the rules through MontreLeJeu and MontreLaRègle, both called
 * from button handlers once the frames have been switched.
 */
#pragma once

#include "zivu/forms/jeu.h"

namespace zivu {

/// A game that opens on a choice: play, watch the rules first, or cancel.
class JeuARègle : public Jeu {
 protected:
  JeuARègle(Programme& programme, Text titre) : Jeu(programme, std::move(titre)) {
    // The bottom frame stays hidden through the menu and the rules, and returns when the game
    // starts.
    FraDuBas.hide();
    cmdJeu.onClick = [this] {
      fraChoix.hide();
      FraDuBas.show();
      Saisie(*this);
      MontreLeJeu();
    };
    cmdRègle.onClick = [this] {
      fraChoix.hide();
      fraRègle.show();
      MontreLaRègle();
    };
    cmdFinRègle.onClick = [this] {
      // A demonstration still running is cancelled before its frame is hidden, so it does not play
      // on behind the menu.
      démonstration.cancel();
      fraRègle.hide();
      fraChoix.show();
      Saisie(cmdJeu);
    };
    cmdRetour.onClick = [this] { return Abandonne(); };
    Saisie(cmdJeu);
  }

  // Called on a click and not from the constructor, where the derived part would not exist yet.
  virtual void MontreLeJeu() = 0;
  virtual void MontreLaRègle() = 0;

  Frame fraRègle{fraPlateau,
                 Caché(Cadre({0, 0, kLargeur, kHauteurPlateau}, u"Règle du jeu", kLightGrey))};
  Label lblRègle{fraRègle, Panneau({90, 420, 9420, 1380}, {}, sans(12), kWhite)};
  Job démonstration{*this};

 private:
  Button cmdFinRègle{fraRègle, Bouton({3600, 5460, 2400, 660}, u"RETOUR")};
  Frame fraChoix{fraPlateau, Cadre({2880, 1920, 4335, 2295}, u"Clique sur ton choix.", kYellow)};
  Button cmdJeu{fraChoix, Bouton({480, 420, 3375, 525}, u"J   E   U")};
  Button cmdRègle{fraChoix, Bouton({480, 1020, 3375, 525}, u"REGLE DU JEU")};
  Button cmdRetour{fraChoix, Bouton({480, 1620, 3375, 525}, u"ANNULATION")};
};

}  // namespace zivu
