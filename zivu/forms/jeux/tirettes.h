/*
 * Presents strips of letters that slide one letter at a time past a fixed red column. The arrow
 * buttons call `Glisse`, which moves the strip in `jeu_` first, then redraws its label and its red
 * cell from what `jeu_` reports. The button in the top frame submits the letters read in the red
 * column.
 */
#pragma once

#include "zivu/forms/jeu.h"
#include "zivu/rules/jeux/assemblages.h"

namespace zivu {

/// Slide strips of letters until the red column spells the word.
class Tirettes : public Jeu {
 public:
  explicit Tirettes(Programme& programme) : Jeu(programme, u"Tirettes", Ajustement::Aucun) {
    HauteurExplic(1320);
    lblNon.place({3300, 30, 3000, 750});
    const int n = length(bloc.Mot());
    // Rows get lower than 490 when the word is long, so that `n` of them fit between `kHaut` and
    // the bottom of the board.
    const int pas = std::min(490, (kHauteurPlateau - kHaut) / n);
    for (int i = 0; i < n; ++i) {
      // A deque leaves its elements in place as it grows, so the controls of earlier rows don't
      // move when a row is added.
      Ligne& ligne = lignes_.emplace_back(fraPlateau, kHaut + pas * i, pas);
      ligne.lblLettres.setText(jeu_.Tirette(i));
      ligne.cmdGauche.onClick = [this, i] { Glisse(i, +1); };
      ligne.cmdDroite.onClick = [this, i] { Glisse(i, -1); };
      // A slide of 0 serves to place the strip and fill its red cell for the first time.
      Glisse(i, 0);
    }
    cmdSuite.onClick = [this] { Juge(jeu_.Vérifie(), jeu_.LitColonneRouge()); };
  }

 private:
  static constexpr int kHaut = 1680, kGauche = 600, kLettre = 288;
  // Left edge of the last of `kLongueur` cells: a strip at offset 0 has its last letter exactly on
  // the red column.
  static constexpr int kColonneRouge = kGauche + (règles::Tirettes::kLongueur - 1) * kLettre;

  struct Ligne {
    Ligne(Container& parent, int haut, int hauteur)
        : cmdGauche(parent, Bouton({0, haut, kGauche, hauteur}, u"→", sansBold(16))),
          lblLettres(parent, Bande({kGauche, haut, kColonneRouge + kLettre - kGauche, hauteur},
                                   kYellow, kBlack)),
          picLettre(parent, Bande({kColonneRouge, haut, kLettre, hauteur}, kRed, kWhite)),
          cmdDroite(parent, Bouton({8970, haut, 630, hauteur}, u"←", sansBold(16))) {}

    // Letters a little smaller than their cells keep off the edges of the strips, tails and all.
    static Look Bande(Rect place, Color fond, Color encre) {
      const Font police = courierBold(18).withCell({kLettre, place.height});
      return {place.inset(0, 10), {}, police, encre, fond};
    }

    Button cmdGauche;
    Label lblLettres;
    Label picLettre;
    Button cmdDroite;
  };

  void Glisse(int i, int sens) {
    jeu_.Glisse(i, sens);
    Ligne& ligne = lignes_[i];
    // Placed from the offset that `jeu_` holds, not from `sens`, so the screen can't drift from
    // the rules. An offset of 2 gives 600 + 2 × 288 = 1176.
    ligne.lblLettres.moveTo({kGauche + kLettre * jeu_.Décalage(i), ligne.lblLettres.at().top});
    ligne.picLettre.setText(slice(jeu_.LitColonneRouge(), i, 1));
  }

  règles::Tirettes jeu_{bloc.Mot(), suite.hasard};

  Frame fraConsigne{
      fraPlateau,
      Cadre({0, 0, kLargeur, 1320},
            u"Définition du mot  à trouver (Trouve toi-même le mode d'emploi de ce jeu)")};
  Label lblConsigne{fraConsigne, Panneau({120, 345, 9360, 420}, bloc.gDefinition, sansBold(13.5),
                                         kCyan, kPurple)};
  Button cmdSuite{
      fraConsigne,
      Bouton({600, 795, 8370, 465},
             u" Quand tu auras composé le mot          dans la colonne rouge, clique ici.",
             sansBold(11))};
  Label lblFlècheRouge{
      fraPlateau, Panneau({kColonneRouge, 1320, kLettre, 360}, u"↓", sansBold(14), kRed, kYellow)};
  std::deque<Ligne> lignes_;
};

}  // namespace zivu
