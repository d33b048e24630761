/*
 * Checks the rules without any form: the layout of operations, the drawing of puzzles, the
 * pictures of the kinds, the end-of-puzzle texts and the record table. A few layouts are compared
 * with fixed grids. For drawn puzzles, two helpers redo the arithmetic from the grid alone, so an
 * error in the layout cannot hide behind the code that made it.
 */
#include <algorithm>

#include "jakori/rules/bilan.h"
#include "jakori/rules/enigme.h"
#include "shell/testing/damage.h"
#include "shell/testing/eleve.h"

namespace jakori {
namespace {

using enum Opération;
using Lignes = std::vector<Text>;

// Leading blanks are skipped, but a text without a digit makes stoll throw.
long long Nombre(TextView chiffres) {
  return std::stoll(toUtf8(chiffres));
}

TEST(Pose, IsWrittenAsAtSchool) {
  EXPECT_EQ(Pose::De(Addition, {950, 128, 306}).Grille,
            (Lignes{u" 950", u" 128", u" 306", u"1384"}));
  EXPECT_EQ(Pose::De(Soustraction, {1203, 987}).Grille, (Lignes{u"1203", u" 987", u" 216"}));
  EXPECT_EQ(Pose::De(Multiplication, {347, 26}).Grille,
            (Lignes{u" 347", u"  26", u"2082", u"694", u"9022"}));
  // In 624 : 6 the first remainder is 0 and is still written, giving "02". The third column of
  // that row is blank, then comes the quotient 104.
  EXPECT_EQ(Pose::De(Division, {624, 6}).Grille, (Lignes{u"6246", u"02 104", u" 24", u"  0"}));
  EXPECT_EQ(Pose::De(Division, {1987, 45}).Grille, (Lignes{u"198745", u" 18744", u"   7"}));
}

/// Redoes the long division, digit by digit, from what the grid shows.
void ExpectTrueDivision(const Pose& pose, const std::vector<int>& nbChiffres) {
  const int montant = nbChiffres[0];
  const Text dividende = slice(pose.Grille[0], 0, montant);
  const Text diviseur = slice(pose.Grille[0], montant);
  const Text quotient = slice(pose.Grille[1], montant);
  ASSERT_EQ(length(diviseur), nbChiffres[1]);
  // There is the dividend's row, then one row per digit of the quotient.
  ASSERT_EQ(pose.Grille.size(), quotient.size() + 1);
  int pris = montant - length(quotient) + 1;
  long long partiel = Nombre(slice(dividende, 0, pris));
  for (int i = 0; i < length(quotient); ++i, ++pris) {
    const long long reste = partiel - (quotient[i] - u'0') * Nombre(diviseur);
    // A remainder from 0 up to, but not including, the divisor proves that the quotient's digit is
    // the right one.
    ASSERT_TRUE(reste >= 0 && reste < Nombre(diviseur));
    // The cut drops the quotient, which stands at the right of the second row.
    const Text ligne = slice(pose.Grille[i + 1], 0, montant);
    ASSERT_EQ(Nombre(slice(ligne, 0, pris)), reste);
    // In the last row both sides are empty, since no digit is left to bring down.
    ASSERT_EQ(trimmed(slice(ligne, pris)), slice(dividende, pris, 1));
    // The remainder followed by the digit brought down is the next number to divide: 18 and 7 make
    // 187.
    partiel = Nombre(ligne);
  }
}

void ExpectTrueColumns(const Pose& pose, Opération opération, const std::vector<int>& nbChiffres) {
  std::vector<long long> valeurs;
  // Zeros are added on the right, which gives a shifted partial product its true value: "694" in a
  // grid 4 wide reads as 6940.
  for (const Text& ligne : pose.Grille)
    valeurs.push_back(Nombre(padded(ligne, pose.Largeur(), u'0')));
  for (size_t i = 0; i < nbChiffres.size(); ++i) {
    ASSERT_EQ(length(Chiffres(valeurs[i])), nbChiffres[i]);
  }
  long long somme = 0;
  // An addition sums its operands; a multiplication sums its partial products, which start at the
  // third row. The last row is the result and is left out.
  for (size_t i = opération == Addition ? 0 : 2; i + 1 < valeurs.size(); ++i) somme += valeurs[i];
  if (opération == Soustraction) {
    ASSERT_GT(valeurs.back(), 0);
    ASSERT_EQ(valeurs.back(), valeurs[0] - valeurs[1]);
    return;
  }
  ASSERT_EQ(valeurs.back(), somme);
  if (opération == Multiplication) {
    ASSERT_EQ(valeurs.back(), valeurs[0] * valeurs[1]);
    ASSERT_FALSE(contains(pose.Grille[1], u"0"));
  }
}

TEST(Enigme, EveryKindIsATrueOperationThatFitsAndKeepsTheClueRule) {
  for (int numéro = 0; numéro < kNbSortes; ++numéro) {
    const Sorte sorte = Sorte::DuRecord(numéro);
    // Fixed seeds make a failure repeatable, and the trace names the kind and the seed: 28 times
    // 300 puzzles in all.
    for (int graine = 0; graine < 300; ++graine) {
      SCOPED_TRACE(testing::Message() << "kind " << numéro << ", seed " << graine);
      Random hasard(graine);
      const Enigme énigme = Enigme::Tire(sorte, hasard);
      const Pose& pose = énigme.pose();
      ASSERT_LE(std::ssize(pose.Grille), kNbLignes);
      ASSERT_LE(pose.Largeur(), kNbColonnes);
      if (sorte.gOperation == Division) {
        // A fatal failure inside the helper returns from the helper alone; this macro stops the
        // test as well.
        ASSERT_NO_FATAL_FAILURE(ExpectTrueDivision(pose, sorte.NbChiffres()));
      } else {
        ASSERT_NO_FATAL_FAILURE(ExpectTrueColumns(pose, sorte.gOperation, sorte.NbChiffres()));
      }

      const Text tout = replaced(join(pose.Grille, u""), u" ", u"");
      const auto fois = [&](int chiffre) { return std::ranges::count(tout, u'0' + chiffre); };
      const int aide = énigme.ChiffreAide();
      for (int chiffre = 0; chiffre <= 9; ++chiffre) {
        // Pairs compare the count first, then the digit, so a tie must have gone to the higher
        // digit.
        ASSERT_LE(std::pair(fois(chiffre), chiffre), std::pair(fois(aide), aide));
      }
      ASSERT_EQ(énigme.NbACherche(), length(tout) - fois(aide));
      // At least one digit must be left to find at the start.
      ASSERT_FALSE(énigme.Résolue());
      ASSERT_TRUE(sorte.gNiveau <= 2 || 10 * fois(aide) <= 3 * énigme.NbACherche());
    }
  }
}

TEST(Sorte, HasItsOperandsAndItsPicture) {
  EXPECT_EQ((Sorte{Addition, 7}.NbChiffres()), (std::vector{6, 6, 6, 6, 6}));
  EXPECT_EQ((Sorte{Division, 6}.NbChiffres()), (std::vector{5, 3}));
  EXPECT_EQ((Sorte{Multiplication, 1}.Dessin()), Text(u"\n      ***\n   x   **\n     ----"));
  // The longer operands fill the field further, and level 7 begins with two line breaks instead of
  // one.
  EXPECT_EQ((Sorte{Multiplication, 7}.Dessin()), Text(u"\n\n    *****\n   x ****\n    -----"));
}

TEST(Bilan, ComparesWithThePupilsBestAndWithTheRecord) {
  // avant and après are the kind's letters before and after: 12 moves give code 66 + 12 = 78, 'N'.
  // '!' lies below 'B' and so counts as unsolved. 190 moves are stored at the ceiling of 255. 900
  // moves equal the empty record, so they set none and draw no remark.
  const struct {
    char16_t avant;
    Record record;
    int coups;
    char16_t après;
    bool battu;
    Text fin;
  } cas[] = {
      {u'A', {}, 12, u'N', true, u"chiffres.\n\n\nTu viens d'établir un premier record."},
      {u'N',
       {u"Léa", 12},
       10,
       u'L',
       true,
       u"cette opération.\n\nB R A V O, tu as battu le record que tu détenais."},
      {u'L',
       {u"Léa", 10},
       15,
       u'L',
       false,
       u"mieux l'autre fois.\n\nTu n'as pas battu le record que tu détenais.\nCe record est  10."},
      {u'L',
       {u"Tom", 10},
       10,
       u'L',
       false,
       u"que l'autre fois.\n\nTu as égalé le record détenu par Tom.\nCe record est  10."},
      {u'B',
       {u"Tom", 70},
       63,
       Chr(129),
       true,
       u"chiffres.\n\n\nB R A V O, tu as battu le record détenu par Tom."},
      {Chr(128), {}, 61, Chr(127), true, u"premier record."},
      {u'!', {}, 190, Chr(255), true, u"premier record."},
      {u'L', {}, 900, u'L', false, u"chiffres.\n\n\n"},
  };
  for (const auto& [avant, record, coups, après, battu, fin] : cas) {
    SCOPED_TRACE(coups);
    // The line is too short, too: what it holds is kept.
    const Bilan bilan({{Addition, 2}, false, coups, 9}, u"Léa", Text{u'Z', avant}, record);
    // Level 2 of the addition is index 1, so 'Z' at index 0 must stay and 26 letters are added to
    // reach 28.
    EXPECT_EQ(bilan.progression, (Text{u'Z', après} + repeated(u'A', 26)));
    EXPECT_EQ(bilan.nouveauRecord.has_value(), battu);
    EXPECT_TRUE(bilan.texte.ends_with(fin)) << toUtf8(bilan.texte);
  }
}

TEST(Records, SurviveDamage) {
  ExpectSurvivesDamage(kFichierRecords, [](const Folder& dossier) {
    Records records = Records::Lit(dossier);
    for (int numéro = 0; numéro < kNbSortes; ++numéro) {
      const Sorte sorte = Sorte::DuRecord(numéro);
      const Bilan bilan({sorte, false, 20, 9}, u"Léa", u"", records[sorte]);
      // Whatever values were read, 20 moves must beat exactly the records above 20.
      EXPECT_EQ(bilan.nouveauRecord.has_value(), records[sorte].coups > 20);
    }
  });
}

}  // namespace
}  // namespace jakori
