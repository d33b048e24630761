/*
 * Reveals the word from the bottom up, one thin slice at a time. The word is printed once in the
 * hidden `picMot`, whose image is kept in `picTemp`, and `DessineTranche` copies bands of that
 * image to the visible picture. `UneDePlus` asks `jeu_` for the next slice and counts it, while
 * Enter in the answer box has `jeu_` check the word.
 */
#pragma once

#include "zivu/forms/jeu.h"
#include "zivu/rules/jeux/mot_entier.h"

namespace zivu {

/// Guess the word from thin horizontal slices of it.
class Tranches : public Jeu {
 public:
  explicit Tranches(Programme& programme) : Jeu(programme, u"Mot en tranches") {
    HauteurExplic(1740);
    // The image must exist before a slice can be cut from it. The first slice is drawn directly,
    // without passing through `jeu_.UneDePlus` or `Compte`.
    PhotographieLeMot();
    DessineTranche(0);
    cmdEcrireMot.onClick = [this] { OuvreLaRéponse(); };
    cmdUneDePlus.onClick = [this] { return UneDePlus(); };
    txtRép.onEnter = [this] {
      // Kept in a copy, since a wrong answer empties the box before `Juge` is called.
      const Text réponse = txtRép.text();
      const Coup coup = jeu_.VerifieMot(réponse);
      if (coup.Réussi()) {
        hideAll(cmdUneDePlus, cmdEcrireMot);
      } else {
        txtRép.clear();
      }
      Juge(coup, réponse);
    };
  }

 private:
  static constexpr int kEpaisseur = 75, kPas = 150, kHauteur = 1215;
  /// Its capitals run from 175 to 775 twips, which is what the eight slices cover.
  static constexpr Font kPolice = courier(45).withCell({600, 1068});

  Rect Bande(int haut) const {
    const int largeur = kPolice.cell.width * length(bloc.Mot());
    return {(kLargeur - largeur) / 2, haut, largeur, kHauteur};
  }

  /// The font's Q has its tail below the lowest slice. This one has it across its bowl.
  void ImprimeLeMot() {
    picMot.print({0, 0}, replaced(bloc.Mot(), u"Q", u"O"));
    picMot.setPenWidth(5);
    for (int i = 0; i < length(bloc.Mot()); ++i) {
      const int x = kPolice.cell.width * i;
      if (bloc.Mot()[i] == u'Q') picMot.drawLine({x + 290, 540}, {x + 545, 750});
    }
  }

  void PhotographieLeMot() {
    ImprimeLeMot();
    picTemp = picMot.image();
    try {
      picTemp.save(suite.dossier, u"TEMPzvu.BMP");
    } catch (const FileError&) {
      // The slices are cut from memory: a read-only class folder must not stop the game.
    }
  }

  void DessineTranche(int i) {
    const int largeur = picTemp.size().width;
    // Slices are 75 thick but land 150 apart, which leaves a gap of 75 between them. Slice 0 takes
    // 700 to 775 of the image and lands at 1115; slice 1 takes 625 to 700 and lands at 965.
    picTranches.paint(picTemp, {0, kHauteur - 100 - kPas * i, largeur, kEpaisseur},
                      Rect{0, 700 - kEpaisseur * i, largeur, kEpaisseur});
  }

  void OuvreLaRéponse() {
    txtRép.show();
    Saisie(txtRép);
  }

  Task UneDePlus() {
    const Coup coup = jeu_.UneDePlus();
    // With no slice left, nothing is drawn or counted, and the answer box opens after the message.
    if (coup == kSansEffet) {
      co_await message(u"Toutes les tranches ont été fournies. Clique sur OK et écris le mot.",
                       u"LE MOT EST COMPLET");
      OuvreLaRéponse();
      co_return;
    }
    DessineTranche(jeu_.DernièreTranche());
    // A half-typed answer is dropped, and the keyboard goes back to the button because the box is
    // now hidden.
    txtRép.clear();
    txtRép.hide();
    Saisie(cmdUneDePlus);
    Compte(coup);
  }

  règles::Tranches jeu_{bloc.Mot()};
  Picture picTemp;

  Label lblConsigne1{
      fraPlateau,
      Consigne(u"J'ai découpé le mot en tranches horizontales. Je te le présente tranche par\n"
               u"tranche en commençant par celle du bas. Tu essaieras de deviner le mot\n"
               u"en utilisant le moins de tranches possibles.",
               sansBold(12), 1110)};
  Label lblDéfin{fraPlateau,
                 Panneau({0, 1170, kLargeur, 570}, u"Mot à trouver : " + bloc.gDefinition,
                         sansBold(12), kCyan, kBlue)};
  PictureBox picTranches{fraPlateau, {.at = Bande(1920), .back = kYellow}};
  PictureBox picMot{fraPlateau, Caché(Panneau(Bande(1920), {}, kPolice, kCyan, kBlue))};
  BoîteAMot txtRép{fraPlateau, Caché(Panneau(Bande(3330), {}, courier(48), kGreen))};
  Button cmdEcrireMot{fraPlateau,
                      Bouton({600, 4920, 4080, 900}, u"Pour écrire le mot, clique ici.")};
  BoutonPayant cmdUneDePlus{
      fraPlateau, txtRép,
      Bouton({4920, 4920, 4080, 900}, u"Pour voir une tranche de plus, clique ici.")};
};

}  // namespace zivu
