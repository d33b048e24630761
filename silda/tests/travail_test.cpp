/*
 * Plays exercises through the work form as a pupil does, and checks what is shown, what is counted
 * and the letter kept in the progress line. eleve answers from the sentence on the screen, so the
 * shuffled order does not matter. The form pauses after an answer, and answersRight and
 * answersWrong wait until that is over. The last test plays every shipped exercise.
 */
#include <algorithm>
#include <set>

#include "eleve_silda.h"
#include "silda/rules/liste.h"

namespace silda {
namespace {

class WorkForm : public testing::Test {
 protected:
  /// Lists one exercise, with the answers "été", "ai" and nothing, and opens it.
  void opens(const std::vector<Text>& sentences, TextView help = u"Pense à « avait ».") {
    // The head of the file gives the number of sentences, 1 for helps, and 3 answers.
    std::vector<Text> lines{Str(static_cast<int>(sentences.size())) + u",1,3"};
    // The dash stands on the line that Exercice::Lit skips between answers and helps.
    for (const TextView line : {u"été", u"ai", u"", u"-"}) lines.emplace_back(line);
    lines.insert(lines.end(), 3, Text(help));
    lines.insert(lines.end(), sentences.begin(), sentences.end());
    eleve.write(u"essai.sdz", lines);
    eleve.write(kFichierListe, {u"1", u"essai.sdz,Essai"});
    eleve.startWork();
    eleve.opens(u"Essai");
  }

  int rows(TextView text) const {
    return std::ranges::count(eleve.sights(Control::Kind::List), text, &Sight::text);
  }

  Sight printedIn(Color color) const {
    for (const Sight& sight : eleve.sights(Control::Kind::Form)) {
      if (sight.fore == color) return sight;
    }
    throw std::runtime_error("nothing is printed in that colour");
  }

