/*
 * Plays whole games through the simulated desktop and checks captions, messages, colours and saved
 * progress. Grimpeuse reads the numbers off the labels, works out the answers and climbs one floor
 * at a time; the climbing methods must be called in order, as each starts from the screen the one
 * before it left. Since the game draws its numbers at random, expected values are worked out from
 * what is shown, while the grid of her own serves only for positions and neighbours.
 */
#include "itineraire.h"
#include "platform/testing/pixels.h"
#include "shell/testing/eleve.h"

namespace gravenik {
namespace {

constexpr TextView kWelcome = u"Gravenik - 1 - Accueil", kGame = u"Gravenik - travail";

/// Plays from what the screen shows, as a pupil does.
class Grimpeuse : public Eleve {
 public:
  /// `largeScreens`: each kind of screen is also looked at on large screens, once.
  explicit Grimpeuse(int level, bool largeScreens = false) : niveau(NiveauNuméro(level)) {
    // Set before the first screen is looked at, and the progress before the level choice opens, or
    // the level's button would still be closed.
    checksLargeScreens = largeScreens;
    setProgress(Str(level));
    startWork();
    // Str puts a space before the number, so the other levels have three spaces where level 1 has
    // two.
    click(level == 1 ? u"Niveau  1" : u"Niveau  " + Str(level));
    // The step is drawn at random, so it is read from the rules on screen. The last “ en ” comes
    // just before it, 4 characters long, and 3 characters hold any step, as the largest is 49.
    const Text rule = find(u"en comptant de ").text;
    pas = Int(Val(rule.substr(rule.rfind(u" en ") + 4, 3)));
  }

  std::vector<Sight> cells() const {
    std::vector<Sight> labels = sights(Control::Kind::Label);
    // Relies on the form's first labels being the cells in index order; the labels after them are
    // dropped.
    labels.resize(grille.NbCases());
    return labels;
  }
  static int numberOf(const Sight& cell) { return Int(Val(cell.text)); }
  int startNumber() const { return numberOf(cells()[centre]); }
  void clickCell(Case c) { click(cells()[c].at.centre()); }
  void answer(int number) { type(Chiffres(number) + u"\r"); }
  /// Types the number 50 ms after the question came, and Enter 100 ms later, without looking.
  void answerQuickly(int number) {
    waits(50ms);
    type(Chiffres(number));
    pressAhead(Key::Enter, 100ms);
  }
  void shoot(const std::string& name) {
    screenshot("gravenik-" + std::to_string(niveau.numéro) + "-" + name);
  }

  int redDifference() const {
    std::vector<int> red;
    for (const Sight& cell : cells()) {
      // On floor 3 the red cells are the two current links; in the maze, the pupil's cell and the
      // chosen neighbour, which is red only while an answer is awaited.
      if (cell.back == kRed) red.push_back(numberOf(cell));
    }
    EXPECT_EQ(red.size(), 2U);
    return std::abs(red.front() - red.back());
  }

  /// Whether nothing but the floors comes near the staircase's left wall, which is the first
  /// column of pixels: the climber keeps three columns of black between himself and it.
  testing::AssertionResult standsClearOfTheWall() const {
    constexpr int kClear = 3, kFloor = 10;
    // The first picture box of the top form is taken to be the staircase.
    const auto staircase =
        std::ranges::find(desktop().top()->controls(), Control::Kind::PictureBox, &Control::kind);
    const Pixels picture(dynamic_cast<const Canvas&>(**staircase).image());
    for (int y = 0; y < picture.height(); ++y) {
      // The mask keeps the top bit of each colour channel, so a pixel is lit when one of them
      // reaches 128: 0x404040 is dark, 0x008000 is lit.
      const auto lit = [&](int x) { return (picture.at(x, y).rgb & 0x808080) != 0; };
      bool floor = true;
      // A row lit from column 1 to column 10 without a gap is a floor and may touch the wall. In
      // other rows columns 1 to 3 must be dark.
      for (int x = 1; x <= kFloor; ++x) floor = floor && lit(x);
      for (int x = 1; x <= kClear && !floor; ++x) {
        if (lit(x)) return testing::AssertionFailure() << "at pixel " << x << ", " << y;
      }
    }
    return testing::AssertionSuccess();
  }

