#include <algorithm>
#include <set>

#include "bifalote/rules/serie.h"
#include "joueur.h"

namespace bifalote {
namespace {

long long Thousandths(const Nombre& number) {
  return static_cast<long long>(Val(number.Décalé(3).Texte()));
}

TEST(Serie, DrawsSixDifferentNumbersAroundTheFirst) {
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
      ASSERT_EQ(gaps.size(), 6U);
      ASSERT_LE(std::max(-*gaps.begin(), *gaps.rbegin()), kFarthest[level - 1]);
    }
  }
}

/// The rows still to be classed, in the order that the screen asks for.
std::vector<Sight> Remaining(const Joueur& eleve) {
  std::vector<Sight> rows = eleve.sights(Control::Kind::List);
  std::erase_if(rows, [](const Sight& row) { return !EstUnNombre(row.text); });
  std::ranges::sort(rows, {}, [](const Sight& row) { return Nombre::Lit(row.text); });
  if (eleve.sees(u"( > )")) std::ranges::reverse(rows);
  return rows;
}

TEST(Classement, TwoSeriesAreRecordedAndReadBack) {
  Joueur eleve;
  eleve.start();
  eleve.opens(Exercice::Classement, 4);
  eleve.screenshot("classement");
  std::vector<Sight> rows = Remaining(eleve);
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
  eleve.doubleClick(rows[0].at.centre());
  for (const Sight& row : rows) eleve.doubleClick(row.at.centre());
  const Text sign = eleve.sees(u"( > )") ? u"  >" : u"  <";
  EXPECT_TRUE(eleve.sees(rows[4].text + sign + rows[5].text));
  EXPECT_FALSE(eleve.sees(rows[5].text + sign));
  eleve.click(u"Non");

  EXPECT_TRUE(eleve.sees(u"Pourcentage de réussites :  80 %."));
  EXPECT_EQ(eleve.progress(), Text(u"?ADAPAM"));
  eleve.looksUp(Exercice::Classement);
  EXPECT_TRUE(
      eleve.sees(u" Niveau  4 : Coups réussis :  12 \t Coups joués :  15\t Pourcentage :  80 %."));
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
  for (int row = 1; row < 6; ++row) EXPECT_TRUE(eleve.sees(help(row)));
}

}  // namespace
}  // namespace bifalote
