/*
 * Checks the rules directly, without going through a form. Operations are compared with a separate
 * reading of their own text, and climbs are played over numbered seeds so that a failing draw can
 * be named. The pupil's tests go through the progress line in both directions, and the last test
 * ties each end code to its number and its sentence.
 */
#include <set>

#include "calcul.h"
#include "shell/testing/eleve.h"
#include "wumo/rules/ascension.h"
#include "wumo/rules/raison_fin.h"

namespace wumo {
namespace {

TEST(Operation, IsWrittenAsItsKindSays) {
  const auto texte = [](int type, std::array<int, 4> opérandes) {
    // A refusal becomes a text of its own, so accepted and refused operands are checked by the
    // same comparison. Operands left out are zero.
    return toUtf8(Opération::De(type, opérandes).value_or(Opération{u"refusée"}).texte);
  };
  EXPECT_EQ(texte(1, {3, 5}), " 3 +  5");
  EXPECT_EQ(texte(6, {4, 3}), " 12 :  3");
  EXPECT_EQ(texte(8, {4, 3, 2}), "(  4 x  3 ) -  2");
  EXPECT_EQ(texte(10, {3, 5, 7, 2}), "( 3 + 5+7 + 2 )");
  EXPECT_EQ(texte(12, {5, 3, 7, 2}), "( 5 - 3 ) + ( 7 - 2 )");
  // Here and in the next case the total is 5, so the refusal can only come from the rule on each
  // bracket.
  EXPECT_EQ(texte(12, {3, 3, 7, 2}), "refusée");
  EXPECT_EQ(texte(12, {8, 2, 4, 5}), "refusée");
  EXPECT_EQ(texte(4, {3, 3}), "refusée");
  EXPECT_EQ(texte(15, {10, 10, 10}), "refusée");
}

class ChaqueNiveau : public testing::TestWithParam<int> {};

// Enough draws to meet the rare wall that leaves a stone without a free result.
TEST_P(ChaqueNiveau, DrawsEndWithDistinctResultsThatMatchTheirTexts) {
  std::set<Text> formes;
  for (int graine = 0; graine < 20000; ++graine) {
    Random hasard(graine);
    // The remainder goes round the stages, so each of the six gets at least 3333 seeds at every
    // level.
    const Ascension ascension(Etape::Numéro(1 + graine % kNbEtapes), GetParam(), hasard);
    std::set<int> résultats;
    // Taken by value, since the digits are erased from the text further down.
    for (auto [texte, résultat] : ascension.opérations()) {
      ASSERT_EQ(Calcule(texte), résultat) << toUtf8(texte);
      ASSERT_GE(résultat, 1);
      ASSERT_TRUE(résultats.insert(résultat).second) << graine;
      // Without its digits a text shows only its kind: " 3 +  5" and " 4 +  1" leave the same
      // form.
      std::erase_if(texte, isDigit);
      formes.insert(texte);
    }
    // Each stone's number must remove exactly one result, and none may be left over: stones and
    // operations pair one to one.
    for (const auto& pierre : ascension.pierres()) ASSERT_EQ(résultats.erase(pierre.nombre), 1U);
    ASSERT_TRUE(résultats.empty());
  }
  // The kinds that a level's fixed row and extras hold together. Level 1 has kinds 1 to 5, and
  // level 2 adds 6 and 9 to make 7; a kind that is never drawn lowers the count.
  constexpr std::array kNbTypes{5U, 7U, 13U, 15U};
  EXPECT_EQ(formes.size(), kNbTypes[GetParam() - 1]);
}

INSTANTIATE_TEST_SUITE_P(Wumo, ChaqueNiveau, testing::Range(1, kNbNiveaux + 1));

TEST(Ascension, TimeShrinksAndOneFallInFourHitsExceptOnTheWallsFirstStone) {
  Random hasard(1);
  Joueur joueur;
  for (int numéro = 1; numéro <= kNbEtapes; ++numéro) {
    Ascension ascension(Etape::Numéro(numéro), 1, hasard);
    for (int pierre = 0; !ascension.Terminée(); ++pierre) {
      // The tenth stone has 9200 - 9 * 800 = 2000 ms, and those after it keep that time.
      EXPECT_EQ(ascension.gDelai(), pierre < 10 ? 9200ms - pierre * 800ms : 2000ms);
      int touchés = 0;
      for (int i = 0; i < 1000; ++i) touchés += ascension.Touche(ascension.ColonneDeChute(hasard));
      // One in four of 1000 falls is 250, with a standard deviation of about 14, so a margin of 60
      // leaves room for chance.
      EXPECT_NEAR(touchés, numéro == 1 && pierre == 0 ? 0 : 250, 60);
      // Tries the rows in turn until one moves the climb to the next stone, which ends the outer
      // step.
      for (int rang = 0; ascension.PierreCourante() == pierre; ++rang) {
        ascension.VerifieOperation(rang, joueur);
      }
    }
  }
}

TEST(Joueur, ReadsWhatItCanOfAnyLine) {
  // Missing characters count as A, and no points at all become 50. "ZC" is held to level 4 with 2
  // * 100 points, and the last line reaches both caps: 100 * 190 + 99 = 19099.
  const std::tuple<Text, int, int> cas[] = {
      {u"AAA", 1, 50}, {u"BBX", 2, 123}, {u"C", 3, 50},         {u"ZC", 4, 200},
      {u"!!K", 1, 10}, {u"", 1, 50},     {u"Dÿÿ...", 4, 19099},
  };
  for (const auto& [ligne, niveau, points] : cas) {
    const Joueur joueur = Joueur::Lit(ligne);
    EXPECT_EQ(std::pair(joueur.gNiveauAtteint, joueur.gPoints), std::pair(niveau, points));
  }
}

TEST(Joueur, KeepsEveryCountOfPointsUpToTheLimit) {
  Joueur joueur{3, 0};
  // Starts at 1 because a count of 0 would be read back as 50, and runs past 19099 to meet the
  // limit.
  for (int points = 1; points <= 19200; ++points) {
    joueur.Gagne(1);
    ASSERT_EQ(Joueur::Lit(joueur.Progression()).gPoints, std::min(points, 19099));
  }
}

TEST(Joueur, RisesOnlyFromTheLevelReachedAndNeverPastTheLast) {
  Joueur joueur{3, 50};
  // The calls share one pupil, so their order counts: level 2 is already behind, 3 opens 4, and 4
  // has nothing after it.
  EXPECT_FALSE(joueur.SortAvecLeDiamant(2));
  EXPECT_TRUE(joueur.SortAvecLeDiamant(3));
  EXPECT_FALSE(joueur.SortAvecLeDiamant(4));
  EXPECT_EQ(joueur.Progression(), Text(u"DAs"));
}

// The results form tells each end apart, by a code that keeps its meaning as codes are added.
TEST(RaisonFin, NamesTheWayAndThePlaceThatTheClimbEnded) {
  const auto étape = [](int numéro) -> const Etape& { return Etape::Numéro(numéro); };
  const Text épuisé =
      u"Tu as épuisé tous tes points.\n"
      u"Tu peux regagner des points en recommençant l'ascension de la muraille.\nBon courage !";
  const Text bravo = u"BRAVO ! Tu es sorti(e) du château avec le diamant.\n";
  const std::tuple<RaisonFin, int, Text> cas[] = {
      {AbandonDans(étape(1)), 1, u"Tu as abandonné dans l'ascension de la muraille."},
      {AbandonDans(étape(2)), 2, u"Tu as abandonné dans l'escalier des cuisines."},
      {AbandonDans(étape(6)), 6, u"Tu as abandonné dans la salle du trésor."},
      {PointsEpuisésDans(étape(1)), 7, épuisé},
      {PointsEpuisésDans(étape(6)), 12, épuisé},
      {AssomméDans(étape(1)), 13,
       u"Tu as été assommé(e) par une pierre en grimpant à la muraille."},
      {RaisonFin::Diamant, 14, bravo + u"Tu avais déjà réussi ce niveau."},
      {RaisonFin::NouveauNiveau, 15, bravo + u"Tu passes au niveau  3."},
      {AssomméDans(étape(2)), 16, u"Tu as été assommé(e) dans l'escalier des cuisines."},
      {AssomméDans(étape(3)), 17, u"Tu as été assommé(e) dans la traversée du lac souterrain."},
      {AssomméDans(étape(4)), 18, u"Tu as été assommé(e) dans la descente du vieux puits."},
      {AssomméDans(étape(5)), 19, u"Tu as été assommé(e) dans la bibliothèque du professeur."},
      {AssomméDans(étape(6)), 20, u"Tu as été assommé(e) dans la salle du trésor."},
  };
  for (const auto& [raison, code, texte] : cas) {
    // The number is written out in each case, so inserting a code in the middle of the enumeration
    // fails here.
    EXPECT_EQ(static_cast<int>(raison), code);
    EXPECT_EQ(TexteDeFin(raison, 2), u"\nTu as joué au niveau  2.\n\n" + texte) << code;
  }
}

}  // namespace
}  // namespace wumo
