/*
 * Has the player find the word letter by letter, giving two bounds between which the next letter
 * lies. Each entry goes through Propose to the rules in jeu_, and AfficheCadre then redraws the
 * bounds and the letters found. A useless entry also brings up a message.
 */
#pragma once

#include "zivu/forms/jeu.h"
#include "zivu/rules/jeux/dans_l_ordre.h"

namespace zivu {

/// Narrow a frame of two letters around each letter of the word.
class Encadre : public Jeu {
 public:
  explicit Encadre(Programme& programme) : Jeu(programme, u" Encadrement") {
    // One ink for each of the nine characters that AfficheCadre writes: red for the outer letters,
    // green for the bounds, magenta for the signs, and yellow for the gap in the middle.
    constexpr Color kEncres[] = {kRed,     kMagenta, kGreen,   kMagenta, kYellow,
                                 kMagenta, kGreen,   kMagenta, kRed};
    for (int i = 0; i < Nombre(lblRép); ++i) lblRép[i].setFore(kEncres[i]);
    AfficheCadre();
    cmdPrêt.onClick = [this] {
      cmdPrêt.hide();
      showAll(fraQuestion, fraRép);
      Saisie(txtRép);
    };
    txtRép.onEnter = [this] { return Propose(txtRép.Relève()); };
    Saisie(cmdPrêt);
  }

 private:
  Task activate() override {
    txtRép.clear();
    return Jeu::activate();
  }

  // The string must fill nine cells, so a missing outer letter is replaced by two spaces. With C,
  // F, M and R it reads C<F< <M<R; without C and R, F moves no cell and still stands third.
  void AfficheCadre() {
    const auto& cadre = jeu_.Bornes();
    const Text avant = cadre.tropBasse ? Text{cadre.tropBasse, u'<'} : u"  ";
    const Text après = cadre.tropHaute ? Text{u'<', cadre.tropHaute} : u"  ";
    lblRép.Ecrit(avant + cadre.basse + u"< <" + cadre.haute + après);
    lblMotTrouvé.setText(jeu_.Trouvées());
    if (jeu_.Fini()) fraRép.hide();
  }

  // Taken by value, so that the coroutine owns its text and does not depend on the caller's
  // temporary.
  Task Propose(Text réponse) {
    // An empty entry has no first letter to read, and costs nothing.
    if (réponse.empty()) co_return;
    const Coup coup = jeu_.VerifieLettre(réponse.front());
    AfficheCadre();
    Compte(coup);
    if (coup == kSansEffet) {
      co_await message(u"Inutile de récrire une lettre affichée", u"UN COUP POUR RIEN");
    }
  }

  règles::Encadre jeu_{bloc.Mot()};

  Label lblConsigne1{
      fraPlateau,
      Consigne(u"Tu devras trouver le mot lettre par lettre. Je fournirai un indice comme par "
               u"exemple :\n"
               u"B <     < J      Cela voudra dire que la lettre cherchée est entre B et J.")};
  Frame fraQuestion{
      fraPlateau, Caché(Cadre({0, 1560, kLargeur, 1680}, u"Mot à trouver : " + bloc.gDefinition))};
  Label lblMotTrouvé{fraQuestion, Lettre({1500, 570, 6600, 840}, timesBold(24), kWhite)};
  Frame fraRép{fraPlateau,
               Caché(Cadre({0, 3600, kLargeur, 2040},
                           u"Tape au clavier une lettre comprise entre les 2 lettres vertes et "
                           u"presse ENTREE.",
                           kGrisSombre, kYellow))};
  Rangée<Label> lblRép{fraRép, 9, Panneau({2040, 780, 615, 720}, {}, timesBold(24), kBlack)};
  // Lies over the fifth cell, the space between the bounds: 2040 + 4 * 615 = 4500.
  BoîteAMot txtRép{fraRép, Lettre({4500, 780, 615, 720}, timesBold(24), kGrisSombre, kYellow), 1};
  Button cmdPrêt{fraPlateau,
                 Bouton({2400, 1560, 4695, 975}, u"Quand tu seras prêt(e), tu cliqueras ici.")};
};

}  // namespace zivu
