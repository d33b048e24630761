#pragma once

#include "zivu/forms/pieces.h"
#include "zivu/rules/jeux/coup.h"

namespace zivu {

/// The frame of every game: the bottom bar, the "N O N" and the win panel. A game puts its board in
/// `fraPlateau` and hands each move's outcome to `Juge`. A side trip only covers the form, which
/// therefore keeps its board and holds its animations.
class Jeu : public Feuille {
 protected:
  static constexpr int kHauteurPlateau = 6375;

  Jeu(Programme& programme, Text titre, Ajustement ajustement = Ajustement::AvecPolices);

  /// Scores a move. A win stops the board and opens the win panel.
  void Compte(Coup coup);
  /// Also flashes "N O N" after a wrong move, which the pupil may answer at once. The same wrong
  /// choice made again within a double click is one answer, and is charged once.
  void Juge(Coup coup, const Choix& choix);
  /// Whether this is the last wrong choice made again within a double click, which `Juge` would
  /// not charge. For a game that checks an answer's form before judging it.
  bool Redit(const Choix& choix) const { return refus_.Redit(choix, clock()); }
  /// Gives a control the focus, now and whenever the pupil comes back from the bottom bar.
  void Saisie(Control& contrôle);
  /// Makes the win panel cover that much of the top of the board.
  void HauteurExplic(int hauteur);

  Task activate() override;
  Task Abandonne();
  /// On to the picture question, or straight to the grid if there is none.
  Task Continue();

  const Bloc& bloc = état.séance.Données();

  Frame fraPlateau{*this, {.at = {0, 0, kLargeur, kHauteurPlateau}, .border = false}};
  Eclair lblNon{*this, Panneau({3300, 270, 3000, 900}, u"N O N", sansBold(36), kRed, kWhite)};

  Frame FraDuBas{*this,
                 {.at = {0, kHauteurPlateau, kLargeur, 825}, .back = kBlack, .border = false}};
  Button CmdAbandon{FraDuBas, Bouton({90, 45, 2190, 735}, u" ABANDON", sansBold(9.75))};
  Button cmdLexique{FraDuBas, Bouton({2400, 45, 2190, 735}, u"VOIR LE LEXIQUE", sansBold(9.75))};
  Button cmdImage{FraDuBas, Bouton({4710, 45, 2190, 735}, u"VOIR L'IMAGE", sansBold(9.75))};
  Score lblScore{FraDuBas, {7020, 45, 2490, 735}, état};

 private:
  void Gagne();

  Frame FraExplic{*this, {.text = u" ", .font = sansBold(13.5), .back = kGreen, .visible = false}};
  Label lblExplic{FraExplic, Bordé(Panneau({}, {}, sansBold(9.75), kVertClair))};
  Button cmdExplic{FraExplic, Bouton({}, u"Pour continuer, clique ici.")};

  Control* saisie_ = nullptr;
  DernierRefus refus_;
};

}  // namespace zivu
