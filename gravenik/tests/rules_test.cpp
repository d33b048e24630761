/*
 * Plays the rules of gravenik move by move and checks the replies. The EveryLevel tests run once
 * per level and repeat a game over many random draws, while the plain tests after them pin down
 * edge cases of the grid, the maze, the bomb, the progress line and the settings. A move changes
 * the floor it is played on, so a test that only wants to know what a move would give plays it on
 * a copy.
 */
#include <gtest/gtest.h>

#include <map>

#include "gravenik/rules/bombe.h"
#include "gravenik/rules/differences.h"
#include "gravenik/rules/parcours.h"
#include "gravenik/rules/progression.h"
#include "itineraire.h"
#include "platform/testing/printing.h"
#include "shell/forms/programme.h"
#include "shell/testing/damage.h"

namespace gravenik {
namespace {

// Works on any floor that offers grille() and AspectDe(), and gives the cells in ascending order.
std::vector<Case> CasesOf(const auto& floor, Aspect aspect) {
  std::vector<Case> found;
  for (Case c = 0; c < floor.grille().NbCases(); ++c) {
    if (floor.AspectDe(c) == aspect) found.push_back(c);
  }
  return found;
}

int Difference(const Grille& grille, Case a, Case b) {
  return std::abs(grille[a] - grille[b]);
}

// The level number seeds the generator, so a failing draw comes back on the next run. The draws of
// one test share the generator and therefore differ from one another.
class EveryLevel : public testing::TestWithParam<int> {
 protected:
  static constexpr int kDraws = 200;
  const Niveau& niveau = NiveauNuméro(GetParam());
  Random hasard{static_cast<std::uint64_t>(GetParam())};
};
INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::Range(1, kNbNiveaux + 1));

TEST_P(EveryLevel, ThePathHasOneWayOnAtEachStepAndEndsOnTheVioletCell) {
  using enum Parcours::Coup;
  int falseTrails = 0;
  for (int draw = 0; draw < kDraws; ++draw) {
    const int pas = niveau.TirePas(hasard);
    Parcours floor(Parcours::Genre::Chemin, niveau, pas, hasard);
    const Grille grille = floor.grille();
    Case here = grille.NbCases() / 2;
    for (int step = 1; step <= niveau.NbMarches; ++step) {
      std::vector<Case> ways;
      for (const Direction direction : kDirections) {
        const auto next = grille.Voisine(here, direction);
        if (!next || grille[*next] != grille[here] + pas) continue;
        // The copy takes the trial move, so a false trail leaves the real floor where it was.
        Parcours(floor).Joue(*next) == FaussePiste ? void(++falseTrails) : ways.push_back(*next);
      }
      ASSERT_EQ(ways.size(), 1U);
      here = ways[0];
      ASSERT_EQ(floor.AspectDe(here) == Aspect::Violette, step == niveau.NbMarches);
      ASSERT_EQ(floor.Joue(here), step < niveau.NbMarches ? Atteinte : Arrivée);
    }
    ASSERT_LE(grille[here], 999);
  }
  // Without a single false trail in the draws, the count of ways above would prove little.
  EXPECT_GT(falseTrails, 0);
}

TEST_P(EveryLevel, TheJumpsCanBeFinishedFromAnyCellThatHoldsTheRightNumber) {
  using enum Parcours::Coup;
  for (int draw = 0; draw < kDraws; ++draw) {
    const int pas = niveau.TirePas(hasard);
    Parcours floor(Parcours::Genre::Sauts, niveau, pas, hasard);
    const Grille grille = floor.grille();
    // The arrival must have a column to its right and a row below it.
    ASSERT_LT(grille.Colonne(floor.CaseArrivee()), niveau.NbColonnes - 1);
    ASSERT_LT(grille.Ligne(floor.CaseArrivee()), niveau.NbLignes - 1);
    for (int step = 1; step <= niveau.NbMarches; ++step) {
      const int number = floor.ValeurDepart() + step * pas;
      const auto expected = step < niveau.NbMarches ? Atteinte : Arrivée;
      // A number may stand in several cells, and a jump to any of them must count. The trials use
      // copies; the floor itself moves on through Ecrit below.
      for (Case c = 0; c < grille.NbCases(); ++c) {
        if (grille[c] != number) continue;
        ASSERT_EQ(Parcours(floor).Joue(c), expected);
      }
      // The wrong number goes first: the right one must still be accepted afterwards, which shows
      // that an error does not move the player.
      ASSERT_EQ(floor.Ecrit(number + 1), ErreurDeCalcul);
      ASSERT_EQ(floor.Ecrit(number), expected);
      ASSERT_EQ(floor.MarchesMontées(), step);
    }
  }
}

TEST_P(EveryLevel, TheChainStaysInBoundsNeverTurnsStraightBackAndUsesEveryStep) {
  using enum Différences::Coup;
  // Gathers the steps met over all the draws. The set is sorted and free of duplicates, so it can
  // be compared directly with the level's full list at the end.
  std::set<int> steps;
  for (int draw = 0; draw < kDraws; ++draw) {
    Différences floor(niveau, hasard);
    const std::vector<int> chain = floor.chaîne();
    ASSERT_EQ(std::ssize(chain), niveau.NbMarches + 1);
    for (int k = 1; k <= niveau.NbMarches; ++k) {
      ASSERT_TRUE(chain[k] >= 1 && chain[k] <= 999) << chain[k];
      // A chain such as 40, 47, 40 would turn straight back and fail here at k = 2.
      ASSERT_TRUE(k == 1 || chain[k] != chain[k - 2]);
      const std::vector<Case> red = CasesOf(floor, Aspect::Rouge);
      ASSERT_EQ(red.size(), 2U);
      // Sets are compared because either of the two red cells may hold the earlier number.
      ASSERT_EQ((std::set{floor.grille()[red[0]], floor.grille()[red[1]]}),
                (std::set{chain[k - 1], chain[k]}));
      const int step = std::abs(chain[k] - chain[k - 1]);
      steps.insert(step);
      ASSERT_EQ(floor.Ecrit(step + 1), ErreurDeCalcul);
      ASSERT_EQ(floor.Ecrit(step), k < niveau.NbMarches ? Juste : Arrivée);
      ASSERT_EQ(floor.MarchesMontées(), k);
    }
  }
  EXPECT_EQ(std::vector(steps.begin(), steps.end()), niveau.TousLesPas());
}

TEST_P(EveryLevel, TheShortestWayThroughTheMazeClimbsTheWholeStaircase) {
  using enum Labyrinthe::Coup;
  // The route is worked out once, on another maze of the same level, so the test also requires the
  // walls to stay the same from draw to draw.
  const std::vector<Case> route = ShortestRoute(niveau);
  for (int draw = 0; draw < kDraws; ++draw) {
    Labyrinthe floor(niveau, hasard);
    for (const Case next : route) {
      ASSERT_LT(floor.MarchesMontées(), niveau.NbMarches);
      const int difference = Difference(floor.grille(), floor.CaseCourante(), next);
      // At level 1 the bound is 10 * 1 - 1 = 9, so the largest difference allowed is 8.
      ASSERT_LT(difference, 10 * niveau.numéro - 1);
      ASSERT_EQ(floor.Choisit(next), Labyrinthe::Choix::Accepté);
      ASSERT_EQ(floor.Ecrit(difference), next == route.back() ? Sauvé : Juste);
    }
    ASSERT_EQ(floor.MarchesMontées(), niveau.NbMarches);
  }
}

TEST(Grille, TheEndOfARowDoesNotTouchTheStartOfTheNext) {
  const Grille grille(NiveauNuméro(1));
  // With nine columns, cell 8 ends the first row and cell 9 starts the second. They follow each
  // other in number without touching, while 17 = 8 + 9 lies just below 8.
  EXPECT_EQ(grille.Vers(8, 9), std::nullopt);
  EXPECT_EQ(grille.Vers(9, 8), std::nullopt);
  EXPECT_EQ(grille.Vers(8, 17), Direction::Sud);
}

TEST(Labyrinthe, ADifferenceCountsOnlyWhileOneIsAwaited) {
  using enum Labyrinthe::Choix;
  using enum Labyrinthe::Coup;
  Random hasard(1);
  Labyrinthe floor(NiveauNuméro(1), hasard);
  const Grille grille = floor.grille();
  const Case start = 36, exit = 44;

  EXPECT_EQ(floor.Choisit(0), DéjàJouée);
  EXPECT_EQ(floor.Choisit(exit), PasVoisine);
  EXPECT_EQ(floor.Ecrit(Difference(grille, start, exit)), RienDAttendu);

  EXPECT_EQ(floor.Choisit(start + 1), Accepté);
  // The cell above the start is refused because the difference for start + 1 is still due.
  EXPECT_EQ(floor.Choisit(start - 9), DifférenceAttendue);
  EXPECT_EQ(floor.Ecrit(Difference(grille, start, start + 1)), Juste);
  // The right answer used up the pending choice, so a second answer must not climb another step.
  EXPECT_EQ(floor.Ecrit(0), RienDAttendu);
  EXPECT_EQ(floor.MarchesMontées(), 1);
}

TEST(Labyrinthe, AWrongDifferenceClosesOneSideOfTheExitAndLeavesItViolet) {
  Random hasard(1);
  Labyrinthe floor(NiveauNuméro(1), hasard);
  const std::vector<Case> route = ShortestRoute(NiveauNuméro(1));
  for (const Case next : route) {
    floor.Choisit(next);
    // The comparison adds 1 for the exit alone, so the last answer is the only wrong one. Choosing
    // a cell does not move the player yet, which is why CaseCourante() still gives the cell being
    // left.
    floor.Ecrit(Difference(floor.grille(), floor.CaseCourante(), next) + (next == route.back()));
  }
  EXPECT_EQ(CasesOf(floor, Aspect::Violette), std::vector{route.back()});
  EXPECT_FALSE(floor.Bloqué());
  EXPECT_EQ(floor.Choisit(route.back()), Labyrinthe::Choix::DéjàJouée);
  // Another choice in between changes the reply for the exit from DéjàJouée to Barrière.
  floor.Choisit(0);
  EXPECT_EQ(floor.Choisit(route.back()), Labyrinthe::Choix::Barrière);
}

TEST(Bombe, HigherLevelsForgiveFewerErrors) {
  using enum Bombe::Etat;
  // Each list starts with the state before any error, then gives the state after each one. Level 3
  // thus explodes at the third error, levels 4 and 8 at the second, and level 9 at the first.
  const std::map<int, std::vector<Bombe::Etat>> stages{
      {3, {Cachée, Visible, Amorcée, Explosée}},
      {4, {Cachée, Amorcée, Explosée}},
      {8, {Cachée, Amorcée, Explosée}},
      {9, {Amorcée, Explosée}},
  };
  for (const auto& [level, expected] : stages) {
    Bombe bombe(NiveauNuméro(level));
    for (const Bombe::Etat stage : expected) {
      EXPECT_EQ(bombe.état(), stage) << level;
      bombe.CompteErreur();
    }
  }
}

TEST(Progression, AnyLineOpensALevelThatExists) {
  // Text without a leading number and negative values give level 1, values above 10 give 10, even
  // when too long for an int, and 2.6 is rounded to 3.
  const std::pair<TextView, int> cases[] = {{u"1", 1},    {u" 4", 4},  {u" 10", 10},
                                            {u" 11", 10}, {u"3x", 3},  {u"abc", 1},
                                            {u"-5", 1},   {u"2.6", 3}, {u"99999999999999", 10}};
  for (const auto& [line, level] : cases) EXPECT_EQ(NiveauAtteint(line), level) << toUtf8(line);
}

TEST(Progression, OnlyAnEscapeAtTheHighestLevelIsSaved) {
  const auto saved = [](int reached, int played, bool gaveUp) {
    return FaitLeBilan({reached, played, gaveUp}).progression.value_or(u"nothing");
  };
  // Escaping from level 3 when 3 is the highest reached opens level 4. At level 10 there is
  // nothing higher, so 10 is saved again.
  EXPECT_EQ(saved(3, 3, false), u" 4");
  EXPECT_EQ(saved(3, 2, false), u"nothing");
  EXPECT_EQ(saved(3, 3, true), u"nothing");
  EXPECT_EQ(saved(10, 9, false), u"nothing");
  EXPECT_EQ(saved(10, 10, false), u" 10");
}

TEST(Settings, SurviveDamage) {
  ExpectSurvivesDamage(u"systeme.gvk", [](const Folder& folder) {
    Suite(u"GRAVENIK", folder, 1).LitReglagesProgramme(DécritProgramme().réglages);
  });
}

}  // namespace
}  // namespace gravenik
