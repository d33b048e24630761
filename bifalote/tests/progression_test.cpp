/*
 * Checks the line of text that stores a pupil's results: records are appended with AvecResultat,
 * read back for one exercise with ResultatsDe, and put into words. Damaged lines must still give
 * up their sound records.
 */
#include "bifalote/rules/progression.h"

#include "shell/testing/damage.h"
#include "shell/testing/eleve.h"

namespace bifalote {
namespace {

constexpr Exercice kTri = Exercice::Classement;

// A count takes two characters, hundreds first: 25 is AZ and 100 is BA.
TEST(Progression, EncodesEveryCount) {
  EXPECT_EQ(AvecResultat(u"?", {kTri, 2, 25, 20}), Text(u"?ABAZAU"));
  EXPECT_EQ(AvecResultat(u"?", {Exercice::Conversions, 8, 100, 99}), Text(u"?GHBAA¤"));
  for (int count = 1; count <= 19099; count += 3) {
    const Resultat record{kTri, 1, count, count / 2};
    ASSERT_EQ(ResultatsDe(AvecResultat(u"?", record), kTri), std::vector{record});
  }
}

// Each pair sits on the edge of a band. 299 out of 300 is still only "Excellent", so the
// percentage must not round up to a perfect score.
TEST(Progression, AppreciatesByBands) {
  const std::tuple<int, int, TextView> cases[] = {
      {19, 19, u"moins de 20"},      {100, 30, u"trop de"},    {100, 31, u"des difficultés"},
      {100, 50, u"des difficultés"}, {100, 51, u"pas mal"},    {100, 70, u"pas mal"},
      {100, 71, u"C'est bien"},      {100, 90, u"C'est bien"}, {100, 91, u"Excellent"},
      {300, 299, u"Excellent"},      {20, 20, u"Parfait"}};
  for (const auto& [played, right, words] : cases) {
    EXPECT_TRUE(contains(Resultat{kTri, 1, played, right}.Appréciation(), words)) << right;
  }
}

TEST(Progression, KeepsWhatADamagedLineStillSays) {
  // A sound record, one with no try, more right than played, a negative count, half a record.
  const Text line =
      u"?ABAZAU"
      u"AAAAAA"
      u"AAABAZ"
      u"AA!!!!"
      u"AAA";
  const Resultat next{kTri, 3, 6, 6};
  // The new record follows half a record, so appending must not let the stray AAA shift it.
  const std::vector<Resultat> read = ResultatsDe(AvecResultat(line, next), kTri);
  ASSERT_EQ(read, (std::vector<Resultat>{{kTri, 2, 25, 20}, {kTri, 1, 0, 0}, next}));
  // No try at all gives 0 and no division by zero.
  EXPECT_EQ(read[1].Pourcentage(), 0);

  Random random(1);
  for (int i = Setting("TASSEIN_DAMAGE_CASES", 300); i > 0; --i) {
    const Text damaged = fromWindows1252(Damaged("?ABAZAUGHBAAZAAAFAF", random));
    ASSERT_EQ(ResultatsDe(AvecResultat(damaged, next), kTri).back(), next);
  }
}

}  // namespace
}  // namespace bifalote
