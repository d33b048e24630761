/*
 * Checks conversions between units both by the rules alone, over many seeded draws, and as a pupil
 * plays them on screen. Read rebuilds a number from the columns of the table, so that the
 * explanation can be compared with the exact answer in both kinds of test. Asked gets the question
 * back from the screen, which lets a test work out the right answer to whatever was drawn. The
 * EachFamily tests run once for each family, 1 to 8.
 */
#include <map>
#include <set>

#include "bifalote/rules/conversion.h"
#include "joueur.h"
#include "platform/testing/pixels.h"
#include "shell/testing/damage.h"

namespace bifalote {
namespace {

using enum Conversion::Essai;

/// What a table reads from left to right; no column may be skipped.
Nombre Read(const std::map<int, Text>& columns, int unitsColumn) {
  // The map is sorted by column, so its first and last keys span as many columns as it has entries
  // when none is missing.
  EXPECT_EQ(columns.rbegin()->first - columns.begin()->first + 1, std::ssize(columns));
  // The comma belongs in the units column and may be absent when nothing stands to its right.
  EXPECT_TRUE(columns.at(unitsColumn).ends_with(u',') || columns.rbegin()->first == unitsColumn);
  Text digits;
  for (const auto& [column, text] : columns) digits += text;
  return Nombre::Lit(digits);
}

/// Of the table, by family, in twips.
constexpr std::array kColumnWidth{1000, 1000, 1000, 1000, 800, 1000, 500, 400};

class EachFamily : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Conversions, EachFamily, testing::Range(1, 9));

TEST_P(EachFamily, EveryPairAcceptsTheExactAnswerAndSpellsIt) {
  // How many different pairs, source then target, the draws of each family must reach.
  constexpr std::array<size_t, 8> kPairs{6, 6, 6, 24, 30, 24, 21, 12};
  const int family = GetParam();
  Random random(family);
  std::set<std::pair<int, int>> pairs;
  for (int draw = 0; draw < 5000; ++draw) {
    Conversion conversion = Conversion::Tire(family, random);
    pairs.emplace(conversion.UniteSource, conversion.UniteCible);
    const Text value = conversion.Valeur.Texte(), answer = conversion.Reponse().Texte();
    SCOPED_TRACE(toUtf8(value + u" -> " + answer));
    // The search starts at the second character: "0,18" may open with a zero, but 40 or 105 must
    // not be drawn.
    ASSERT_EQ(value.find(u'0', 1), Text::npos);
    ASSERT_TRUE(family > 3 || conversion.Reponse().EstEntier());
    ASSERT_GE(conversion.Reponse().DernierRang(), -6);
    ASSERT_LT(conversion.Reponse().PremierRang(), 6);
    ASSERT_EQ(conversion.Propose(answer), Juste);
    // A conversion counts its own errors, so these calls must keep their order. The value left
    // unconverted must be wrong too.
    ASSERT_EQ(conversion.Propose(u"0"), PremièreErreur);
    ASSERT_EQ(conversion.Propose(value), DeuxièmeErreur);

    const Explication steps(conversion);
    std::map<int, Text> columns;
    // Keeps one character for each column; the comma comes in with `marque` below.
    for (const auto& digit : steps.chiffres) columns[digit.colonne] = digit.texte.substr(0, 1);
    // A zero may fill a column that no digit holds: emplace fails on a taken one.
    for (const auto& zero : steps.zéros)
      ASSERT_TRUE(columns.emplace(zero.colonne, zero.texte).second);
    ASSERT_TRUE(steps.marque.texte.starts_with(columns.at(steps.marque.colonne)));
    columns[steps.marque.colonne] = steps.marque.texte;
    ASSERT_EQ(Read(columns, conversion.ColonneCible()).Texte(), answer);
    ASSERT_GE(columns.begin()->first, 1);
    ASSERT_LE(columns.rbegin()->first, FamilleDe(family).NbColonnes());
  }
  EXPECT_EQ(pairs.size(), kPairs[family - 1]);
}

TEST(Conversions, JudgeTheTypedNumberByItsExactValue) {
  // Family, source, target, value, typed text, verdict. Blanks, a missing zero before the comma
  // and extra zeros at either end make no difference.
  const std::tuple<int, int, int, TextView, TextView, Conversion::Essai> cases[] = {
      {1, 2, 4, u"47", u"4 700", Juste},
      {4, 4, 2, u"5", u",05", Juste},
      {4, 6, 5, u"95", u"9,500", Juste},
      {5, 1, 4, u"2", u"2000", Juste},
      {7, 1, 3, u"0,18", u"1800", Juste},
      {7, 4, 2, u"2", u"00,00020", Juste},
      {8, 4, 3, u"47", u"0,047", Juste},
      // A slip in the last digits of a small answer is no closer to being right.
      {7, 4, 2, u"2", u"0,00011", PremièreErreur},
      {7, 4, 2, u"4", u"0,00031", PremièreErreur},
      {7, 6, 4, u"2", u"0,00011", PremièreErreur},
      {7, 6, 4, u"1", u"0,00001", PremièreErreur},
      {4, 6, 4, u"7", u"0,0701", PremièreErreur},
      {1, 1, 2, u"4", u"40,00009", PremièreErreur},
      {7, 3, 1, u"1", u"0", PremièreErreur}};
  // Each case gets a fresh conversion, so an error is the first one.
  for (const auto& [family, from, to, value, typed, verdict] : cases) {
    EXPECT_EQ((Conversion{family, from, to, Nombre::Lit(value)}).Propose(typed), verdict)
        << toUtf8(typed);
  }
}

/// The conversion that the screen asks for.
Conversion Asked(const Joueur& eleve, int family) {
  const NomsDesUnites names = NomsDesUnites::Lit(ShippedData(), family);
  // "47 m  en  dm" becomes "47 m dm": one blank after "en" is kept to separate the two units.
  const std::vector<Text> words = split(replaced(eleve.find(u"  en  ").text, u"  en ", u""), u' ');
  Conversion asked{.famille = family, .Valeur = Nombre::Lit(words[0])};
  for (int slot = 1; slot <= 10; ++slot) {
    if (names[slot] == words[1]) asked.UniteSource = slot;
    if (names[slot] == words[2]) asked.UniteCible = slot;
  }
  return asked;
}

TEST_P(EachFamily, TheExplanationLeavesEachDigitInItsColumn) {
  const int family = GetParam();
  Joueur eleve;
  eleve.start(family);
  eleve.opens(Exercice::Conversions);
  eleve.doubleClick(FamilleDe(family).texte);
  for (int round = 0; round < 4; ++round) {
    const Conversion asked = Asked(eleve, family);
    // The second Enter sends the same wrong answer again, and the second error leads to the offer
    // of an explanation.
    eleve.type(u"0\r\r");
    eleve.click(u"Oui");
    eleve.waits(1s);
    // Keys pressed during the explanation must not bring its end forward.
    eleve.type(u"\r ");
    ASSERT_FALSE(eleve.sees(u"La réponse est donc"));
    eleve.waits(8s);
    ASSERT_TRUE(eleve.sees(u"La réponse est donc : " + asked.Reponse().Texte()));
    if (round == 3) eleve.screenshot("explication-" + std::to_string(family));

    std::map<int, Text> columns;
    for (const Sight& label : eleve.sights(Control::Kind::Label)) {
      if (label.control->at().top != 1200) continue;
      // The table starts at 300. With columns of 1000, a centre at 1800 gives 1500 / 1000 + 1 = 2.
      const int column = (label.control->at().centre().x - 300) / kColumnWidth[family - 1] + 1;
      ASSERT_TRUE(columns.emplace(column, label.text).second);
      EXPECT_EQ(label.back == kGreen, column == asked.ColonneCible());
    }
    EXPECT_EQ(Read(columns, asked.ColonneCible()).Texte(), asked.Reponse().Texte());
    eleve.click(u"Pour continuer, clique ici.");
  }
}

/// The columns of a picture where the rows from `top` to `bottom` hold some yellow: the ink of the
/// headings, which the white lines of the table do not have.
std::vector<bool> YellowColumns(const Pixels& picture, int top, int bottom) {
  std::vector<bool> yellow(picture.width());
  for (int y = top / kTwipsPerPixel; y < bottom / kTwipsPerPixel; ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const std::uint32_t rgb = picture.at(x, y).rgb;
      const std::uint32_t red = rgb >> 16, green = rgb >> 8 & 0xFF, blue = rgb & 0xFF;
      // Full yellow, FFFF00, passes; white and grey have as much blue as red and green, and fail.
      if (red > 32 && green > 32 && blue < std::min(red, green) / 2) yellow[x] = true;
    }
  }
  return yellow;
}

