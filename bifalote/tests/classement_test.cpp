/*
 * Checks the drawing of series against the bounds of each level, then plays the ordering exercise
 * on screen. The screen tests read the rows before the first choice and keep that list, since a
 * row is emptied once its number is classed. The list is sorted the way the screen asks, so an
 * index in it is the turn at which that number must be picked.
 */
#include <algorithm>
#include <set>

#include "bifalote/rules/globales.h"
#include "bifalote/rules/serie.h"
#include "joueur.h"

namespace bifalote {
namespace {

// The numbers of a series have three decimals at most, so moving them up three ranks makes them
// whole.
long long Thousandths(const Nombre& number) {
  return static_cast<long long>(Val(number.Décalé(3).Texte()));
}

TEST(Serie, DrawsSixDifferentNumbersAroundTheFirst) {
  // In thousandths, one entry for each level. Level 1 draws a base from 100 to 899, hence 100'000
  // and the bound of nine times that; its widest distance is 11 + 77 = 88, hence 88'000.
  constexpr std::array<long long, 5> kLeast{100'000, 1'000'000, 10'000'000, 100'000'000, 1'000};
  constexpr std::array<long long, 5> kFarthest{88'000, 898'000, 1'000'000, 8'998'000, 700};
  Random random(1);
  for (int level = 1; level <= 5; ++level) {
    for (int draw = 0; draw < 2000; ++draw) {
      const Serie series = Serie::TireSerie(level, random);
      const long long base = Thousandths(series.NombresSerie[0]);
      ASSERT_TRUE(base >= kLeast[level - 1] && base < 9 * kLeast[level - 1]);
      std::set<long long> gaps;
      for (const Nombre& number : series.NombresSerie) gaps.insert(Thousandths(number) - base);
      // The base itself puts 0 in the set, so six gaps mean six different numbers, and the two
      // ends of the set are the farthest below and above.
      ASSERT_EQ(gaps.size(), 6U);
      ASSERT_LE(std::max(-*gaps.begin(), *gaps.rbegin()), kFarthest[level - 1]);
    }
  }
}

/// The rows still to be classed, in the order that the screen asks for.
std::vector<Sight> Remaining(const Joueur& eleve) {
  std::vector<Sight> rows = eleve.sights(Control::Kind::List);
  // A classed row is blank and has no digit, so it is dropped here.
  std::erase_if(rows, [](const Sight& row) { return !EstUnNombre(row.text); });
  std::ranges::sort(rows, {}, [](const Sight& row) { return Nombre::Lit(row.text); });
  if (eleve.sees(u"( > )")) std::ranges::reverse(rows);
  return rows;
}

TEST(Classement, TwoSeriesAreRecordedAndReadBack) {
  Joueur eleve;
  eleve.checksLargeScreens = true;
  eleve.start();
  eleve.opens(Exercice::Classement, 4);
  eleve.screenshot("classement");
  std::vector<Sight> rows = Remaining(eleve);
  // The third number is a plain error; the last one, while nothing is classed yet, is an order
  // error. With the six right picks that makes 8 tries.
  eleve.doubleClick(rows[2].at.centre());
  EXPECT_EQ(eleve.find(u" NON").at.top, rows[2].at.top);
  EXPECT_FALSE(eleve.sees(u"erreur d'ordre"));
  eleve.doubleClick(rows[5].at.centre());
  EXPECT_TRUE(eleve.sees(u"ATTENTION : erreur d'ordre."));
  EXPECT_TRUE(eleve.sees(u"croître = grandir"));
  for (const Sight& row : rows) eleve.doubleClick(row.at.centre());
  eleve.screenshot("classement-fini");
  eleve.click(u"Oui");

  EXPECT_FALSE(eleve.sees(u"croître = grandir"));
  rows = Remaining(eleve);
  // The loop picks this number again, which is an error on an emptied row. The second series thus
  // takes 7 tries, and 12 right out of 8 + 7 = 15 is 80 %.
  eleve.doubleClick(rows[0].at.centre());
  for (const Sight& row : rows) eleve.doubleClick(row.at.centre());
  const Text sign = eleve.sees(u"( > )") ? u"  >" : u"  <";
  EXPECT_TRUE(eleve.sees(rows[4].text + sign + rows[5].text));
  // The number that ends the series gets no sign after it.
  EXPECT_FALSE(eleve.sees(rows[5].text + sign));
  eleve.click(u"Non");

  EXPECT_TRUE(eleve.sees(u"Pourcentage de réussites :  80 %."));
  EXPECT_EQ(eleve.progress(), Text(u"?ADAPAM"));
  eleve.looksUp(Exercice::Classement);
  EXPECT_TRUE(
      eleve.sees(u" Niveau  4 : Coups réussis :  12 \t Coups joués :  15\t Pourcentage :  80 %."));
}

// The first Enter classes the number and empties its row; a second one pressed before the pupil
// could see that was meant for the same number, and chooses nothing. Once she has seen it, choosing
// the emptied row is a wrong try, by Enter or by a double click alike.
TEST(Classement, EnterPressedTwiceOnTheRightNumberCountsOnce) {
  struct Case {
    Duration gap;
    bool taken;
  };
  for (const Case& each :
       {Case{50ms, false}, Case{80ms, false}, Case{150ms, false}, Case{450ms, true}}) {
    SCOPED_TRACE(std::to_string(each.gap.count()) + " ms between the presses");
    Joueur eleve;
    eleve.start();
    eleve.opens(Exercice::Classement, 1);
    const std::vector<Sight> rows = Remaining(eleve);
    eleve.click(rows[0].at.centre());
    eleve.press(Key::Enter);
    eleve.pressAhead(Key::Enter, each.gap);
    const Globales& state = eleve.state<Globales>();
    EXPECT_TRUE(eleve.sees(u"\n" + rows[0].text + (eleve.sees(u"( > )") ? u"  >" : u"  <")));
    EXPECT_EQ(static_cast<bool>(eleve.sees(u" NON")), each.taken);
    EXPECT_EQ(state.gCoupsJoues, each.taken ? 2 : 1);
    EXPECT_EQ(state.gCoupsReussis, 1);

    eleve.doubleClick(rows[0].at.centre());
    EXPECT_EQ(eleve.find(u" NON").at.top, rows[0].at.top);
    EXPECT_EQ(state.gCoupsJoues, each.taken ? 3 : 2);
    EXPECT_EQ(state.gCoupsReussis, 1);
  }
}

TEST(Classement, TheFirstErrorOnDecimalsLinesThemUp) {
  Joueur eleve;
  eleve.start();
  eleve.opens(Exercice::Classement, 5);
  const std::vector<Sight> rows = Remaining(eleve);
  const auto help = [&](int row) { return u"= " + Nombre::Lit(rows[row].text).Texte(3); };
  eleve.doubleClick(rows[0].at.centre());
  eleve.doubleClick(rows[3].at.centre());
  eleve.screenshot("classement-virgule");
  EXPECT_FALSE(eleve.sees(help(0)));
  eleve.doubleClick(rows[1].at.centre());
  eleve.doubleClick(rows[3].at.centre());
  // Row 1 still shows its help because it was classed after the first error; row 0, classed before
  // it, has none.
  for (int row = 1; row < 6; ++row) EXPECT_TRUE(eleve.sees(help(row)));
}

}  // namespace
}  // namespace bifalote
