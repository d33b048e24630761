/*
 * Runs the stream of letters as a job beside the button that stops it. `LanceLesSéries` notes the
 * time and starts `Séries`, which writes each letter shown into `dernière_`. A press on the button
 * goes to `Attrapée`, which cancels the job, judges that letter and starts a new stream until the
 * word is complete. The rule page has its own example, played by another job.
 */
#pragma once

#include "zivu/forms/jeux/jeu_a_regle.h"
#include "zivu/rules/jeux/dans_l_ordre.h"

namespace zivu {

/// Letters file past; catch the one that has the rectangle's colour.
class Attrape : public JeuARègle {
 public:
  explicit Attrape(Programme& programme) : JeuARègle(programme, u"Attrap' Lettres") {
    cmdVoirLettresRJ.onClick = [this] { démonstration.start(MontreLExemple()); };
    cmdPrêt.onClick = [this] {
      cmdPrêt.hide();
      showAll(cmdBonLet, lblRectangle, picLettres);
      Saisie(cmdBonLet);
      LanceLesSéries();
    };
    cmdBonLet.onClick = [this] { return Attrapée(); };
  }

 private:
  /// No series begins with its target: a press this early is the rest of a double-click.
  static constexpr Duration kRebond = 300ms;

  static Color Teinte(int couleur) {
    return QBColor(couleur) == kBlue ? kBleuClair : QBColor(couleur);
  }

  static Look Piste(int haut) {
    return {{1800, haut, 6000, 960}, {}, sansBold(24), kWhite, kBlack};
  }

  void MontreLaRègle() override {
    lblRègle.setText(
        u"Regarde bien la couleur du rectangle ci-dessous. Des lettres colorées vont s'afficher.\n"
        u"La première qui sera de la couleur du rectangle coloré sera la bonne.\n"
        u"Pour dire que c'est la bonne, tu cliqueras sur < C'EST LA BONNE LETTRE >.");
    picVoirLettresRJ.clear();
  }

  Task MontreLExemple() {
    // Showing the rule again also clears the letters of an earlier run of the example.
    MontreLaRègle();
    for (int i = 1; i <= 6; ++i) {
      // Colours run from 10 to 15: K, at i = 5, gets 14, the yellow that the closing sentence
      // speaks of.
      picVoirLettresRJ.print({500 * i, 200}, slice(u"GHIJKL", i - 1, 1), Teinte(9 + i));
      co_await Attendre(1);
    }
    lblRègle.setText(
        u"Bien sûr, tu as vu que la bonne lettre est le K, car il est jaune\ncomme le rectangle.");
  }

  void MontreLeJeu() override {
    fraJeu.show();
    Saisie(cmdPrêt);
  }

  void LanceLesSéries() {
    // Noted at each start, so that `kRebond` protects every new stream and not just the first.
    départ_ = clock();
    séries_.start(Séries());
  }

  /// For the expected letter, until the button stops them.
  Task Séries() {
    for (;;) {
      const auto série = jeu_.TireUneSérie(suite.hasard);
      lblRectangle.setBack(Teinte(série.couleur));
      picLettres.clear();
      int x = 0;
      // Reaching the end of this loop means that the button was not pressed in time. The message
      // comes first, then the charge, then another series for the same letter.
      for (const auto& passante : série.lettres) {
        picLettres.print({x += 500, 200}, Text(1, passante.lettre), Teinte(passante.couleur));
        // Set before the wait, so that a press during it is judged on the newest letter. Earlier
        // letters stay visible to its left, 500 units apart.
        dernière_ = passante.lettre;
        co_await Attendre(passante.secondes);
      }
      co_await Recommence(u"TU AS LAISSE PASSER LA BONNE LETTRE.");
      Compte(règles::Attrape::kLaisséePasser);
    }
  }

  Task Recommence(Text raison) {
    return message(u"Clique sur OK pour revoir les lettres.", std::move(raison));
  }

  Task Attrapée() {
    if (clock() < départ_ + kRebond) co_return;
    // Stopped before judging, or letters would go on filing past behind the error message.
    séries_.cancel();
    const Coup coup = jeu_.Propose(dernière_);
    if (coup.Réussi()) {
      lblMot.setText(jeu_.Trouvées());
      lblMot.show();
    } else {
      co_await Recommence(u"ERREUR DE LETTRE");
    }
    // Goes straight to `Compte`: the message box has already announced the error, so "N O N" is
    // not flashed.
    Compte(coup);
    if (jeu_.Fini()) {
      picLettres.hide();
    } else {
      LanceLesSéries();
    }
  }

  règles::Attrape jeu_{bloc.Mot()};
  char16_t dernière_ = 0;
  Duration départ_{};

  Label lblCoulRJ{fraRègle, Lettre({3900, 2040, 1800, 720}, {})};
  PictureBox picVoirLettresRJ{fraRègle, Piste(3000)};
  Button cmdVoirLettresRJ{fraRègle,
                          Bouton({2700, 4200, 4200, 780}, u"Pour voir les lettres, clique ici.")};
  Frame fraJeu{fraPlateau,
               Caché(Cadre({0, 0, kLargeur, kHauteurPlateau},
                           u"Tu cliqueras sur < C'EST LA BONNE LETTRE > pour indiquer ton choix.",
                           kGrisSombre, kYellow))};
  Label lblDéfin{fraJeu, Panneau({120, 480, 9360, 840}, u"Mot à trouver : " + bloc.gDefinition)};
  Label lblRectangle{fraJeu, Caché(Lettre({3900, 1620, 1800, 720}, {}))};
  PictureBox picLettres{fraJeu, Caché(Piste(2580))};
  Button cmdPrêt{fraJeu, Bouton({2400, 3780, 4800, 900}, u"Quand tu seras prêt(e), clique ici.")};
  Button cmdBonLet{fraJeu, Caché(Bouton({2400, 3780, 4800, 900}, u"< C'EST LA BONNE LETTRE >"))};
  Label lblMot{fraJeu, Caché(Lettre({1800, 5040, 6000, 840}, timesBold(24), kGreen))};
  // Declared last and so destroyed first, before the game and the controls that its coroutine
  // uses.
  Job séries_{*this};
};

}  // namespace zivu
