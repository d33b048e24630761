/*
 * Shows the word's letters one at a time and expects each to be typed before a timer ticks.
 * Choosing a level sets the timer's interval and uncovers cmdPrêt, which starts the round. From
 * then on a key goes through Tape to the rules in jeu_, and LettreSuivante redraws from their
 * state until the word is finished. Timer1 also serves as the sign that a round is in progress.
 */
#pragma once

#include "zivu/forms/jeu.h"
#include "zivu/rules/jeux/dans_l_ordre.h"

namespace zivu {

/// Type each letter as it is shown, against the clock.
class Dactylo : public Jeu {
 public:
  explicit Dactylo(Programme& programme) : Jeu(programme, u"Dactylo") {
    lstNiveau.setSpokenName(u"Niveaux");
    for (const auto& niveau : règles::Dactylo::kNiveaux) lstNiveau.add(niveau.nom);
    lstNiveau.onChoose = [this](int ligne) { ChoisitNiveau(ligne); };
    cmdPrêt.onClick = [this] {
      cmdPrêt.hide();
      cmdImage.setEnabled(false);
      cmdLexique.setEnabled(false);
      // The form itself takes the input, since its own onKey handles the letters.
      Saisie(*this);
      LettreSuivante();
    };
    onKey = [this](char16_t touche) {
      // A key counts if CapitaleSeule gives a non-zero letter and the timer is running, so typing
      // before the start or after the last letter has no effect.
      if (const char16_t lettre = CapitaleSeule(touche); lettre && Timer1.running()) Tape(lettre);
    };
    Timer1.onTick = [this] {
      beep();
      Commente(u"TROP  TARD");
      Compte(jeu_.TropTard());
    };
    Saisie(lstNiveau);
  }

 private:
  // The row serves directly as the level's number, because the list was filled in the order of
  // kNiveaux. The rules must receive it first, as the next lines read NiveauChoisi.
  void ChoisitNiveau(int ligne) {
    jeu_.ChoisitNiveau(ligne);
    Timer1.setInterval(std::chrono::seconds(jeu_.NiveauChoisi().secondes));
    lblNiveau.setText(u"Niveau " + Text(jeu_.NiveauChoisi().nom));
    fraNiveau.hide();
    showAll(fraMotTrouvé, cmdPrêt);
    Saisie(cmdPrêt);
  }

  // Called after right and wrong keys alike: it reads progress back from jeu_, so the display
  // follows whatever VerifieTouche decided.
  void LettreSuivante() {
    lblMotTrouvé.setText(jeu_.Trouvées());
    if (jeu_.Fini()) {
      // Stopping the timer ends the late ticks and also makes onKey ignore further letters.
      Timer1.stop();
      hideAll(fraRép, lblNiveau);
    } else {
      lblRép.setText(Text(1, jeu_.Attendue()));
      showAll(fraRép, lblNiveau);
      Timer1.start();
    }
  }

  void Tape(char16_t lettre) {
    const Coup coup = jeu_.VerifieTouche(lettre);
    if (!coup.Réussi()) Commente(u"ERREUR DE FRAPPE");
    Compte(coup);
    LettreSuivante();
  }

  void Commente(TextView commentaire) {
    lblCommentaire.setText(commentaire);
    lblCommentaire.Montre();
  }

  règles::Dactylo jeu_{bloc.Mot()};

  Label lblConsigne1{
      fraPlateau,
      Bordé(Consigne(u"Je vais afficher un mot lettre par lettre. Tu devras écrire chaque lettre "
                     u"le plus vite possible, comme si ton clavier était une machine à écrire."
                     u"Si tu fais une erreur de frappe ou si tu tardes trop à écrire, il faudra "
                     u"recommencer depuis le début."))};
  Frame fraNiveau{fraPlateau, Cadre({2400, 1680, 4800, 2100},
                                    u"Clique 2 fois sur le niveau que tu choisis.", kGreen)};
  ListBox lstNiveau{
      fraNiveau, {.at = {120, 420, 4560, 1530}, .font = sansBold(9.75)}, {.rowHeight = 360}};
  Frame fraMotTrouvé{
      fraPlateau, Caché(Cadre({0, 1500, kLargeur, 1005}, u"Mot à trouver : " + bloc.gDefinition))};
  Label lblMotTrouvé{fraMotTrouvé, Lettre({1500, 345, 6600, 600}, timesBold(24), kWhite)};
  Button cmdPrêt{fraPlateau,
                 Caché(Bouton({2640, 2700, 4335, 975}, u" Quand tu seras prêt(e), clique ici."))};
  Frame fraRép{fraPlateau,
               Caché(Cadre({2880, 2760, 3840, 2700}, u"Tape sur la touche", kGrisSombre, kCyan))};
  Label lblRép{fraRép, Lettre({1230, 480, 1380, 1320}, timesBold(48))};
  Eclair lblCommentaire{fraRép,
                        Panneau({240, 1950, 3360, 570}, {}, sansBold(13.5), kDarkRed, kYellow)};
  Label lblNiveau{fraPlateau,
                  Caché(Panneau({2880, 5580, 3840, 390}, {}, sansBold(8.25), kLightGrey))};
  // The one-second interval is provisional: ChoisitNiveau replaces it before cmdPrêt, the way to
  // the first start, is shown.
  Timer Timer1{*this, 1s};
};

}  // namespace zivu