  EleveSilda eleve;
};

TEST_F(WorkForm, ErrorsAreRevisedThenCountedInTheLetter) {
  eleve.setProgress(u"CFGHZB?" + repeated(u'A', 13));
  eleve.startWork();
  eleve.screenshot("liste");
  eleve.doubleClick(u"on / ont");
  // Opening an exercise already marks it unfinished, before any answer.
  EXPECT_EQ(slice(eleve.progress(), 0, 4), Text(u"CFBH"));
  eleve.screenshot("exemple");
  eleve.press(Key::Enter);

  std::vector<Phrase> missed;
  // Three rounds of five sentences answered at once and one missed make 18 right answers and 2 + 1
  // + 1 = 4 wrong.
  for (const int tries : {2, 1, 1}) {
    eleve.answersRight(5);
    missed.push_back(eleve.sentence());
    for (int i = 0; i < tries; ++i) eleve.answersWrong();
    EXPECT_EQ(eleve.sentence(), missed.back());
    eleve.answersRight();
  }
  EXPECT_EQ(rows(u" OUI"), 18);
  EXPECT_EQ(rows(u" NON"), 4);
  EXPECT_EQ(eleve.machine.beeps, 4);
  eleve.answersRight();
  eleve.chooses(0);
  eleve.screenshot("juste");
  eleve.waits(1500ms);
  EXPECT_TRUE(eleve.sees(u" Tu as fait  4 erreurs.\n\n   Tu vas refaire les phrases"));
  EXPECT_EQ(rows(u" OUI") + rows(u" NON"), 0);
  eleve.screenshot("annonce");

  eleve.click(u" Pour continuer,     clique ici.");
  // One error in the revision adds to the 4: 5 give the letter H and are past the 4 allowed.
  eleve.chooses(1);
  eleve.screenshot("revision");
  eleve.waits(700ms);
  // Three sentences only, in the order they were missed, though one was missed twice.
  for (const Phrase& phrase : missed) {
    EXPECT_EQ(eleve.sentence(), phrase);
    eleve.answersRight();
  }
  EXPECT_TRUE(eleve.sees(u"Tu as fait  5 erreurs. Je te conseille"));
  EXPECT_EQ(slice(eleve.progress(), 0, 4), Text(u"CFHH"));
  eleve.screenshot("resultats");

  eleve.click(u"Continuer SILDA");
  eleve.pressWorkButton();
  eleve.opens(u"A refaire>>:on / ont");
  eleve.answersRight(20);
  EXPECT_TRUE(eleve.sees(u"aucune erreur"));
  EXPECT_EQ(slice(eleve.progress(), 0, 4), Text(u"CFCH"));
}

TEST_F(WorkForm, AListThatHasGrownGetsAFurtherSectionAndBothAreKeptUpToDate) {
  std::vector<Text> list{u"30"};
  for (int i = 1; i <= 30; ++i) list.push_back(u"onont.sdz,Exercice" + Str(i));
  eleve.write(kFichierListe, list);
  eleve.setProgress(u"DH");
  eleve.startWork();
  const auto section = [](const Text& line) { return EnLignes({u"RESULT£", u"SILDA", line}); };
  // The short section stays, and the line filled up to 30 letters follows in a new one.
  EXPECT_EQ(eleve.results(), section(u"DH") + section(u"DH" + repeated(u'A', 28)));
  // Row 22 stands beside row 1, so a column of the list holds 21.
  EXPECT_EQ(eleve.find(u"Pas  fait    : Exercice 22").at.top,
            eleve.find(u"=REUSSI=:Exercice 1").at.top);

  eleve.doubleClick(u"Exercice 30");
  // The B of row 30 goes into both sections, which makes the first as long as the second.
  const Text saved = section(u"DH" + repeated(u'A', 27) + u"B");
  EXPECT_EQ(eleve.results(), saved + saved);
}

TEST_F(WorkForm, AnExerciseThatFailsToLoadIsNotMarked) {
  eleve.write(kFichierListe, {u"2", u"absent.sdz,Premier", u"court.sdz,Second"});
  eleve.write(u"court.sdz", {u"20,0,2", u"a", u"à"});
  eleve.setProgress(u"CD");
  eleve.startWork();
  eleve.press(Key::Enter);
  for (const auto& [title, text] :
       {std::pair{u"Premier", u"Cet exercice est absent."}, {u"Second", u"court.sdz"}}) {
    eleve.doubleClick(title);
    EXPECT_EQ(eleve.caption(), Text(u"ERREUR DE FICHIER"));
    EXPECT_TRUE(eleve.sees(text));
    eleve.click(u"OK");
  }
  EXPECT_EQ(eleve.caption(), Text(u"SILDA - 2 - Choix de l'exercice"));
  // Neither row was marked with B, as a loaded exercise is.
  EXPECT_EQ(eleve.progress(), Text(u"CD"));
}

TEST_F(WorkForm, TheDotsAndTheHelpFollowAGapAtTheEndOfALine) {
  const Text help = u"On peut dire « avait été » : c'est le participe passé du verbe être.";
  // The gap starts at column 75 with the opening blank; its four dots end at 78 and the blank
  // after them fills column 79, the last.
  opens({u"1 Pendant les grandes vacances, chez ma tante Rose, le temps a presque bien ... beau "
         u"tous les jours."},
        help);
  EXPECT_EQ(printedIn(kCyan).text, Text(u"...."));
  EXPECT_EQ(printedIn(kCyan).at, (Rect{75 * 120, 960, 4 * 120, 240}));
  eleve.answersWrong();
  EXPECT_NEAR(eleve.find(help).at.top, 1200, 10);
  eleve.screenshot("colonne-75");
  eleve.chooses(0);
  EXPECT_FALSE(eleve.sees(help));
}

TEST_F(WorkForm, TheAnswerReplacesTheDotsAndThePausesTakeNoOther) {
  // From the welcome form through the list, a sentence and a message box to the results.
  eleve.checksLargeScreens = true;
  opens({u"1 ... comme hiver, il nage."});
  eleve.doubleClick(u" rien");
  // Keys typed in the pause must not count as answers; otherwise there would be more than the one
  // error of the letter D.
  eleve.type(u"\r\r");
  eleve.waits(700ms);
  eleve.doubleClick(u" été");
  eleve.type(u"\r\r");
  EXPECT_EQ(printedIn(kWhite).text, Text(u"Été"));
  EXPECT_FALSE(eleve.sees(u"..."));
  eleve.waits(1500ms);

  EXPECT_EQ(eleve.caption(), Text(u"TRAVAIL TERMINE"));
  // The exercise has fewer than twenty sentences, so its one error is not revised.
  EXPECT_TRUE(eleve.sees(u"Tu as fait  1 phrases. Je n'en ai plus à te présenter."));
  eleve.click(u"OK");
  EXPECT_TRUE(eleve.sees(u"qu'une erreur"));
  EXPECT_EQ(eleve.progress(), Text(u"D"));
}

class ShippedExercise : public testing::TestWithParam<int> {};

// A pass takes twenty sentences: the first twenty are played, then the last twenty.
TEST_P(ShippedExercise, EverySentenceIsPlayedWithItsHelp) {
  const Fiche fiche = Liste::Lit(ShippedData()).fiches.at(GetParam());
  const Exercice whole = Exercice::Lit(ShippedData(), fiche.fichier);
  EleveSilda eleve;
  std::set<Text> played;
  // An exercise of 30 is played from 0 and from 10. Up to 40 sentences, the two parts leave none
  // out.
  for (const int first : {0, whole.gNbPhrases() - 20}) {
    Exercice part = whole;
    part.gPhrases.assign(whole.gPhrases.begin() + first, whole.gPhrases.begin() + first + 20);
    eleve.write(fiche.fichier, part.Lignes());
    eleve.startWork();
    // The row is found by place and not by title, since the result shown before the title changes.
    eleve.doubleClick(eleve.sights(Control::Kind::List).at(GetParam()).at.centre());
    eleve.press(Key::Enter);

    std::set<int> helped;
    for (int i = 0; i < 20; ++i) {
      const Phrase phrase = eleve.sentence();
      played.insert(phrase.TextePhrase);
      // The first time an answer is the right one, a miss brings up its help.
      if (helped.insert(phrase.BonneReponse).second) {
        eleve.answersWrong();
        EXPECT_TRUE(eleve.sees(whole.gAidesMots.at(phrase.BonneReponse)));
      }
      eleve.answersRight();
    }
    eleve.press(Key::Enter);
    // One sentence was missed for each answer used, at most 6, so all are revised.
    eleve.answersRight(std::ssize(helped));
    EXPECT_EQ(eleve.progress().at(GetParam()), u'C' + std::ssize(helped));
  }
  EXPECT_EQ(std::ssize(played), whole.gNbPhrases());
}

// The end is left out: rows 0 to 19.
INSTANTIATE_TEST_SUITE_P(All, ShippedExercise, testing::Range(0, 20));

}  // namespace
}  // namespace silda