TEST_P(EachFamily, TheTableKeepsEachHeadingClearOfItsLines) {
  constexpr int kLeft = 300, kTop = 500, kBottom = 1000, kMargin = 90;
  const int family = GetParam();
  const Famille& units = FamilleDe(family);
  Joueur eleve;
  eleve.start();
  eleve.opens(Exercice::Conversions);
  eleve.doubleClick(units.texte);
  eleve.type(u"0\r");
  ASSERT_TRUE(eleve.sees(u"Utilise ce tableau."));

  const Sight table = eleve.sights(Control::Kind::PictureBox).front();
  const std::vector<bool> yellow =
      YellowColumns(Pixels(dynamic_cast<const Canvas&>(*table.control).image()), kTop, kBottom);
  // A unit may take several columns, so its heading is measured against the whole group.
  const int group = kColumnWidth[family - 1] * units.colonnesParUnité;
  std::vector<int> inked(units.nbPlaces + 1);
  for (int x = 0; x < std::ssize(yellow); ++x) {
    if (!yellow[x]) continue;
    const int from = x * kTwipsPerPixel - kLeft, to = from + kTwipsPerPixel;
    const int slot = from / group + 1;
    SCOPED_TRACE("pixel column " + std::to_string(x));
    // The division rounds towards zero, so a pixel just left of the table would land in slot 1 if
    // its sign were not checked.
    ASSERT_TRUE(from >= 0 && slot <= units.nbPlaces);
    EXPECT_GE(from - (slot - 1) * group, kMargin);
    EXPECT_LE(to, slot * group - kMargin);
    ++inked[slot];
  }
  // A slot without a unit must stay blank, and one with a unit must show ink.
  for (int slot = 1; slot <= units.nbPlaces; ++slot)
    EXPECT_EQ(inked[slot] > 0, units.AUneUnité(slot));
}

