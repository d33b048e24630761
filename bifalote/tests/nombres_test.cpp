/*
 * Table tests for numbers as pupils write them: figures are read with Nombre::Lit, then grouped
 * again, compared or spelled out in French words. Since the three tests start from Nombre::Lit, a
 * change in how it reads can break any of them.
 */
#include <gtest/gtest.h>

#include "bifalote/rules/mots.h"
#include "platform/testing/printing.h"

namespace bifalote {
namespace {

// Spaces and useless zeros vanish, and a second comma ends the number, so "1,2,3" is 1,2. A comma
// alone reads as 0, and eighteen nines must come back exact.
TEST(Nombre, ReadsWhatAPupilTypes) {
  const std::pair<TextView, TextView> cases[] = {
      {u" 1 234 567", u"1 234 567"},
      {u"007,50", u"7,5"},
      {u",047", u"0,047"},
      {u"4700,", u"4 700"},
      {u"1,2,3", u"1,2"},
      {u",", u"0"},
      {u"999999999999999999", u"999 999 999 999 999 999"}};
  for (const auto& [typed, shown] : cases)
    EXPECT_EQ(SepareMilliers(Nombre::Lit(typed)), Text(shown));
}

// Each entry is compared with the one before it. 9,999 < 10 fails if digits are counted or
// compared as text.
TEST(Nombre, ComparesByValueWhateverTheLength) {
  const TextView rising[] = {u"0", u"0,0000000001", u"0,25", u"0,3", u"9,999", u"10", u"100"};
  for (size_t i = 1; i < std::size(rising); ++i) {
    EXPECT_TRUE(Nombre::Lit(rising[i - 1]) < Nombre::Lit(rising[i])) << i;
  }
}

// "Quatre-vingts" and "cents" lose their s before another number or "mille" but keep it before
// "millions".
TEST(Mots, SpellsTheAwkwardNumbers) {
  const std::pair<TextView, TextView> cases[] = {
      {u"0", u"zéro"},
      {u"17", u"dix-sept"},
      {u"21", u"vingt et un"},
      {u"61", u"soixante et un"},
      {u"70", u"soixante-dix"},
      {u"71", u"soixante et onze"},
      {u"79", u"soixante-dix-neuf"},
      {u"80", u"quatre-vingts"},
      {u"81", u"quatre-vingt-un"},
      {u"91", u"quatre-vingt-onze"},
      {u"100", u"cent"},
      {u"120", u"cent vingt"},
      {u"200", u"deux cents"},
      {u"201", u"deux cent un"},
      {u"280", u"deux cent quatre-vingts"},
      {u"1 001", u"mille un"},
      {u"21 000", u"vingt et un mille"},
      {u"80 080", u"quatre-vingt mille quatre-vingts"},
      {u"200 000", u"deux cent mille"},
      {u"1 001 000", u"un million mille"},
      {u"80 000 000", u"quatre-vingts millions"},
      {u"200 000 000", u"deux cents millions"},
      {u"300 000 000 005", u"trois cents milliards cinq"},
      {u"0,1", u"un dixième"},
      {u"0,75", u"soixante-quinze centièmes"},
      {u"1,5", u"une unité et cinq dixièmes"},
      {u"21,01", u"vingt et une unités et un centième"},
      {u"80,081", u"quatre-vingts unités et quatre-vingt-un millièmes"},
  };
  for (const auto& [figures, words] : cases)
    EXPECT_EQ(EnLettres(Nombre::Lit(figures)), Text(words));
}

}  // namespace
}  // namespace bifalote
