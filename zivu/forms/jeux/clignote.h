/*
 * Shows the word's letters in shuffled cells and blinks them one after another in the word's
 * order, then asks the player to type the word. Control moves between two phases through Montre: a
 * coroutine held by clignotement_ runs the blinking and counts each letter it completes, and the
 * answer phase follows when it ends or when the player stops it. From the answer phase the player
 * can start the blinking again.
 */
#pragma once

#include "zivu/forms/jeu.h"
#include "zivu/rules/jeux/mot_entier.h"

namespace zivu {

/// The shuffled letters blink in the word's order.
class Clignote : public Jeu {
 public:
  explicit Clignote(Programme& programme) : Jeu(programme, u"Lettres clignotantes") {
    HauteurExplic(kHauteurPlateau);
    // Letter i of the word is written in the cell that jeu_ assigns to it, so FaitClignoter must
    // go through the same CaseDe to light the right one.
    for (int i = 0; i < n_; ++i) lblLettre[jeu_.CaseDe(i)].setText(slice(bloc.Mot(), i, 1));
    // One handler serves the first start and every replay; hiding cmdPret again on a replay
    // changes nothing.
    cmdPret.onClick = cmdAide.onClick = [this] {
      cmdPret.hide();
      Montre(Phase::Clignotement);
      clignotement_.start(FaitClignoter());
    };
    cmdEcrire.onClick = [this] {
      // The cancel comes before the change of phase, otherwise the coroutine would go on blinking
      // and counting letters behind the answer box.
      clignotement_.cancel();
      Montre(Phase::Réponse);
    };
    txtRép.onEnter = [this] {
      const Text réponse = txtRép.Relève();
      Juge(jeu_.VerifieMot(réponse), réponse);
    };
    Saisie(cmdPret);
  }

 private:
  enum class Phase { Clignotement, Réponse };
  static constexpr int kClignements = 10;

  void Montre(Phase phase) {
    const bool réponse = phase == Phase::Réponse;
    for (Label& cellule : lblLettre) {
      // Stopping partway can leave a cell in its inverted colours, so each one is put back to
      // black on yellow before a replay.
      cellule.setColors(kBlack, kYellow);
      cellule.setVisible(!réponse);
    }
    cmdEcrire.setVisible(!réponse);
    for (Control* contrôle : std::array<Control*, 4>{&txtRép, &lblConsigne2, &cmdAide, &FraDuBas}) {
      contrôle->setVisible(réponse);
    }
    // The cast gives both branches the common type Control&, which the conditional operator could
    // not find by itself.
    Saisie(réponse ? static_cast<Control&>(txtRép) : cmdEcrire);
  }

  // A letter takes 10 * (0.05 + 0.05) = 1 second, so a word of six letters blinks for about six
  // seconds.
  Task FaitClignoter() {
    for (int place = 0; place < n_; ++place) {
      Label& cellule = lblLettre[jeu_.CaseDe(place)];
      for (int i = 0; i < kClignements; ++i) {
        cellule.setColors(kYellow, kBlack);
        co_await Attendre(0.05);
        cellule.setColors(kBlack, kYellow);
        co_await Attendre(0.05);
      }
      // Reached after the letter's tenth blink, so the count grows with the letters shown in full.
      Compte(règles::Clignote::AClignoté(place));
    }
    Montre(Phase::Réponse);
  }

  règles::Clignote jeu_{bloc.Mot(), suite.hasard};
  const int n_ = length(bloc.Mot());

  Label lblConsigne1{
      fraPlateau,
      Consigne(u" Les lettres du mot à trouver sont mélangées. Elles clignoteront dans l'ordre\n"
               u"du mot. La première qui clignotera sera la première du mot, et ainsi de suite.\n"
               u"Quand tu seras prêt(e), tu cliqueras sur le bouton <PRET(E)?>.",
               courierBold(9.75), 900)};
  Label lblConsigne3{
      fraPlateau,
      Panneau({0, 900, kLargeur, 330},
              u"( Moins tu laisseras les lettres clignoter et moins tu perdras de points.)",
              sansBold(9.75), kCyan, kNavy)};
  Frame fraDéfin{fraPlateau, Cadre({0, 1320, kLargeur, 1620}, u"Définition du mot à trouver")};
  Label lblDéfin{fraDéfin, Panneau({120, 330, 9360, 570}, bloc.gDefinition)};
  Rangée<Label> lblLettre{fraDéfin, n_, Lettre(DébutDeRangée(n_, 960, {495, 495}), timesBold(18))};
  Button cmdPret{fraPlateau, Bouton({3000, 3120, 3600, 855}, u"P R E T ( E ) ?")};
  Button cmdEcrire{fraPlateau,
                   Caché(Bouton({2400, 3120, 4800, 855}, u"Pour écrire le mot, clique ici."))};
  BoîteAMot txtRép{fraPlateau,
                   Caché(Lettre({1200, 3120, 7200, 855}, timesBold(24), kYellow, kBlue))};
  Label lblConsigne2{fraPlateau,
                     Caché(Panneau({2100, 4140, 5400, 510}, u"Ecris le mot et presse ENTREE",
                                   sansBold(12), kGreen))};
  Button cmdAide{fraPlateau, Caché(Bouton({2100, 5040, 5400, 780},
                                          u"Pour revoir le clignotement, clique ici."))};
  // Declared last and so destroyed first, before the labels that the coroutine refers to.
  Job clignotement_{*this};
};

}  // namespace zivu
