/*
 * Plays the program from the outside through Eleve, a simulated pupil who clicks, types, waits and
 * looks at the screen. Most tests use the Jeu fixture, which replaces the data with one tiny story
 * so that every point can be counted by hand; the last ones run on the shipped data. Nearly all
 * end on the progress line, whose letters and score show what the rules made of the game.
 */
#include <algorithm>

#include "fyno/rules/histoire.h"
#include "shell/testing/eleve.h"

namespace fyno {
namespace {

using Kind = Control::Kind;

/// A progress line whose letters are "A" but for the first ones.
Text Ligne(TextView début, int score) {
  // Str sets a space before a positive score, as Progression::Ligne does, so the two can be
  // compared whole.
  return padded(début, kNbTextes, u'A') + Str(score);
}

/// Every title is the same story of three words, none of which is on the first line.
class Jeu : public testing::Test {
 protected:
  Jeu() {
    std::vector<Text> titres;
    for (int i = 0; i < kNbTextes; ++i) {
      // The full stop closes the number: "Conte 1." cannot be mistaken for "Conte 10.".
      titres.push_back(u"Conte" + Str(i) + u".,conte.fnz,CLE,fyno01.bmp,0,0,417,225");
    }
    eleve.write(u"titres.fnz", titres);
    // The words are "fête" and "commence" on the second line and "Paris" on the third, ending
    // exactly at column 61. Hints cost 1 and 5 for the first word and 5 for the last, and the
    // story is worth 30. "Zz" is an unknown code, to bring up the "INDICE" button, and the entry
    // AUTRE makes the search for the key pass over something.
    eleve.write(
        u"conte.fnz",
        {u"AUTRE,x,CLE,Un soir de juin.,x,0,0,0,3", u"Ce soir :,0", u"la fête commence.,2,4,4,9,8",
         repeated(u'.', 56) + u"Paris,1,57,5", u"fête,fêt,0,,2,Na,Un nom.,1,Zz,On y danse.,5",
         u"commence,commenc,1,e,0", u"Paris,ari,1,s,1,De,La capitale.,5", u"30,2,fête,tête"});
  }

  // Leaves the pupil on the text with no slot active yet; a test that types must click one first.
  void Ouvre(int numéro) {
    eleve.startWork();
    eleve.doubleClick(u"Conte" + Str(numéro) + u".");
    eleve.click(u"Pour continuer, clique ici.");
  }
  // Looks at the screen anew on each call, so a result kept from before an action would be out of
  // date.
  Sight Case(int numéro) const { return eleve.sights(Kind::TextBox).at(numéro); }
  void Clique(int numéro) { eleve.click(*Case(numéro).control); }

