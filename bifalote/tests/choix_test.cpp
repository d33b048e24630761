/*
 * Plays the choice screen as a pupil would and checks what it records and shows of past results.
 */
#include "joueur.h"

namespace bifalote {
namespace {

TEST(Choix, AnExerciseLeftUntriedRecordsNothing) {
  Joueur eleve;
  eleve.start();
  EXPECT_TRUE(eleve.sees(u"BIFALOTE - Version du 26/12/2026"));
  eleve.opens(Exercice::Ecriture);
  eleve.type(u"\r");
  eleve.doubleClick(u"Entiers de 12 chiffres");
  eleve.click(u"ABANDON");
  EXPECT_TRUE(eleve.sees(u"Niveau choisi : Entiers de 12 chiffres"));
  EXPECT_FALSE(eleve.sees(u"Pourcentage"));
  EXPECT_EQ(eleve.progress(), Text(u"?"));
  eleve.click(u"Continuer BIFALOTE");
  eleve.pressWorkButton();
  EXPECT_FALSE(eleve.sees(u"Résultats des exercices précédents"));
  eleve.click(u"R E T O U R");
  EXPECT_TRUE(eleve.sees(u"Clique ici pour travailler."));
}

TEST(Choix, TheLastRecordIsAppreciatedExceptInTheGame) {
  Joueur eleve;
  // A letter for the exercise, one for the level, then two pairs that count in hundreds: "AEBZBA"
  // is level 5 with 125 tries and 100 right.
  eleve.setProgress(
      u"?AAAZAZ"
      u"FAAZAZ"
      u"ABAFAB"
      u"AEBZBA"
      u"ABAZAK"
      u"BAAAAA");
  eleve.start();
  eleve.opens(Exercice::Classement);
  eleve.screenshot("choix");
  eleve.click(u"Résultats des exercices précédents");
  eleve.doubleClick(u"Classement");
  eleve.screenshot("tous-resultats");
  EXPECT_TRUE(eleve.sees(u"Pourcentage :  100 %."));
  // "ABAZAK", the last record of this exercise, is 10 right out of 25: 40 %, under the ceiling of
  // 50.
  EXPECT_TRUE(eleve.sees(u"Tu as eu des difficultés. Exerce-toi encore."));
  eleve.doubleClick(u"Trouver un nombre");
  // With 25 right out of 25, another exercise would show praise here.
  EXPECT_FALSE(eleve.sees(u"Appréciation"));
  eleve.doubleClick(u"Addition soustraction");
  // A record without tries counts as 0 %, with no division by zero.
  EXPECT_TRUE(eleve.sees(u"Pourcentage :  0 %."));
  eleve.doubleClick(u"Conversions");
  EXPECT_TRUE(eleve.sees(u"Tu n'as pas commencé cet exercice."));
  EXPECT_FALSE(eleve.sees(u"Appréciation"));
}

}  // namespace
}  // namespace bifalote