  void acknowledge(TextView text) {
    EXPECT_TRUE(seesMessage());
    EXPECT_TRUE(sees(text));
    press(Key::Enter);
  }

  /// Stops as the last cell begins to flash.
  void followThePath() {
    // One look is enough, as the numbers do not change during the floor.
    const std::vector<Sight> board = cells();
    Case here = centre;
    for (int step = 1; step <= niveau.NbMarches; ++step) {
      for (const Direction direction : kDirections) {
        const auto next = grille.Voisine(here, direction);
        // Looks for the next number around the current cell. The cell just left holds a smaller
        // one, so the walk cannot turn back.
        if (!next || numberOf(board[*next]) != numberOf(board[here]) + pas) continue;
        click(board[*next].at.centre());
        // No message means that the move was accepted. Otherwise the cell was a decoy with the
        // right number, and the next direction is tried.
        if (!seesMessage()) {
          here = *next;
          break;
        }
        acknowledge(u"Ton calcul est juste, mais ce n'est pas le bon chemin.");
      }
      if (step == 4) shoot("etage-1-en-route");
    }
  }

  void climbToFloor2() {
    followThePath();
    goUp();
  }
  void climbToFloor3() {
    const int start = startNumber();
    // The answers follow from the start number alone: from 100 with a step of 5 they are 105, 110
    // and so on.
    for (int step = 1; step <= niveau.NbMarches; ++step) answer(start + step * pas);
    goUp();
  }
  void climbToFloor4() {
    // Here each answer must be read afresh, since it brings a new pair of red cells.
    for (int step = 1; step <= niveau.NbMarches; ++step) answer(redDifference());
    goUp();
  }
  void goUp() {
    // The message comes only after the last cell has flashed.
    waits(1s);
    acknowledge(u"Tu vas pouvoir grimper plus haut.");
  }