  Eleve eleve;
};

// Goes through the ways to be wrong, to buy and to leave a word unfinished, with the slots taken
// out of order.
TEST_F(Jeu, ALevel1StoryIsPlayedInAnyOrderAndSaved) {
  // From the welcome form to the results, message boxes included, every screen is also seen on
  // large screens.
  eleve.checksLargeScreens = true;
  Ouvre(1);
  EXPECT_EQ(eleve.progress(), Ligne(u"", 200));
  EXPECT_TRUE(eleve.sees(u"illimité"));
  EXPECT_FALSE(eleve.sees(u"fête"));
  const Rect ligne = eleve.find(u"la   ").at;
  EXPECT_NEAR(Case(0).at.top, ligne.top, 10);
  // The first gap is at column 4, so three characters of 105 twips stand before it.
  EXPECT_NEAR(Case(0).at.left, ligne.left + 3 * 105, 10);
  // Lines are padded to 61 columns, so a gap that ends there meets the right edge of the line
  // above too.
  EXPECT_NEAR(Case(2).at.right(), ligne.right(), 10);

  Clique(0);
  eleve.type(u"\r");
  EXPECT_TRUE(eleve.sees(u"Ce mot n'est pas celui que j'attends."));
  eleve.type(u"fê");
  eleve.click(u"Nature 1");
  eleve.click(u"INDICE");
  // The same hint is bought a second time and paid a second time.
  eleve.click(u"INDICE");
  EXPECT_TRUE(eleve.sees(u"On y danse."));
  // The word begun before the purchases is completed, which shows that buying keeps the text and
  // the place of typing.
  eleve.type(u"tes");
  EXPECT_EQ(Case(0).text, u"fête");

  Clique(2);
  EXPECT_EQ(Case(0).text, u"****");
  eleve.type(u"paris\r");
  EXPECT_TRUE(eleve.sees(u"a besoin d'une majuscule."));
  eleve.click(u"Au secours !");
  eleve.click(u"Oui");
  EXPECT_TRUE(eleve.sees(u"Le mot cherché est Paris"));
  eleve.click(u"OK");
  // The backspaces erase "paris". After the right word no slot is active, as this was the last
  // one, so the remaining keys must change nothing.
  eleve.type(u"\b\b\b\b\bParis\r\r\bx\r");
  EXPECT_EQ(Case(2).text, u"Paris");
  EXPECT_FALSE(eleve.find(u"Au secours !").enabled);

  Clique(0);
  // The first Enter makes the second slot active, so "commence" needs no click.
  eleve.type(u"fête\rcommence\r");
  EXPECT_TRUE(eleve.sees(u"Texte étudié : Conte 1.   -   Score en fin de jeu : 193"));
  // 193 is 200, less 10 for the word bought, plus 1 for each of three words. The hints come to 1 +
  // 5 + 5 = 11, and a first attempt with hints is marked C.
  EXPECT_EQ(eleve.progress(), Ligne(u"AC", 193 + 30 - 11));
  eleve.click(u"Continuer FYNO");
  eleve.pressWorkButton();
  EXPECT_TRUE(eleve.sees(u" Exploré   : Conte 1."));
}

// Three words give 60 seconds. Neither the 30 seconds spent on the introduction nor the 30 in
// front of the question are counted, so 105 seconds of play leave 60 - 105 = -45.
TEST_F(Jeu, TheLevel2ClockRunsWhileTheStoryCanBeRead) {
  eleve.startWork();
  eleve.doubleClick(u"Conte 25.");
  eleve.waits(30s);
  eleve.click(u"Pour continuer, clique ici.");
  Clique(0);
  // At level 2 the gaps do not show their number of letters.
  EXPECT_EQ(std::ranges::count(eleve.sights(Kind::Label), u"****", &Sight::text), 0);
  eleve.click(u"Abandon");
  // The text is hidden during the question, or the pupil could read on with the clock stopped.
  EXPECT_FALSE(eleve.sees(u"Ce soir"));
  eleve.waits(30s);
  eleve.click(u"Non");
  eleve.waits(105s);
  EXPECT_TRUE(eleve.sees(u"-45"));
  eleve.type(u"fête\rcommence\rParis\r");
  eleve.screenshot("fyno-resultats");
  // 45 seconds late cost 45 / 20 + 1 = 3 points. Lateness does not touch the letter: no hint was
  // bought, so it is still E.
  EXPECT_EQ(eleve.progress(), Ligne(repeated(u'A', 25) + u"E", 200 + 3 + 30 - 3));
}

// The level 2 clock shows the seconds left, which asks nothing: a quick pupil who types each word
// as soon as its slot is ready, and presses Enter 150 ms after it or 100 ms after a second has
// gone, finds every word.
TEST_F(Jeu, AQuickPupilLosesNoKeyToTheLevel2Clock) {
  eleve.startWork();
  eleve.doubleClick(u"Conte 25.");
  eleve.press(Key::Enter);
  const Duration départ = eleve.machine.time;
  eleve.waits(50ms);
  Clique(0);
  eleve.waits(50ms);
  eleve.type(u"fête");
  eleve.pressAhead(Key::Enter, 50ms);
  EXPECT_EQ(Case(0).text, u"fête");

  eleve.waits(50ms);
  eleve.type(u"commence");
  // Aims this Enter at 1100 ms after the start, just behind the first tick, whatever time the
  // steps above have taken.
  eleve.pressAhead(Key::Enter, départ + 1100ms - eleve.machine.time);
  EXPECT_TRUE(eleve.sees(u"59"));
  EXPECT_EQ(Case(1).text, u"commence");

  eleve.waits(50ms);
  eleve.type(u"Paris");
  eleve.pressAhead(Key::Enter, 100ms);
  EXPECT_EQ(eleve.caption(), u"FYNO - Résultats");
  EXPECT_EQ(eleve.progress(), Ligne(repeated(u'A', 25) + u"E", 200 + 3 + 30));
}

// 30 + 1 for the word - 50 = -19. The hint of 1 point is never settled, or the score would be -20.
TEST_F(Jeu, GivingUpCostsFiftyPointsButNotTheHints) {
  eleve.setProgress(Ligne(u"C", 30));
  Ouvre(0);
  Clique(0);
  eleve.click(u"Nature 1");
  eleve.type(u"fête\r");
  eleve.click(u"Abandon");
  eleve.click(u"Oui");
  EXPECT_EQ(eleve.caption(), u"Fyno - 1 - Accueil");
  EXPECT_EQ(eleve.progress(), Ligne(u"B", -19));
}

// Children press Enter twice: the second press must not leave the settlement unread.
TEST_F(Jeu, AnEnterTypedAheadOfTheResultsLeavesThemInView) {
  Ouvre(0);
  Clique(0);
  eleve.type(u"fête\rcommence\rParis");
  eleve.press(Key::Enter);
  // Both presses come too soon after the results appear and are ignored; the plain press further
  // down closes them.
  for (const Duration écart : {50ms, 150ms}) eleve.pressAhead(Key::Enter, écart);
  EXPECT_EQ(eleve.caption(), u"FYNO - Résultats");
  EXPECT_TRUE(eleve.sees(u"Tu as trouvé le texte sans acheter un seul indice"));
  eleve.press(Key::Enter);
  EXPECT_EQ(eleve.caption(), u"Fyno - 1 - Accueil");
  EXPECT_EQ(eleve.progress(), Ligne(u"E", 200 + 3 + 30));
}

TEST_F(Jeu, AltF4AsksBeforeAbandoningAndNeverEndsTheProgram) {
  eleve.startWork();
  eleve.doubleClick(u"Conte 0.");
  // The introduction has no way out.
  eleve.pressAltF4();
  EXPECT_TRUE(eleve.sees(u"Pour continuer, clique ici."));
  eleve.click(u"Pour continuer, clique ici.");
  Clique(0);
  // A Yes or No question is not left, a message is left by its OK.
  eleve.click(u"Au secours !");
  eleve.pressAltF4();
  EXPECT_EQ(eleve.caption(), u"VEUX-TU ACHETER CE MOT ?");
  eleve.click(u"Oui");
  eleve.pressAltF4();
  EXPECT_EQ(eleve.caption(), u"fyno - 3 - Jeu");

  // Pressed again at once, it is the same request, as from a key held down; a second later it is
  // a new one.
  eleve.pressAltF4();
  EXPECT_EQ(eleve.caption(), u"fyno - 3 - Jeu");
  eleve.waits(1s);
  eleve.pressAltF4();
  EXPECT_EQ(eleve.caption(), u"VEUX-TU VRAIMENT ABANDONNER ?");
  eleve.click(u"Non");
  eleve.pressAltF4();
  eleve.click(u"Oui");
  EXPECT_EQ(eleve.caption(), u"Fyno - 1 - Accueil");
  // The word was paid when it was bought, so its 10 points are lost although it was never typed.
  EXPECT_EQ(eleve.progress(), Ligne(u"B", 200 - 10 - 50));
}

TEST_F(Jeu, TheIndexAndTheInstructionsLeaveTheGameAsItWas) {
  Ouvre(0);
  eleve.click(u"Comment jouer");
  eleve.screenshot("fyno-comment-jouer");
  EXPECT_FALSE(eleve.find(u"Devinette 5").enabled);
  eleve.click(u"Fermer");
  // No slot has been chosen yet, so closing the instructions must not enable the button.
  EXPECT_FALSE(eleve.find(u"Au secours !").enabled);

  Clique(0);
  eleve.type(u"fê");
  eleve.click(u"Comment jouer");
  eleve.click(u"Fermer");
  eleve.click(u"Nature 1");
  eleve.click(u"INDEX");
  EXPECT_TRUE(eleve.sees(u"  tête"));
  eleve.click(u"FERMER ");
  // Completes the "fê" typed before the instructions, the hint and the index were opened.
  eleve.type(u"te");
  EXPECT_EQ(Case(0).text, u"fête");
}

// Story 0 is a success, so there is no gift, and it alone may be opened; story 3, to be redone, is
// refused.
TEST_F(Jeu, InDebtOnlyASucceededStoryMayBeRedone) {
  eleve.setProgress(Ligne(u"EBCD", -5));
  eleve.startWork();
  EXPECT_TRUE(eleve.sees(u"Ton score est de -5. Tu ne peux plus"));
  eleve.click(u"OK");
  eleve.doubleClick(u" A refaire : Conte 3.");
  EXPECT_EQ(eleve.caption(), u"IMPOSSIBLE");
  eleve.click(u"OK");
  eleve.doubleClick(u" Réussi    : Conte 0.");
  EXPECT_TRUE(eleve.sees(u"Un soir de juin."));
  EXPECT_EQ(eleve.progress(), Ligne(u"EBCD", -5));
}

TEST_F(Jeu, InDebtWithNoSuccessBringsAGift) {
  eleve.setProgress(Ligne(u"BC", -5));
  eleve.startWork();
  eleve.click(u"OK");
  EXPECT_EQ(eleve.caption(), u"JE T'AIDE");
  eleve.click(u"OK");
  // The gift is saved at once and sets the score to 20. The letters stay as they were.
  EXPECT_EQ(eleve.progress(), Ligne(u"BC", 20));
  eleve.doubleClick(u"Conte 7.");
  EXPECT_TRUE(eleve.sees(u"Un soir de juin."));
}

TEST_F(Jeu, RedoingASuccessIsQuestionedOnlyAboveZero) {
  // The order matters: the question raised by the score of 1 is still open after the loop and is
  // answered there.
  for (const int score : {0, 1}) {
    eleve.setProgress(Ligne(u"E", score));
    eleve.startWork();
    eleve.doubleClick(u"Conte 0.");
    EXPECT_EQ(eleve.seesMessage(), score > 0);
  }
  eleve.click(u"Non");
  EXPECT_EQ(eleve.caption(), u"Fyno - 2 - Choix du texte");
}

TEST_F(Jeu, AMissingPictureOrStoryLeavesThePupilOnTheList) {
  const auto refusé = [&](TextView fichier) {
    eleve.doubleClick(u"Conte 0.");
    EXPECT_EQ(eleve.caption(), u"ERREUR DE FICHIER");
    EXPECT_TRUE(eleve.sees(fichier));
    eleve.click(u"OK");
  };
  eleve.startWork();
  eleve.folder.remove(u"fyno01.bmp");
  refusé(u"fyno01.bmp");
  // The file no longer holds the key. The picture is still missing as well, so the message naming
  // conte.fnz shows that the story is read first.
  eleve.write(u"conte.fnz", {u"AUTRE"});
  refusé(u"conte.fnz");
  EXPECT_EQ(eleve.progress(), Ligne(u"", 200));
}

TEST(Choix, ShowsOneLevelInEachColumnAndExplainsItself) {
  Eleve eleve;
  eleve.setProgress(Ligne(u"ECBD", 80));
  eleve.startWork();
  const std::vector<Sight> rangs = eleve.sights(Kind::List);
  // Titles 0 to 24 share the first column and 25 starts the second at the same height, as
  // kTextesParNiveau has it.
  EXPECT_EQ(rangs.at(24).at.left, rangs.at(0).at.left);
  EXPECT_EQ(rangs.at(25).at.top, rangs.at(0).at.top);
  eleve.click(u"Explications ");
  eleve.screenshot("fyno-explications");
  eleve.click(u"Règle du jeu");
  EXPECT_TRUE(eleve.sees(u"200 points au départ"));
  eleve.screenshot("fyno-regle");
  eleve.click(u"RETOUR");
  EXPECT_EQ(eleve.caption(), u"Fyno - 1 - Accueil");
}

class ShippedStory : public testing::TestWithParam<int> {};

// Checks that each shipped story can be loaded, shown and finished, that its answers are in its
// index and that its hints have known codes.
TEST_P(ShippedStory, IsPlayedToItsEndWithEveryHint) {
  const Fiche fiche = LitCatalogue(ShippedData()).at(GetParam());
  const Histoire histoire = ChargeHistoire(ShippedData(), fiche);
  const std::string nom = "fyno-" + std::to_string(GetParam());
  Eleve eleve;
  eleve.startWork();
  eleve.doubleClick(u" Pas  fait : " + fiche.gTitreTexte);
  eleve.screenshot(nom + "-intro");
  eleve.click(u"Pour continuer, clique ici.");
  eleve.click(u"INDEX");
  eleve.screenshot(nom + "-index");
  for (const Mot& mot : histoire.mots) {
    EXPECT_LT(eleve.find(u"  " + mot.réponse).at.left, 9000) << "the index must not scroll";
  }
  eleve.click(u"FERMER ");

  // Worked out apart from the program: the starting 200, a point for each word and the value of
  // the story, less each hint bought below.
  int score = 200 + histoire.NbMots() + histoire.gValTexte;
  eleve.click(*eleve.sights(Kind::TextBox).front().control);
  for (const Mot& mot : histoire.mots) {
    for (const Indice& indice : mot.indices) {
      ASSERT_NE(indice.Légende(), u"INDICE");
      eleve.click(indice.Légende());
      EXPECT_TRUE(eleve.sees(indice.TexteIndice));
      score -= indice.PrixIndice;
    }
    // Taken at the fifth word, once its hints are shown. Comparing addresses works because the
    // loop goes over references.
    if (&mot == &histoire.mots[4]) eleve.screenshot(nom + "-jeu");
    eleve.type(mot.réponse + u"\r");
  }
  // C is right only if the hints cost something: without purchases the story would be marked E.
  EXPECT_EQ(eleve.progress(), Ligne(repeated(u'A', GetParam()) + u"C", score));
}

// The end of the range is left out, so the stories run from 0 to 49.
INSTANTIATE_TEST_SUITE_P(Every, ShippedStory, testing::Range(0, kNbTextes));

}  // namespace
}  // namespace fyno
