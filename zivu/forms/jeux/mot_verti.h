/*
 * Lays the word out vertically and pairs each of its letters with a horizontal word given by its
 * definition. The cell logic comes from JeuDeCases, which calls back here to colour a cell or to
 * complete a row. One flag, auDébut_, decides whether the letters begin or end the horizontal
 * words, and with it the side of the cells, the alignment and the part of the word to show.
 */
#pragma once

#include "zivu/forms/jeux/jeu_de_cases.h"

namespace zivu {

/// Each letter begins, or ends, a horizontal word whose definition is given.
class MotVerti : public JeuDeCases {
 public:
  explicit MotVerti(Programme& programme) : JeuDeCases(programme, u"Mot vertical") {
    constexpr Size kCase{855, 465};
    constexpr int kHaut = 1560, kReste = kLargeur - kCase.width;
    HauteurExplic(1500);
    lblNon.place({auDébut_ ? 6120 : 1000, 90, 2600, 900});
    PoseLesCases(fraPlateau, Lettre({auDébut_ ? 0 : kReste, kHaut, kCase.width, kCase.height},
                                    sansBold(18), kYellow, kBlue));
    for (int i = 0; i < length(jeu.Mot()); ++i) {
      // Rows follow the cells, so definition 3 starts at 1560 + 3 * 465 = 2955 before the inset,
      // with a gap of 45 beside the cell.
      const Rect place{auDébut_ ? kCase.width + 45 : 0, kHaut + kCase.height * i, kReste - 45,
                       kCase.height};
      lblDéfMot.emplace_back(fraPlateau, Look{.at = place.inset(0, 75),
                                              .text = u" " + bloc.gListeA[i] + u" ",
                                              .font = sansBold(13.5),
                                              .fore = kYellow,
                                              .align = auDébut_ ? Align::Left : Align::Right});
    }
  }

 private:
  void Colore(int, int choisie) override { Peint(choisie, kMagenta, kBlack); }
  // Runs after the base's half-second pause and restores the yellow of an unsolved cell.
  void Refusée(int place) override { Peint(place, kYellow); }
  void Trouvée(int place) override {
    const Text& mot = bloc.gListeC[place];
    Label& reste = lblDéfMot[place];
    // Undoes the inset of 75 made in the constructor, giving the larger font the full height of
    // the row.
    reste.place(reste.at().inset(0, -75));
    reste.setFont(reste.font().withSize(20));
    // The cell already shows the shared letter, so it is left out here: TABLE gives ABLE when the
    // letter begins the word and TABL when it ends it.
    reste.setText(slice(mot, auDébut_ ? 1 : 0, length(mot) - 1));
  }

  // Must stay above lblConsigne1, whose text depends on it.
  const bool auDébut_ = Thème().SorteDu(état.séance.NuméroDuJeu()) == Sorte::VerticalDébut;

  Label lblConsigne1{
      fraPlateau,
      Consigne(u"Les cases jaunes contiennent les lettres du mot à trouver.\n"
               u"Chaque case jaune est aussi " +
                   Text(auDébut_ ? u"LE DEBUT" : u"LA FIN") +
                   u" d'un mot horizontal\ndont je te fournis la définition.\n"
                   u"Tu cliqueras sur une case jaune et,au clavier, tu taperas la lettre de ton "
                   u"choix.",
               courierBold(9.75).withCell({116, 240}), 1080)};
  Label lblDéfin{fraPlateau, Panneau({0, 1080, kLargeur, 420},
                                     u"Mot à trouver : " + bloc.gDefinition, sansBold(12), kGreen)};
  std::deque<Label> lblDéfMot;
};

}  // namespace zivu
