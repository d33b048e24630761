/*
 * Lets the pupil assemble words by choosing syllables in a list, then submit the result with a
 * button. `jeu_` holds the word being built and the number of words found, and the label and the
 * list of words are refreshed from it after a change. The rows of syllables keep the order of
 * `bloc.gListeA`, so a row number finds its syllable there.
 */
#pragma once

#include "zivu/forms/jeu.h"
#include "zivu/rules/jeux/listes.h"

namespace zivu {

/// Build a few words from their mixed syllables.
class syllabes : public Jeu {
 public:
  explicit syllabes(Programme& programme) : Jeu(programme, u"Les syllabes mélangées") {
    lstDéfin.setSpokenName(u"Mots à trouver");
    lstSyll.setSpokenName(u"Syllabes");
    lstSyll.setRows(EnRetrait(bloc.gListeA));
    lstSyll.onChoose = [this](int ligne) {
      // Taken from `bloc.gListeA` because the displayed row carries the blanks that `EnRetrait`
      // put in front.
      jeu_.Ajoute(bloc.gListeA[ligne]);
      lblMot.setText(jeu_.MotConstruit());
    };
    cmdMotEntier.onClick = [this] {
      Saisie(lstSyll);
      // Read before `Vérifie`, so that `Juge` receives the word as submitted even if the check
      // resets the construction.
      const Text mot = jeu_.MotConstruit();
      const Coup coup = jeu_.Vérifie();
      if (coup.verdict != Verdict::Gagné) lblMot.setText({});
      MontreLesMots();
      Juge(coup, mot);
    };
    MontreLesMots();
    Saisie(lstSyll);
  }

 private:
  void MontreLesMots() {
    for (int i = 0; i < nbMots_; ++i) {
      Text ligne = u"  MOT No " + Str(i + 1);
      // With 2 words found, rows 0 and 1 show both texts, row 2 shows the one from `gListeC`
      // alone, and later rows just their number.
      if (i <= jeu_.NbTrouvés()) ligne += u" : " + bloc.gListeC[i];
      if (i < jeu_.NbTrouvés()) ligne += u"   --> " + bloc.gListeB[i];
      lstDéfin.setRow(i, ligne);
    }
  }

  règles::Syllabes jeu_{bloc};
  const int nbMots_ = Nombre(bloc.gListeB);
  // Longer lists scroll.
  const int hauteurMots_ = 260 * std::min(nbMots_, 4) + 60;
  // Stops growing at 12 rows, 3060 high. The frame adds 480: 360 above the list and 120 below it.
  const int hauteurSyllabes_ = 250 * std::min(Nombre(bloc.gListeA), 12) + 60;

  Label lblConsigne1{
      fraPlateau,
      Consigne(u"J'ai mélangé les syllabes qui forment les " + Str(nbMots_) +
               u" mots que tu dois trouver.\n"
               u" Construis chaque mot syllabe par syllabe, et quand ce mot sera construit,\n"
               u"tu cliqueras sur < LE MOT EST ENTIER >.")};
  ListBox lstDéfin{
      fraPlateau,
      {.at = {0, 1530, kLargeur, hauteurMots_}, .font = sansBold(11), .fore = kBlue, .back = kCyan},
      {.rowHeight = 260}};
  Frame fraSyll{fraPlateau, Cadre({90, 2730, 4500, hauteurSyllabes_ + 480},
                                  u"Clique 2 fois sur la syllabe de ton choix.")};
  ListBox lstSyll{
      fraSyll,
      {.at = {120, 360, 4260, hauteurSyllabes_}, .font = sansBold(10.5), .back = kGreen},
      {.rowHeight = 250}};
  Label lblMot{fraPlateau, Lettre({4710, 2730, 4800, 1080}, sansBold(18))};
  BoutonPayant cmdMotEntier{fraPlateau, lstSyll,
                            Bouton({5310, 4050, 3600, 900}, u"LE MOT EST ENTIER")};
};

}  // namespace zivu
