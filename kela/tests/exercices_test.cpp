/*
 * Plays the eight exercises through their windows and checks the messages, the score line and the
 * record left in the pupil's progress. Two ways lead in: EleveKela plays a whole exercise rightly,
 * while Playing stops at the first sentence of a one-sentence series so that a test can make
 * chosen faults, ask for help or wait. Time moves with the driver's waits and keys, which lets a
 * test look at the screen one millisecond before a change and again just after it. Parameterized
 * tests cover the exercises by number and the two extreme levels.
 */
#include "eleve_kela.h"

#include <algorithm>
#include <functional>

namespace kela {
namespace {

using enum Exercice;
using Kind = Control::Kind;

const Text kGarden = u"Dans le jardin du facteur, poussent des fleurs de toutes les couleurs.";

/// Léa before the first sentence of a story, or of a series that has no other.
struct Playing : EleveKela {
  Playing(Exercice exercise, int level, const Text& sentence) {
    // The catalogue has to be written before open() looks for the title in it.
    install(SeriesOf(TypeSerie::Vrac, {sentence}));
    open(u"Essai", exercise, level);
    begin();
  }

  // Str() puts a space before the number, so scored(2, 2) looks for "réussis= 2" and "Coups joués=
  // 2" with the exact gap of the score line.
  testing::AssertionResult scored(int right, int played) const {
    return sees(u"réussis=" + Str(right) + u"        Coups joués=" + Str(played));
  }
};

TEST(Accueil, ANewPupilChoosesAReadingLevelOnce) {
  EleveKela eleve;
  eleve.startWork();
  eleve.screenshot("kela-niveau");
  EXPECT_EQ(eleve.results(), Text());
  eleve.doubleClick(u"Lecteur moyen");
  // The choice sets fifteen levels at once: D is three places after A, so level 3. The closing A
  // says that no record follows.
  EXPECT_EQ(eleve.results(), Text(u"RESULT£\r\nKELA\r\nDDDDDDDDDDDDDDDA\r\n"));
  eleve.click(u"RETOUR");
  eleve.pressWorkButton();
  // The second visit goes past the question about the reading level, since the line now holds an
  // answer.
  EXPECT_EQ(eleve.caption(), Text(u"KELA - 2 - Choix de l'exercice"));
}

TEST(Choix, AStoryOffersFiveExercisesAndCancelHidesThem) {
  EleveKela eleve;
  // A line of a single letter is enough for a pupil who is already known: the themes come up
  // without the question about the reading level.
  eleve.setProgress(u"A");
  eleve.startWork();
  eleve.doubleClick(u"  Le dragon enrhumé  (txt)");
  eleve.screenshot("kela-choix");
  EXPECT_FALSE(eleve.sees(u"Mots mélangés"));
  eleve.doubleClick(u"Décodage");
  EXPECT_TRUE(eleve.sees(u"Thème : Le dragon enrhumé                Exercice : Décodage"));
  eleve.click(u"Annuler");
  EXPECT_FALSE(eleve.sees(u"Décodage"));
}

TEST(Choix, AMissingOrDamagedFileOpensNoExercise) {
  EleveKela eleve;
  eleve.install(SeriesOf(TypeSerie::Vrac, {kGarden}));
  // install() lists this theme without writing its file.
  eleve.open(u"Perdu", Flash, 1);
  EXPECT_TRUE(eleve.sees(u"Ce thème est absent."));
  eleve.click(u"OK");
  EXPECT_EQ(eleve.caption(), Text(u"KELA - 1 - Accueil"));

  // The series itself is sound at this point; only the bank that FinirUnePhrase draws its
  // candidates from is gone, and the message must name it.
  eleve.folder.remove(kBanqueDeMots);
  eleve.open(u"Essai", FinirUnePhrase, 1);
  EXPECT_TRUE(eleve.sees(kBanqueDeMots));
  // Now the series file is cut down to two lines, and the message must name that file instead.
  eleve.write(u"essai.klx", {u"0", u"51"});
  eleve.open(u"Essai", Flash, 1);
  EXPECT_TRUE(eleve.sees(u"essai.klx"));
  eleve.click(u"OK");
  EXPECT_TRUE(eleve.sees(u"RETOUR"));
}

class EachExercise : public testing::TestWithParam<int> {};

TEST_P(EachExercise, LeavesItsRecordAndKeepsTheLevelWhenStoppedEarly) {
  const Exercice exercise{GetParam()};
  const bool questions = exercise == QuestionsDeSens;
  const std::string name = "kela-" + std::to_string(GetParam());
  EleveKela eleve;
  // Theme 18 is a series of questions, which QuestionsDeSens needs; theme 2 serves the seven other
  // exercises.
  eleve.open(LitCatalogue(ShippedData())[questions ? 18 : 2].titre, exercise, 4);
  eleve.screenshot(name + "-mode");
  eleve.begin();
  eleve.waits(3s);
  eleve.screenshot(name + "-debut");
  eleve.solve();
  eleve.screenshot(name + "-fin");
  eleve.click(u"Non");

  EXPECT_TRUE(eleve.sees(u"Tu as demandé à t'arrêter."));
  // A number takes two letters, hundreds then units, each counted from A. After 12 moves that is A
  // and M. One letter for the units is enough here as long as there are fewer than 100 moves.
  const Text moves{u'A', Chr(65 + eleve.session().compteurs.gCoupsJoues)};
  // The theme counted from 1 comes first: index 2 gives D, index 18 gives T. The exercise's number
  // follows, then the right moves and the moves played, which are the same pair because solve()
  // makes no fault.
  const Text record = Text{questions ? u'T' : u'D', Chr(65 + GetParam())} + moves + moves;
  // Fifteen E keep level 4, and the sixteenth letter has gone from A to B for one record.
  EXPECT_EQ(eleve.progress(), u"EEEEEEEEEEEEEEEB" + record);
  eleve.screenshot("kela-resultats");
  eleve.click(u"Continuer KELA");
  eleve.click(u"RETOUR");
  EXPECT_EQ(eleve.caption(), Text(u"KELA - 1 - Accueil"));
}

// The upper bound of Range is left out, so these are exercises 1 to 8.
INSTANTIATE_TEST_SUITE_P(OneToEight, EachExercise, testing::Range(1, 9));

class OddSentences : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(OddSentences, ArePlayedToTheEnd) {
  const auto [exercise, level] = GetParam();
  EleveKela eleve;
  eleve.install(SeriesOf(
      TypeSerie::Vrac,
      {u"Oui.", u"Il pleut.", u"rien", u" Quoi ? Toi... ici ! Déjà ; à 12 h - vraiment,oui ?",
       u"Maïa dit : goûte ce gâteau, même aujourd'hui !",
       u"Pendant les grandes vacances, notre formidable voisine Marguerite transporte "
       u"tranquillement ses deux énormes citrouilles vers le marché du village, où tout le "
       u"monde rit.",
       u"Un b c d e f g h i j k l m n o p q r s fin.", u"Et voilà tout."}));
  eleve.open(u"Essai", Exercice{exercise}, level);
  eleve.begin();
  eleve.play();
  EXPECT_TRUE(eleve.sees(u"Je n'ai plus de phrases à te proposer."));
  // Not every sentence suits every exercise: "rien", which has no closing mark, is never drawn.
  // The bound is therefore lower than the eight sentences installed, and lower still for exercise
  // 7, which needs whole groups.
  EXPECT_GE(eleve.session().compteurs.gNbPhrasesFaites, exercise == 7 ? 4 : 6);
  EXPECT_EQ(eleve.session().compteurs.gCoupsReussis, eleve.session().compteurs.gCoupsJoues);
}

// Exercise 8 is left out because the series has no questions. The levels are the lowest and the
// highest.
INSTANTIATE_TEST_SUITE_P(AtBothEnds, OddSentences,
                         testing::Combine(testing::Range(1, 8), testing::Values(1, 9)));

TEST(Cadre, AStoryIsFinishedOnlyByAskingForMore) {
  for (const bool more : {true, false}) {
    EleveKela eleve;
    eleve.checksLargeScreens = true;
    eleve.install(SeriesOf(TypeSerie::Histoire, {u"Il pleut."}));
    eleve.open(u"Essai", FinirUnePhrase, 1);
    eleve.begin();
    // With 2, the Oui after the only sentence finds nothing left, and the story counts as
    // finished. With 1, the Non leaves it unfinished although its only sentence was read.
    eleve.play(more ? 2 : 1);
    EXPECT_TRUE(eleve.sees(more ? u"Bravo, tu as fini l'histoire." : u"Tu n'as pas fini"));
  }
}

TEST(Cadre, AbandoningSavesNothing) {
  Playing eleve(MotsEffacés, 1, kGarden);
  eleve.click(u"Abandon");
  eleve.click(u"Non");
  // The first word erased from this sentence at level 1 is "le", and each letter is a move: two
  // right out of two.
  eleve.type(u"le");
  EXPECT_TRUE(eleve.scored(2, 2));
  eleve.click(u"Abandon");
  eleve.click(u"Oui");
  EXPECT_EQ(eleve.caption(), Text(u"KELA - 1 - Accueil"));
  // Still the line that open() set for level 1, with no record, although two moves had been
  // scored.
  EXPECT_EQ(eleve.progress(), Text(u"BBBBBBBBBBBBBBBA"));
}

TEST(Résultats, AFullLineTakesNoMoreRecords) {
  Playing eleve(FinirUnePhrase, 1, u"Il pleut.");
  // The last letter of the line counts its records, and this is the value at which no more are
  // taken. It is set in the running program, while progress() below still gives the line from
  // before.
  eleve.suite().gProgression.back() = Chr(251);
  eleve.play(1);
  EXPECT_EQ(eleve.caption(), Text(u"ENREGISTREMENT IMPOSSIBLE"));
  EXPECT_EQ(eleve.progress(), Text(u"BBBBBBBBBBBBBBBA"));
}

TEST(Reconstitution, SpeedingUpShortensTheGroupOnShowAndSeeingAgainIsAHelp) {
  Playing eleve(Reconstitution, 1, u"Le chat dort.");
  eleve.waits(1s);
  EXPECT_FALSE(eleve.sees(u"> chat"));
  // More clicks than there are speeds to gain: the speed must stop at 10.
  for (int i = 0; i < 10; ++i) eleve.click(u"Accélérer");
  EXPECT_TRUE(eleve.sees(u"(vitesse= 10/10)"));
  // No time has been waited since the clicks, so the new pace already applies to the group that
  // was on show.
  EXPECT_TRUE(eleve.sees(u"  > Le \n  > chat \n"));
  eleve.waits(1s);
  eleve.doubleClick(u" chat");
  EXPECT_TRUE(eleve.sees(u"NON"));
  eleve.doubleClick(u" Le");
  // This Enter adds no move. The wrong "chat" and the right "Le" alone make the score of 1 out of
  // 2 below.
  eleve.press(Key::Enter);
  eleve.click(u"Revoir la phrase.");
  eleve.screenshot("kela-1-revoir");
  // Abandon is hidden for as long as the replay runs.
  EXPECT_FALSE(eleve.sees(u"Abandon"));
  EXPECT_TRUE(
      eleve.sees(u" Niveau  1        Phrase  1/ 1        Coups réussis= 1        Coups joués= 2    "
                 u"    Aides  1"));
  EXPECT_EQ(eleve.machine.beeps, 1);
}

TEST(Reconstitution, FinishingTheSentenceDuringTheReplayEndsIt) {
  Playing eleve(Reconstitution, 1, u"Le chat dort.");
  eleve.waits(9s);
  eleve.doubleClick(u" Le");
  eleve.doubleClick(u" chat");
  eleve.click(u"Revoir la phrase.");
  // Two words were found before the replay and the last one is picked while it runs. The end of
  // the sentence must then take down the replay's text and its Accélérer button, and bring back
  // Abandon.
  eleve.doubleClick(u" dort.");
  ASSERT_EQ(eleve.caption(), Text(u"PHRASE TERMINEE"));
  eleve.screenshot("kela-1-revoir-fin");
  EXPECT_FALSE(eleve.sees(u"  > Le"));
  EXPECT_FALSE(eleve.sees(u"Accélérer"));
  EXPECT_TRUE(eleve.sees(u"Revoir la phrase."));
  EXPECT_TRUE(eleve.sees(u"Abandon"));
  EXPECT_TRUE(eleve.sees(u" Le chat dort."));
}

// Each right word refills the list under the pointer. The screen must show the new candidates, not
// those of the word before, and a deliberate double click chooses among them at any pace.
TEST(FinirUnePhrase, EachRightWordShowsTheCandidatesForTheNext) {
  for (const Duration gap : {80ms, 300ms, 500ms}) {
    SCOPED_TRACE(std::to_string(gap.count()) + " ms between the clicks");
    EleveKela eleve;
    eleve.open(u"La vie à la ferme", FinirUnePhrase, 4);
    eleve.begin();
    const Phrase phrase = eleve.session().phrase();
    // The heading is 17 signs long; after it comes the number of the first missing word, counted
    // from 1.
    const int first = CInt(Val(eleve.find(u"Choisis le mot No").text.substr(17)));
    // At least three words to find, so the list is refilled at least twice under the pointer.
    ASSERT_GE(phrase.gNbMots() - first, 2);
    for (int word = first; word <= phrase.gNbMots(); ++word) {
      const Text& right = phrase.gMots[word - 1].texte;
      // The driver compares the window with the window painted afresh at every third step.
      for (int step = 0; step < 3; ++step) eleve.settle();
      const std::vector<Sight> rows = eleve.sights(Kind::List);
      ASSERT_EQ(rows.size(), 4U);
      // The right word must be on one row only, or the double click by text would have two
      // targets.
      EXPECT_EQ(std::ranges::count(rows, right, &Sight::text), 1) << toUtf8(right);
      eleve.doubleClick(right, gap);
    }
    EXPECT_TRUE(eleve.seesMessage());
    // Both ends count: from word 8 to word 10 there are three moves.
    EXPECT_EQ(eleve.session().compteurs.gCoupsJoues, phrase.gNbMots() - first + 1);
    EXPECT_EQ(eleve.session().compteurs.gCoupsReussis, phrase.gNbMots() - first + 1);
  }
}

TEST(MotsEffacés, JudgesEachLetterAndAcceptsAWordOnce) {
  Playing eleve(MotsEffacés, 1, u"Une bête naïve bâille.");
  eleve.type(u"bx");
  EXPECT_TRUE(eleve.sees(u"NON"));
  eleve.click(u"Pour avoir une lettre");
  eleve.type(u"t\r");
  eleve.type(u"\bte\r\rn");
  // Asked for while the accepted word is still being acknowledged. It must not count, and the
  // total of helps indeed ends at 1.
  eleve.click(u"Pour avoir une lettre");
  EXPECT_TRUE(eleve.scored(4, 6));
  eleve.waits(700ms);
  eleve.type(u"naïve\r");
  eleve.waits(700ms);
  eleve.type(u"bâi");
  eleve.screenshot("kela-3-jeu");
  // The five letters of "naïve" and the three of "bâi" are all right, so 4 and 6 become 12 and 14.
  // The Enter after a complete word is not a move.
  EXPECT_TRUE(eleve.sees(u"réussis= 12        Coups joués= 14        Aides  1"));
}

TEST(Flash, ShowsAWrongAnswerAndKeepsItForCorrection) {
  Playing eleve(Flash, 3, u"Le chat dort.");
  EXPECT_TRUE(eleve.sees(u"** **** ****."));
  eleve.click(u"Quand tu seras");
  // At this level a piece stays for 1000 ms: it is there at 999 and gone one millisecond later.
  eleve.waits(999ms);
  EXPECT_TRUE(eleve.sees(u"\nLe"));
  eleve.waits(1ms);
  EXPECT_FALSE(eleve.sees(u"\nLe"));
  // A small l instead of the capital is enough to be refused.
  eleve.type(u"le\r");
  EXPECT_TRUE(eleve.sees(u"NON, voici ce que tu as écrit :"));
  eleve.click(u"Pour revoir le flash");
  eleve.screenshot("kela-4-jeu");
  eleve.waits(1s);
  // The refused "le" is still in the box. Once it is erased, the help supplies the L and only the
  // e is typed. Seeing the flash again was the first help, this letter is the second.
  eleve.type(u"\b\b");
  eleve.click(u"Pour avoir une lettre");
  eleve.type(u"e\r");
  EXPECT_TRUE(eleve.sees(u"Le **** ****."));
  EXPECT_TRUE(eleve.sees(u"réussis= 1        Coups joués= 2        Aides  2"));
}

// Each way a flash starts, with what it shows and the score that it starts from.
struct FlashCase {
  const char* name;
  // Must return just as the piece comes up, because the test takes that moment as the start of the
  // flash.
  std::function<void(EleveKela&)> start;
  Text piece;
  // Right moves and moves played alike, since no case starts with a fault.
  int found;
  int helps;
};

const FlashCase kFlashes[] = {
    {"first", [](EleveKela& eleve) { eleve.click(u"Quand tu seras"); }, u"Le", 0, 0},
    // Seen again before the first flash is over, which cuts it short.
    {"again",
     [](EleveKela& eleve) {
       eleve.click(u"Quand tu seras");
       eleve.waits(500ms);
       eleve.click(u"Pour revoir le flash");
     },
     u"Le", 0, 1},
    // The answer box keeps the focus from the piece before.
    {"next",
     [](EleveKela& eleve) {
       eleve.click(u"Quand tu seras");
       eleve.waits(1s);
       eleve.type(u"Le\r");
     },
     u"chat", 1, 0},
};

TEST(Flash, KeysDoNothingWhileAPieceShowsAndAnAnswerIsTakenAtOnceAfter) {
  for (const FlashCase& flash : kFlashes) {
    SCOPED_TRACE(flash.name);
    Playing eleve(Flash, 3, u"Le chat dort.");
    flash.start(eleve);
    // Noted before the keys, which take time of their own. The wait further down is worked out
    // from this moment and so lands on millisecond 999 whatever the keys took.
    const Duration shown = eleve.machine.time;
    if (flash.name == std::string_view("first")) eleve.screenshot("kela-4-flash");
    eleve.type(flash.piece);
    eleve.pressAhead(Key::Enter, 100ms);
    eleve.pressAhead(Key::Enter, 100ms);
    eleve.press(Key::Enter);
    // Nothing typed during the flash may have any effect: no message, no move, no help and no
    // beep.
    EXPECT_FALSE(eleve.seesMessage());
    EXPECT_EQ(eleve.caption(), Text(u"KELA - 6 - Flash ( lecture rapide )"));
    EXPECT_TRUE(eleve.scored(flash.found, flash.found));
    EXPECT_EQ(eleve.session().compteurs.gAides, flash.helps);
    EXPECT_EQ(eleve.machine.beeps, 0);

    eleve.waits(shown + 999ms - eleve.machine.time);
    EXPECT_TRUE(eleve.sees(u"\n" + flash.piece));
    eleve.waits(1ms);
    EXPECT_FALSE(eleve.sees(u"\n" + flash.piece));
    // The answer box may have just come, and a reader types only once she has seen it; her
    // letters show that she has, and her Enter is taken at once.
    eleve.waits(200ms);
    eleve.type(flash.piece);
    eleve.pressAhead(Key::Enter, 50ms);
    EXPECT_TRUE(eleve.scored(flash.found + 1, flash.found + 1));
  }
}

TEST(Flash, TheAbandonQuestionEndsTheFlashFirst) {
  Playing eleve(Flash, 1, u"Le chat dort.");
  eleve.click(u"Quand tu seras");
  eleve.waits(300ms);
  eleve.click(u"Abandon");
  EXPECT_EQ(eleve.caption(), Text(u"ABANDON ?"));
  EXPECT_FALSE(eleve.sees(u"\nLe"));
  eleve.screenshot("kela-4-abandon");
  eleve.click(u"Non");
  // Longer than a whole flash, to show that the piece does not come back after the question.
  eleve.waits(2s);
  EXPECT_FALSE(eleve.sees(u"\nLe"));
  eleve.type(u"Le");
  eleve.pressAhead(Key::Enter, 50ms);
  EXPECT_TRUE(eleve.scored(1, 1));
  EXPECT_TRUE(eleve.sees(u"Le **** ****."));
}

TEST(Décodage, CountsNothingUntilASignIsChosen) {
  Playing eleve(Décodage, 1, u"Papa part.");
  eleve.click(u"A");
  eleve.click(u"AIDE");
  // The line starts with two spaces, so place 3 is the second letter of the sentence, the small a
  // of "Papa".
  const Text sign = split(eleve.find(u"D E C O D E R").text, u'\n').at(3).substr(3, 1);
  eleve.click(sign);
  eleve.click(u"AIDE");
  eleve.click(u"Z");
  eleve.screenshot("kela-5-jeu");
  EXPECT_TRUE(eleve.sees(sign + u" = A"));
  eleve.click(u"A");
  eleve.click(u"A");
  // Z is the wrong move and the first A the right one. The second A finds no sign chosen, and
  // neither the A nor the AIDE at the start counted.
  EXPECT_TRUE(eleve.sees(u"réussis= 1        Coups joués= 2        Aides  1"));
}

TEST(MotsMélangés, ChangingARightWordCostsAMoveAndAcceptingAWrongOneOpensTheList) {
  Playing eleve(MotsMélangés, 9, kGarden);
  eleve.click(u"CHANGER DE MOT");
  // The first box already holds its right word here, so asking to change it is the fault.
  EXPECT_TRUE(eleve.sees(u"MOT JUSTE"));
  EXPECT_TRUE(eleve.scored(0, 1));
  for (const Sight& box : eleve.sights(Kind::TextBox)) {
    // Accepts one box after another until a word that is out of its place is refused; the clicks
    // stop there.
    if (!eleve.sees(u"NON")) eleve.click(*box.control);
  }
  // The list comes only after the refusal has been on show for 700 ms.
  EXPECT_FALSE(eleve.sees(u"Choisis le mot qui convient."));
  eleve.waits(700ms);
  EXPECT_EQ(eleve.sights(Kind::List).size(), 8U);
  eleve.screenshot("kela-6-jeu");
}

TEST(PhrasesMélangées, CountsALateForEachThinkTimeWithoutAMove) {
  EleveKela eleve;
  eleve.open(LitCatalogue(ShippedData())[0].titre, PhrasesMélangées, 9);
  eleve.begin();
  eleve.waits(14s);
  eleve.doubleClick(u"  " + eleve.session().groupe()[1].gMots[0].texte);
  eleve.screenshot("kela-7-jeu");
  eleve.waits(4s);
  EXPECT_TRUE(eleve.sees(u"Coups joués= 1      Retards  2"));
  eleve.solve();
  EXPECT_TRUE(eleve.sees(u"Phrase  3/"));
  eleve.click(u"Non");
  // solve() does not wait in this exercise, so no late is added after the two seen above.
  EXPECT_TRUE(eleve.sees(u"Tu as été en retard  2 fois."));
}

TEST(PhrasesMélangées, ATinySeriesEndsAtOnceWithoutAMark) {
  Playing eleve(PhrasesMélangées, 2, kGarden);
  eleve.play();
  // One sentence cannot make a group, so play() finds the exercise over at once. The record is
  // still written: C for the second theme, H for exercise 7, and four A for no moves.
  EXPECT_EQ(eleve.progress(), Text(u"CCCCCCCCCCCCCCCBCHAAAA"));
}

TEST(QuestionsDeSens, NoRowIsAWrongAnswerAndReadingAgainIsAHelp) {
  EleveKela eleve;
  eleve.open(u"Questions : devine un peu", QuestionsDeSens, 1);
  eleve.begin();
  eleve.click(u"Pour voir la question");
  // The sentence has to be hidden while its question is asked, or seeing it again would be no
  // help.
  EXPECT_FALSE(eleve.sees(u"Lina souffle"));
  const Rect lastRow = eleve.sights(Kind::List).back().at;
  // One row's height below the last row, where there is no answer; the double click still counts
  // as a move.
  eleve.doubleClick(lastRow.moved(0, lastRow.height).centre());
  eleve.click(u"Pour revoir la phrase");
  eleve.screenshot("kela-8-jeu");
  EXPECT_TRUE(eleve.sees(u"Lina souffle"));
  EXPECT_TRUE(eleve.sees(u"réussis= 0        Coups joués= 1        Aides  1"));
}

}  // namespace
}  // namespace kela