TEST(Conversions, ArePlayedToARecord) {
  Joueur eleve;
  eleve.start();
  eleve.opens(Exercice::Conversions);
  eleve.screenshot("familles");
  eleve.doubleClick(u"Aire ");
  const Text missed = Asked(eleve, 7).Reponse().Texte();
  // Enter on an empty box is not a try. The "a" is refused and the point types a comma, which
  // leaves 4,07.
  eleve.type(u"\r4a.07\r");
  EXPECT_TRUE(eleve.sees(u"Tu t'es trompé(e). Utilise ce tableau."));
  EXPECT_TRUE(eleve.sees(u"4,07"));
  eleve.screenshot("conversion-tableau");
  eleve.type(u"\r");
  eleve.click(u"Non");
  EXPECT_TRUE(eleve.sees(u"  =  " + missed + u" "));
  eleve.click(u"OK");
  EXPECT_FALSE(eleve.sees(u"Utilise ce tableau."));
  eleve.type(Asked(eleve, 7).Reponse().Texte() + u"\r");
  EXPECT_TRUE(eleve.caption().starts_with(u"CONVERSION JUSTE : "));
  eleve.click(u"Non");
  // Two errors and one right answer: AD is 3 tries, AB is 1 right. The level recorded is the
  // family, 7.
  EXPECT_EQ(eleve.progress(), Text(u"?GGADAB"));
  eleve.looksUp(Exercice::Conversions);
  EXPECT_TRUE(eleve.sees(u" Niveau  7 : Coups réussis :  1 \t Coups joués :  3\t"));
}

TEST(Conversions, AShortUnitListLeavesTheChoiceOpen) {
  Joueur eleve;
  // The first line has ten places, blanks included. The second is too short, so family 2 brings up
  // a message with the file's name, and family 1 still opens.
  eleve.write(kFichierUnites, {u"m,dm,cm,mm,,,,,,", u"kg,hg"});
  eleve.start();
  eleve.opens(Exercice::Conversions);
  eleve.doubleClick(FamilleDe(2).texte);
  EXPECT_TRUE(eleve.sees(kFichierUnites));
  eleve.click(u"OK");
  eleve.doubleClick(FamilleDe(1).texte);
  EXPECT_TRUE(eleve.sees(u"  en  "));
}

TEST(Conversions, SurviveADamagedUnitList) {
  Random random(1);
  ExpectSurvivesDamage(kFichierUnites, [&](const Folder& folder) {
    // The units are drawn without reading the file, so both must get a name whatever the damage.
    const Conversion conversion = Conversion::Tire(random.between(1, 8), random);
    const NomsDesUnites names = NomsDesUnites::Lit(folder, conversion.famille);
    EXPECT_FALSE(names[conversion.UniteSource].empty() || names[conversion.UniteCible].empty());
  });
}

}  // namespace
}  // namespace bifalote
