/*
 * Checks the rules without any form: typed entries, calculations, drawn values, choices, grades,
 * progress lines and page breaks. Most tests run a table of cases; where one object serves the
 * whole table, as in the two choice tests, the order of the rows matters because the count of
 * tries carries over. Ruban supplies a small problem with fixed values, which can also be damaged
 * by one replacement. The last tests hand files to ExpectSurvivesDamage and then use whatever was
 * loaded.
 */
#include <set>

#include "davo/rules/calculs.h"
#include "davo/rules/choix.h"
#include "davo/rules/note.h"
#include "davo/rules/pages.h"
#include "davo/rules/progression.h"
#include "ruban.h"
#include "shell/testing/damage.h"

namespace davo {
namespace {

TEST(Saisie, ReadsOperations) {
  using enum Refus;
  // The refusals are as precise as the values: "12+8)x2" lacks a bracket, while ")1+2(" has both
  // but in the wrong order.
  const std::pair<TextView, Lecture> cas[] = {
      {u"316-188", 128.0},
      {u"12,5x4", 50.0},
      {u".5*4", 2.0},
      {u"9:2", 4.5},
      {u"9/2", 4.5},
      {u"5+7+9", 21.0},
      {u"5+", 5.0},
      {u"(12+8)x2", 40.0},
      {u"2x(12+8)", 40.0},
      {u"(5+3)x(2+1)", 24.0},
      {u"(5x2)+(3x2)+1", 17.0},
      {u"(3-5)", -2.0},
      {u"1+1+1+1+1+1+1+1+1+1", 10.0},
      {u"", PasUneOpération},
      {u"128", PasUneOpération},
      {u"(128)", PasUneOpération},
      {u"12+8)x2", ParenthèseManquante},
      {u"(1+2)x(3", ParenthèseManquante},
      {u"5+7x9", Impossible},
      {u"5x7+9", Impossible},
      {u"5x7+(9", Impossible},
      {u"2x(12+8)+1", Impossible},
      {u"(12-8-1)", Impossible},
      {u"(5+7x9)", Impossible},
      {u"7:0", Impossible},
      {u"7:(2-2)", Impossible},
      {u")1+2(", Impossible},
      {u"()+1", Impossible},
      {u"((1+2)x3)", Impossible},
      {u"2(3+4)", Impossible},
      {u"(3+4)2+1", Impossible},
      {u"(1:100000000000000000000)", Impossible},
      {u"1+1+1+1+1+1+1+1+1+1+1", Impossible},
  };
  for (const auto& [saisie, attendue] : cas) {
    EXPECT_EQ(LitOpération(saisie), attendue) << toUtf8(saisie);
  }
  EXPECT_EQ(LitConversion(u"1,25"), Lecture(1.25));
  EXPECT_EQ(LitConversion(u"1,5x100"), Lecture(RésultatAttendu));
  // Mixed operations are noticed before the lone operator, hence a different refusal from the line
  // above.
  EXPECT_EQ(LitConversion(u"1x10x10"), Lecture(Impossible));
}

TEST(Calculs, RoundingNeverRefusesARightCalculation) {
  const Operation produit = Operation::DeSorte(3), quotient = Operation::DeSorte(4);
  // Cells 1 to 4 are the given values; 20, 21 and 22 receive the results, each used by the next
  // calculation.
  const Solution solution{
      .étapes = {},
      .calculs = {
          {u"", 20, produit, {1, 2}}, {u"", 21, quotient, {20, 3}}, {u"", 22, produit, {21, 4}}}};
  // The last operand may be the displayed result or the previous operation in brackets: both must
  // pass.
  for (const TextView dernière : {u"961,3914x5000", u"(6729,74:7)x5000"}) {
    Calculs calculs(solution, {82.07, 82, 7, 5000});
    EXPECT_EQ(calculs.VerifieCalcul(u"82,07x82"), std::nullopt);
    EXPECT_EQ(calculs.VerifieCalcul(u"6729,74:7"), std::nullopt);
    // 6729.74:7 is 961.39142..., shown with seven digits. Typing those seven is right; 961,39 is
    // cut too short and refused.
    EXPECT_EQ(Affiché(calculs.Résultats().back()), Text(u" 961.3914"));
    EXPECT_EQ(calculs.VerifieCalcul(u"961,39x5000"), Refus::MauvaiseOpération);
    EXPECT_EQ(calculs.VerifieCalcul(dernière), std::nullopt);
    EXPECT_TRUE(calculs.Finis());
    // Three right calculations and the refused one.
    EXPECT_EQ(calculs.gNbCoups(), 4);
  }
}

// Collects the distinct lines that 200 draws produce; with three possible values at most, each is
// expected to turn up.
std::set<Text> Tirages(TextView ligne, TextView bornes) {
  Champs champs(u"essai", Text(bornes));
  const Valeur valeur = Valeur::Lit(champs);
  Random hasard(1);
  std::set<Text> lignes;
  for (int i = 0; i < 200; ++i) lignes.insert(Tirage({Text(ligne)}, {valeur}, hasard).gEnonce[0]);
  return lignes;
}

TEST(Valeurs, AreEveryMultipleBetweenTheBoundsWrittenOverTheSlot) {
  using Lignes = std::set<Text>;
  EXPECT_EQ(Tirages(u"a@__.", u"2,0,5,83,200"), (Lignes{u"a 85.", u"a 90.", u"a 95."}));
  // With one decimal the bounds become 5 and 15 and the step 5, giving 0.5, 1 and 1.5. Str writes
  // no zero before the decimal mark, and characters the number doesn't reach stay.
  EXPECT_EQ(Tirages(u"@___", u"1,1,5,.5,1.5"), (Lignes{u" ,5_", u" 1__", u" 1,5"}));
  // 1.15 x 100 falls just below 115, so without the margin the last multiple would be 22 and 1,15
  // would never appear. The final 0 of " 1,10" comes from the model.
  EXPECT_EQ(Tirages(u"@0,00", u"1,2,5,1.1,1.15"), (Lignes{u" 1,10", u" 1,15"}));
  // Only three places are left from the slot to the end of the line, so 1234 loses its last two
  // digits.
  EXPECT_EQ(Tirages(u"a@__", u"20,1234,0,0,0"), (Lignes{u"a 12"}));
}

TEST(Probleme, OneThatCannotBePlayedIsAFileError) {
  // Each pair spoils one thing. Among the ranges, a step of 0 is refused outright, no multiple of
  // 10 lies between 11 and 19, and one digit stops at 9, below the minimum of 10.
  const std::pair<TextView, TextView> dégâts[] = {
      {u"ADDI1DEB", u"ADDI2DEB"},
      {u",ADDI1,18", u""},
      {u"12,2,2", u"12,3,2"},
      {u"12,2,2", u"12,2,11"},
      {u"en@0", u"en 0"},
      {u"20,3,0,0,0", u"2,0,0,10,20"},
      {u"20,3,0,0,0", u"2,0,10,11,19"},
      {u"20,3,0,0,0", u"1,0,1,10,20"},
      {u"La couleur,7", u"La couleur,2"},
      {u"10,30,40,18,20,2", u"10,30,40,18,20,16"},
      {u" 2,3,0", u" 2,4,0"},
      {u" 2,3,0", u" 2,2,0"},
      {u"cm,21,4,2,20,2", u"cm,41,4,2,20,2"},
      {u"cm,21,4,2,20,2", u"cm,21,4,2,22,2"},
      {u"cm,21,4,2,20,2", u"cm,21,4,1,20"},
  };
  // Line ends and commas separate fields alike: the whole problem on one line still loads.
  EXPECT_EQ(Ruban(u"\r\n", u",").gSeuils, (Seuils{6, 12, 18}));
  for (const auto& [avant, après] : dégâts) {
    EXPECT_THROW(Ruban(avant, après), FileError) << toUtf8(après);
  }
}

TEST(ChoixDesDonnées, CountsOnlyTheTriesThatAreFaults) {
  using enum CodeDonnée;
  ChoixDesDonnées choix(Ruban());
  // Asking too early says how many data are missing and costs a try, so the counts below start
  // from 1.
  EXPECT_EQ(choix.Valide(), 2);
  // Each row gives the line tried, the verdict and the total after it. A right choice adds one
  // too; DéjàChoisie, ATrouver and TropCompliquée add nothing, while choosing no line does.
  const std::tuple<std::optional<int>, CodeDonnée, int> essais[] = {
      {0, Nécessaire, 2}, {0, DéjàChoisie, 2},    {2, Réponse, 3},  {3, ATrouver, 3},
      {4, Inutile, 4},    {5, TropCompliquée, 4}, {6, Ridicule, 5}, {7, CodeDonnée(3), 6},
      {{}, Aucun, 7},     {1, Nécessaire, 8},
  };
  for (const auto& [ligne, code, coups] : essais) {
    EXPECT_EQ(choix.JugeDonnee(ligne), code);
    EXPECT_EQ(choix.gNbCoups(), coups);
  }
  EXPECT_EQ(choix.Valide(), 0);
  EXPECT_EQ(choix.gNbCoups(), 8);
}

TEST(ChoixDesEtapes, ARightStepRulesOutTheOtherSolutions) {
  using enum CodeEtape;
  ChoixDesEtapes choix(Ruban());
  EXPECT_EQ(choix.Valide(), 2);
  // Step 2 comes too early at first and is right once step 0 is chosen. Step 0 commits the pupil
  // to one solution, so step 1, which opens the other, is then ruled out.
  const std::tuple<int, CodeEtape, int> essais[] = {
      {2, PlusTard, 2},   {0, Nécessaire, 3},   {0, DéjàChoisie, 3}, {1, Ecartée, 4},
      {4, TropLongue, 4}, {3, Incalculable, 5}, {2, Nécessaire, 6},
  };
  for (const auto& [ligne, code, coups] : essais) {
    EXPECT_EQ(choix.JugeEtape(ligne), code);
    EXPECT_EQ(choix.gNbCoups(), coups);
  }
  EXPECT_EQ(choix.Valide(), 0);
  EXPECT_EQ(choix.SolutionRetenue().étapes, (std::vector{0, 2}));
}

TEST(Note, FollowsTheThresholdsWidenedByTheAllowedErrors) {
  using enum Mention;
  // With the first threshold at 8 and two errors allowed, 10 tries still pass and 11 do not. Five
  // errors move the limit to 13, a total that fails with two.
  const std::tuple<int, int, std::vector<Mention>, bool> cas[] = {
      {7, 2, {Astucieux, Excellent}, true},
      {8, 2, {Excellent, SansFaute}, true},
      {9, 2, {Excellent, UnCoupDeTrop}, true},
      {10, 2, {Passable}, true},
      {11, 2, {Presque}, false},
      {13, 2, {Etourdi}, false},
      {17, 2, {Perdu}, false},
      {13, 5, {Passable}, true},
      {15, 5, {Presque}, false},
      {19, 5, {Etourdi}, false},
  };
  for (const auto& [coups, erreurs, mentions, réussi] : cas) {
    const Note note(coups, {8, 12, 16}, erreurs);
    EXPECT_EQ(note.mentions, mentions) << coups;
    EXPECT_EQ(note.Réussi(), réussi) << coups;
  }
}

TEST(Progression, WalksThroughAllEightyProblemsByItsStoredBytes) {
  const Reglages réglages = Reglages::Lit(ShippedData());
  Text ligne = Progression::PremièreValeur();
  for (int n = 0; n < 80; ++n) {
    // The line makes a round trip through its stored bytes each time, since the first letter soon
    // goes past Z and must survive the encoding.
    Progression progression(fromWindows1252(toWindows1252(ligne).value()), réglages);
    // For n = 9 this is module 2, rank 2.
    ASSERT_EQ(progression.Prochain(), (Repère{n / 8 + 1, n % 8 + 1}));
    progression.Réussit(*progression.Prochain());
    ligne = progression.Ligne();
  }
  // 145 is 64 + 81: one past the last of the eighty problems, so nothing is left to play.
  EXPECT_EQ(ligne, Chr(145) + repeated(u'A', 11));
  EXPECT_EQ(Progression(ligne, réglages).Prochain(), std::nullopt);
}

TEST(Progression, KeepsWhatADamagedLineStillSays) {
  Reglages réglages = Reglages::Lit(ShippedData());
  réglages.gLettreRaz = u'Z';
  // A line has twelve characters: the overall place, ten module places and the generation letter.
  // Missing or impossible ones become A, such as J, the tenth place in a module of eight. Only an
  // outdated generation letter, as in the last case, clears the module places, and the overall
  // place survives even that.
  const std::pair<TextView, TextView> cas[] = {
      {u"PCI", u"PCIAAAAAAAAZ"},
      {u"!J@DÿAAAAAHZxx", u"AAADAAAAAAHZ"},
      {u"ÿB", u"ABAAAAAAAAAZ"},
      {u"PCIAAAAAAAAY", u"PAAAAAAAAAAZ"},
  };
  for (const auto& [lue, gardée] : cas) {
    Progression progression(lue, réglages);
    progression.SuitLaRemiseAZéro();
    EXPECT_EQ(progression.Ligne(), Text(gardée));
  }
  réglages.RemetModulesAZéro();
  EXPECT_EQ(réglages.gLettreRaz, u'A');
}

TEST(Pages, BreakAfterEachFullPageAndDropAnUnendedLine) {
  std::vector<Text> lignes;
  for (int i = 1; i <= 130; ++i) lignes.push_back(Chiffres(i));
  // The text ends with 131 but no line end, so 130 stays the last line printed.
  const auto pages = MetEnPages(EnLignes(lignes) + u"131", 60);
  ASSERT_EQ(pages.size(), 3U);
  // The first page opens with an empty line that does not count among its 60.
  EXPECT_EQ(pages[0].front(), Text());
  EXPECT_EQ(pages[0].back(), Text(u"60"));
  EXPECT_EQ(pages[1].back(), Text(u"120"));
  EXPECT_EQ(pages[2].back(), Text(u"130"));
  // 130 lines fill two pages of 65 exactly; the empty line after them must not open a third.
  EXPECT_EQ(MetEnPages(EnLignes(lignes) + u"\r\n", 65).size(), 2U);
}

TEST(Damage, Settings) {
  ExpectSurvivesDamage(kFichierReglages, [](const Folder& dossier) {
    const Reglages réglages = Reglages::Lit(dossier);
    // The results are ignored: these calls only have to get through with any settings that load.
    réglages.Lignes();
    réglages.Titre(réglages.gModuleChoisi);
    // Z is problem 26, that is module 4, rank 2, and each H is rank 8, so both modes are sent well
    // into the list. Fewer modules may leave no next problem, hence the test below.
    const auto prochain = Progression(u"ZHHHHHHHHHHA", réglages).Prochain();
    if (prochain) réglages.NomEnonce(*prochain);
  });
}

TEST(Damage, ConversionTables) {
  ExpectSurvivesDamage(
      u"tabconv.dvq", [](const Folder& dossier) { EXPECT_LE(LitTableau(dossier, 7).size(), 10U); });
}

TEST(Damage, AProblemThatLoadsCanBePlayed) {
  const Reglages réglages = Reglages::Lit(ShippedData());
  Random hasard(1);
  ExpectSurvivesDamage(u"ENONCE11.DVQ", [&](const Folder& dossier) {
    // These are problems 45 to 48 in the overall order.
    const Probleme problème = ChargeEnonce(dossier, réglages, {6, hasard.between(5, 8)});
    ChoixDesDonnées données(problème);
    // Every line is tried, needed or not, so the stage must end complete whatever the codes say.
    for (int i = 0; i < std::ssize(problème.données.entrées); ++i) données.JugeDonnee(i);
    EXPECT_EQ(données.Valide(), 0);

    ChoixDesEtapes étapes(problème);
    // A step may be refused until an earlier one is chosen, and a damaged file can put them in any
    // order; going round again lets each get its turn.
    for (int tour = 0; tour < 10; ++tour) {
      for (int i = 0; i < std::ssize(problème.étapes.entrées); ++i) étapes.JugeEtape(i);
    }
    EXPECT_EQ(étapes.Valide(), 0);
    // The verdict doesn't matter here, only that the calculation can be judged.
    Calculs(étapes.SolutionRetenue(), problème.Tire(hasard).ValeursTirees).VerifieCalcul(u"1+1");
  });
}

}  // namespace
}  // namespace davo
