/*
 * Reveals the word one letter at a time while the player tries to type it whole. The first letter
 * comes with cmdPrêt and is not counted here; each later request goes through Encore, which counts
 * it before looking at what is left to give. Every letter given returns the input to the answer
 * box, and each attempt ends in Juge.
 */
#pragma once

#include "zivu/forms/jeu.h"
#include "zivu/rules/jeux/mot_entier.h"

namespace zivu {

/// Guess the word from as few of its letters as possible.
class Crible : public Jeu {
 public:
  explicit Crible(Programme& programme) : Jeu(programme, u"Crible") {
    cmdPrêt.onClick = [this] {
      cmdPrêt.hide();
      showAll(fraRép, cmdEncore);
      DonneUneLettre();
    };
    cmdEncore.onClick = [this] { return Encore(); };
    txtRép.onEnter = [this] {
      const Text réponse = txtRép.text();
      const Coup coup = jeu_.VerifieMot(réponse);
      // A right answer stays on display and closes the way to more letters; a wrong one is cleared
      // for the next try.
      if (coup.Réussi()) {
        cmdEncore.hide();
      } else {
        txtRép.clear();
      }
      Juge(coup, réponse);
    };
    Saisie(cmdPrêt);
  }

 private:
  void DonneUneLettre() {
    const int place = jeu_.Donne();
    lblLetDonnée[place].setText(slice(bloc.Mot(), place, 1));
    // Once the last letter is out the button changes its text but stays clickable, and its next
    // click takes the other path in Encore.
    if (jeu_.ToutDonné()) cmdEncore.setText(u"Ecris le mot complet");
    Saisie(txtRép);
  }

  Task Encore() {
    // Counted before the test, so a click made when every letter is out costs kUneDePlus and then
    // kToutFourni as well.
    Compte(règles::Crible::kUneDePlus);
    if (!jeu_.ToutDonné()) {
      DonneUneLettre();
      co_return;
    }
    co_await message(u"Toutes les lettres t'ont été fournies.", u"MOT COMPLET");
    cmdEncore.hide();
    Compte(règles::Crible::kToutFourni);
  }

  règles::Crible jeu_{bloc.Mot(), suite.hasard};
  const int n_ = length(bloc.Mot());
  const Rect première_ = DébutDeRangée(n_, 600, {735, 735});

  Label lblConsigne1{
      fraPlateau,
      Consigne(u"Je vais afficher une seule lettre du mot à trouver. Grâce au lexique, tu "
               u"essaieras\nde trouver le mot. Si tu n'y arrives pas, je te fournirai "
               u" une autre lettre, puis encore une autre...\n"
               u"Plus tu trouveras vite le mot et plus tu gagneras des points.")};
  Frame fraRép{fraPlateau,
               Caché(Cadre({0, 1560, kLargeur, 2760}, u"Mot à trouver : " + bloc.gDefinition))};
  Rangée<Label> lblLetDonnée{fraRép, n_, Lettre(première_, timesBold(24))};
  // Starts at the left edge of the first letter cell and is 735 wide per letter, the width of a
  // cell: six letters give 4410.
  BoîteAMot txtRép{
      fraRép, Lettre({première_.left, 1620, 735 * n_, 780}, timesBold(24), kGrisSombre, kYellow)};
  Button cmdPrêt{fraPlateau,
                 Bouton({2760, 1680, 4455, 975}, u"Quand tu seras prêt(e), tu cliqueras ici.")};
  BoutonPayant cmdEncore{
      fraPlateau, txtRép,
      Caché(Panneau({2100, 4800, 5400, 900}, u"Pour avoir une lettre de plus, clique ici.",
                    sansBold(12), kBlue, kWhite))};
};

}  // namespace zivu