  // The grid is built from the level and the centre from the grid, so these three must stay in
  // this order.
  const Niveau& niveau;
  const Grille grille{niveau};
  const Case centre = grille.NbCases() / 2;
  int pas = 0;
};

// Checks both sides of the limit: with a saved 4, level 4 is open and level 5 closed. The new
// progress is set between two visits, so the choice must read it again.
TEST(Choix, OnlyTheLevelsReachedAreOpen) {
  Eleve eleve;
  eleve.startWork();
  EXPECT_EQ(eleve.progress(), u"1");
  EXPECT_TRUE(eleve.sees(u"Tu vas jouer au niveau 1. Il y en a 10."));
  EXPECT_FALSE(eleve.find(u"Niveau   2").enabled);
  eleve.click(u"RETOUR");

  eleve.setProgress(u" 4");
  eleve.pressWorkButton();
  eleve.screenshot("gravenik-choix");
  EXPECT_TRUE(eleve.sees(u"Tu as atteint le niveau  4."));
  EXPECT_TRUE(eleve.find(u"Niveau   4").enabled);
  EXPECT_FALSE(eleve.find(u"Niveau   5").enabled);
  eleve.click(u"Niveau   2");
  EXPECT_TRUE(eleve.sees(u"\nNiveau  2"));
}

// The work button shows its icon for 0.6 s before the level choice comes: a Return pressed 650 ms
// after the first was typed before the choice and its rules could be read, one pressed 450 ms after
// they came plays the level.
TEST(Choix, AReturnTypedAheadOfTheLevelChoiceLeavesItAndItsRulesInView) {
  Eleve eleve;
  eleve.start();
  eleve.press(Key::Enter);
  eleve.pressAhead(Key::Enter, 650ms);
  EXPECT_EQ(eleve.caption(), u"Gravenik - 2 - Choix du niveau");
  EXPECT_TRUE(eleve.sees(u"R E G L E    D U    J E U"));
  // This Return falls 650 + 400 = 1050 ms after the first, which is 450 ms after the choice came
  // at 600 ms. The one before it fell only 50 ms after.
  eleve.pressAhead(Key::Enter, 400ms);
  EXPECT_EQ(eleve.caption(), kGame);
  EXPECT_TRUE(eleve.sees(u"\nNiveau  1"));
}

// Covers both ways of writing a range: five numbers spelled out, six shortened to their ends.
TEST(Infos, ListTheStepsOfEachLevel) {
  Eleve eleve;
  eleve.start();
  eleve.chooseMenu(u"&Informations");
  EXPECT_TRUE(eleve.sees(u"Niveau 7 : + ou - 15, 16, 17, 18, 19"));
  EXPECT_TRUE(eleve.sees(u"Niveau 10 : + ou - 24 à 29, 34 à 39, 44 à 49"));
}

// The level to play, the words the results must show, and the progress line expected afterwards,
// with the leading space that Str gives it.
struct Escape {
  int level;
  TextView verdict;
  TextView saved;
};

// Climbs the four floors without a mistake and follows the game to its results and back to the
// welcome form.
void ExpectEscape(Escape expected, bool onLargeScreens = false) {
  Grimpeuse eleve(expected.level, onLargeScreens);
  eleve.shoot("etage-1");
  eleve.climbToFloor2();
  eleve.shoot("etage-2");
  EXPECT_TRUE(eleve.standsClearOfTheWall());
  eleve.climbToFloor3();
  eleve.shoot("etage-3");
  EXPECT_TRUE(eleve.standsClearOfTheWall());
  eleve.climbToFloor4();
  EXPECT_TRUE(eleve.standsClearOfTheWall());
  // Each move takes a click on the next cell and then the difference. The route avoids the fixed
  // barriers only, so a wrong answer could close it.
  for (int moves = 0; const Case next : ShortestRoute(eleve.niveau)) {
    eleve.clickCell(next);
    if (++moves == 5) eleve.shoot("etage-4");
    eleve.answer(eleve.redDifference());
  }
  // The close box is pressed once the pupil is out, and the farewell message must still come.
  eleve.clickCloseBox();
  eleve.waits(1s);
  eleve.shoot("sortie");
  eleve.acknowledge(u"Ouf! Tu es sorti(e) de l'gravenike. ");

  eleve.shoot("resultats");
  EXPECT_TRUE(eleve.sees(expected.verdict));
  EXPECT_EQ(eleve.progress(), expected.saved);
  eleve.click(u"Continuer GRAVENIK");
  EXPECT_EQ(eleve.caption(), kWelcome);
}

// The staircase differs between levels, from 10 steps of 6 pixels to 19 steps of 4, so each one is
// looked at.
TEST(Travail, TheClimberSetsOffClearOfTheWallAtEveryLevel) {
  for (int level = 1; level <= kNbNiveaux; ++level) {
    EXPECT_TRUE(Grimpeuse(level).standsClearOfTheWall()) << "level " << level;
  }
}

// From the welcome form to the results, message boxes included, every screen is also seen on large
// screens.
TEST(Travail, AnEscapeOpensTheNextLevel) {
  ExpectEscape({1, u"C'est-à-dire au niveau  2.", u" 2"}, true);
}

// Level 10 tolerates no error, so a single miscalculation would end the climb. There is no level
// above, and the saved line stays at 10.
TEST(Travail, TheLastLevelEndsWithCongratulations) {
  ExpectEscape({10, u"Félicitations !", u" 10"});
}

// Each answer brings the next question at once. A quick pupil types each number 50 ms after it came
// and presses Enter 150 ms after it: every answer counts, and the bomb stays unprimed.
TEST(Travail, AQuickPupilLosesNoKeyOnTheFloorsOfTypedAnswers) {
  Grimpeuse eleve(1);
  eleve.climbToFloor2();
  const int start = eleve.startNumber();
  for (int step = 1; step <= eleve.niveau.NbMarches; ++step) {
    SCOPED_TRACE("floor 2, step " + std::to_string(step));
    eleve.answerQuickly(start + step * eleve.pas);
    // The last answer is left out, because it ends the floor with the message that goUp
    // acknowledges.
    if (step < eleve.niveau.NbMarches) {
      EXPECT_FALSE(eleve.seesMessage());
    }
  }
  eleve.goUp();
  for (int step = 1; step <= eleve.niveau.NbMarches; ++step) {
    SCOPED_TRACE("floor 3, step " + std::to_string(step));
    eleve.answerQuickly(eleve.redDifference());
    if (step < eleve.niveau.NbMarches) {
      EXPECT_FALSE(eleve.seesMessage());
    }
  }
  eleve.goUp();
  EXPECT_TRUE(eleve.sees(u"barrières blanches"));
  EXPECT_FALSE(eleve.sees(u"bombe"));
}

TEST(Travail, TheThirdErrorBlowsUpTheGameAndSavesNothing) {
  Grimpeuse eleve(2);
  // Playing the start cell brings a remark but no error: the first warning only appears after the
  // next click.
  eleve.clickCell(eleve.centre);
  eleve.acknowledge(u"Pourquoi joues-tu la case de départ ?");
  // Level 2 tolerates 2 errors: the first shows the bomb, the second primes it and the third sets
  // it off. Cell 0 is a corner, far from the centre, so it is off the path each time.
  for (const TextView warning : {u"il y a une bombe sous l'escalier.", u"la bombe est amorcée."}) {
    eleve.clickCell(0);
    eleve.acknowledge(u"Tu es sorti(e) du bon chemin.");
    EXPECT_TRUE(eleve.sees(warning));
  }
  eleve.shoot("bombe");
  eleve.clickCell(0);
  eleve.acknowledge(u"Tu es sorti(e) du bon chemin.");

  // Once the bomb has gone off, neither a cell nor ABANDON may interrupt the explosion: the game
  // form is still there 2.3 s later.
  eleve.clickCell(0);
  eleve.click(u"ABANDON");
  eleve.waits(2300ms);
  eleve.shoot("explosion");
  EXPECT_EQ(eleve.caption(), kGame);
  eleve.waits(1s);
  eleve.acknowledge(u"Malheur ! Tu as fait exploser la bombe.");
  EXPECT_EQ(eleve.caption(), kWelcome);
  EXPECT_EQ(eleve.progress(), u" 2");
}

TEST(Travail, EachFloorCountsItsOwnErrorsAndKeepsItsOwnInstructions) {
  Grimpeuse eleve(1);
  const auto errTwice = [&] {
    // Enter on an empty box must not count as an error, and the x must not get into the box, which
    // still holds 1 at the end. 1 is wrong on both floors: the route's numbers are above 10, and
    // level 1's steps start at 2.
    eleve.type(u"\r1x");
    for (int error = 0; error < 2; ++error) {
      eleve.press(Key::Enter);
      eleve.acknowledge(u"Tu as fait une erreur de calcul.");
    }
    EXPECT_TRUE(eleve.sees(u"sous l'escalier.\nAttention, la bombe est amorcée."));
    EXPECT_EQ(eleve.focused()->text(), u"1");
    // Clears the 1, which would otherwise stand before the next answer.
    eleve.type(u"\b");
  };
  eleve.followThePath();
  // A click while the last cell flashes is ignored, though cell 0 would otherwise be off the path.
  eleve.clickCell(0);
  EXPECT_FALSE(eleve.seesMessage());
  eleve.goUp();

  errTwice();
  EXPECT_TRUE(eleve.sees(u"Tu dois compter de "));
  eleve.climbToFloor3();

  eleve.clickCell(0);
  // Two more errors make four in the game. If floor 2's still counted, the first of these would
  // blow up the bomb, as level 1 tolerates two.
  errTwice();
  eleve.shoot("etage-3-bombe");
  EXPECT_TRUE(eleve.sees(u"Tu dois écrire la DIFFERENCE"));
}

TEST(Travail, NeitherADoubleClickNorAClickOnTheStaircaseGetsInTheWay) {
  Grimpeuse eleve(7);
  eleve.climbToFloor2();
  const int start = eleve.startNumber();
  // The second click falls on a cell already reached, which must not bring a remark.
  eleve.doubleClick(Chiffres(start + eleve.pas));
  EXPECT_FALSE(eleve.seesMessage());

  eleve.click(Point{8400, 2400});
  // Typed straight after the click on the staircase, without choosing the box again, so the keys
  // must still reach it.
  eleve.answer(start + 2 * eleve.pas);
  EXPECT_EQ(eleve.find(Chiffres(start + 2 * eleve.pas)).back, kGreen);
}

TEST(Travail, TheMazeOffersItsAnswerBoxOnlyWhileADifferenceIsAwaited) {
  constexpr TextView kAsked = u"Ecris la différence entre les nombres rouges et presse ENTREE.";
  Grimpeuse eleve(1);
  eleve.climbToFloor2();
  eleve.climbToFloor3();
  eleve.climbToFloor4();
  // The pupil starts at the left end of the middle row: 40 - 9 / 2 = 36 at level 1.
  const Case start = eleve.centre - eleve.niveau.NbColonnes / 2;
  const Case onTheRoute = ShortestRoute(eleve.niveau).front();
  const bool northward = onTheRoute == start - eleve.niveau.NbColonnes;
  // The wrong turn is taken on a side the route does not use, since the error closes it for good.
  const Case astray = *eleve.grille.Voisine(start, northward ? Direction::Sud : Direction::Nord);
  EXPECT_FALSE(eleve.sees(kAsked));

  eleve.clickCell(astray);
  EXPECT_TRUE(eleve.sees(kAsked));
  // One more than the true difference is sure to be wrong.
  eleve.answer(eleve.redDifference() + 1);
  eleve.acknowledge(u"Tu as fait une erreur de calcul.");
  EXPECT_FALSE(eleve.sees(kAsked));

  eleve.clickCell(onTheRoute);
  eleve.shoot("etage-4-choix");
  EXPECT_TRUE(eleve.sees(kAsked));
  eleve.answer(eleve.redDifference());
  EXPECT_FALSE(eleve.seesMessage());
  EXPECT_EQ(eleve.cells()[onTheRoute].back, kRed);
  eleve.shoot("etage-4-avance");
  EXPECT_FALSE(eleve.sees(kAsked));
  // With no question open, Enter must do nothing.
  eleve.press(Key::Enter);
  EXPECT_FALSE(eleve.seesMessage());
}

TEST(Travail, APupilWalledInCanOnlyGiveUp) {
  Grimpeuse eleve(1);
  eleve.climbToFloor2();
  eleve.climbToFloor3();
  // Refusing to confirm must leave the game as it was, so that the climb can go on.
  eleve.click(u"ABANDON");
  eleve.click(u"Non");
  eleve.climbToFloor4();

  // These are the cells north, east and south of cell 36; the edge closes the west. 99 is always
  // wrong, as level 1's differences go no higher than 8. Three errors pass the two that level 1
  // tolerates, but here they close sides and set off no bomb.
  for (const Case neighbour : {27, 37, 45}) {
    eleve.clickCell(neighbour);
    eleve.answer(99);
    eleve.acknowledge(u"Tu as fait une erreur de calcul.");
  }
  eleve.shoot("bloque");
  eleve.acknowledge(u"Tu es complètement bloqué(e). Tu dois abandonner.");
  // Cell 27 was not the last one chosen, so the refusal names the barrier and not a cell already
  // played.
  eleve.clickCell(27);
  eleve.acknowledge(u"Impossible d'aller vers le nord.");

  eleve.click(u"ABANDON");
  eleve.click(u"Oui");
  eleve.shoot("abandon");
  EXPECT_TRUE(eleve.sees(u"Dommage que tu aies abandonné."));
  // Giving up saves nothing, so this is still the line set at the start.
  EXPECT_EQ(eleve.progress(), u" 1");
}

}  // namespace
}  // namespace gravenik
