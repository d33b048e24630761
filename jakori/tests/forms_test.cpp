/*
 * Plays jakori through its forms as a pupil would, with clicks, keys and menus, and checks the
 * screens, the progress line and the record file. The tests know the hidden digits because
 * Commence draws a twin of the puzzle from a copy of the generator. Résout plays that twin and the
 * form in step, which gives the expected number of moves. The remaining tests cover giving up,
 * useless tries, keyboard use and a record file changed by others.
 */
#include <algorithm>

#include "jakori/forms/plateau.h"
#include "jakori/rules/bilan.h"
#include "shell/testing/eleve.h"

namespace jakori {
namespace {

using enum Opération;

constexpr TextView kConfirme = u"Pour confirmer la colonne et le chiffre, clique ici.";

class Jakori : public testing::Test {
 protected:
  /// Goes from the welcome form to a puzzle, and gives its twin, drawn from the same generator.
  Enigme Commence(Sorte sorte) {
    eleve.pressWorkButton();
    eleve.doubleClick(sorte.Nom());
    eleve.screenshot("jakori-sortes-" + toUtf8(sorte.Nom()));
    // The generator is copied before the click that draws the puzzle. Taken later, the copy would
    // have moved on and the twin would show other digits.
    Random hasard = eleve.suite().hasard;
    eleve.click(u"No " + Str(sorte.gNiveau));
    return Enigme::Tire(sorte, hasard);
  }

  // The click at height 900 picks the column and the one at 420 the digit. Both rows start at the
  // same x and have the same spacing.
  void Choisit(int colonne, int chiffre) {
    const Point première = Plateau::kCase.centre();
    eleve.click(Point{première.x + colonne * Plateau::kCase.width, 900});
    eleve.click(Point{première.x + chiffre * Plateau::kCase.width, 420});
  }

  void Joue(int colonne, int chiffre) {
    Choisit(colonne, chiffre);
    eleve.click(kConfirme);
  }

  /// Plays without a miss, and gives the number of moves.
  int Résout(Enigme énigme) {
    for (int ligne = 0; ligne < kNbLignes; ++ligne) {
      for (int colonne = 0; colonne < kNbColonnes; ++colonne) {
        const auto chiffre = énigme.pose().Chiffre(ligne, colonne);
        // One move uncovers a digit in the whole column, so later rows skip it, as they skip the
        // clue. Without this, the game would count useless moves.
        if (!chiffre || énigme.Essayé(colonne, *chiffre)) continue;
        énigme.Joue(colonne, *chiffre);
        Joue(colonne, *chiffre);
      }
      // By the second row some digits are uncovered and others are still hidden, which makes a
      // telling picture.
      if (ligne == 1) eleve.screenshot("jakori-travail-" + toUtf8(eleve.find(u"Niveau").text));
    }
    EXPECT_TRUE(eleve.sees(u"BRAVO, tu as trouvé tous les chiffres."));
    eleve.click(u"OK");
    return énigme.gCoups();
  }

  void RemetAZéro(TextView réponse) {
    eleve.chooseMenu(u"Les &Records", u"Mettre les records à &Zéro");
    eleve.type(u"maitre\r");
    eleve.click(réponse);
  }

  // Gives the file's text for that many kinds without a record. The blank before 900 comes from
  // Str, which leaves room for a sign.
  static Text Vides(int nombre) {
    Text lignes;
    while (nombre-- > 0) lignes += u"Personne\r\n 900\r\n";
    return lignes;
  }

  Text FichierRecords() const { return eleve.folder.read(kFichierRecords); }

  Eleve eleve;
};

// The parameter is a record number from 0 to 27.
class ChaqueOperation : public Jakori, public testing::WithParamInterface<int> {};

TEST_P(ChaqueOperation, ItsLargestKindIsPlayedToARecord) {
  const Sorte sorte = Sorte::DuRecord(GetParam());
  // From the welcome form to the results and the records, message box included, each screen is also
  // seen on large screens; they are the same for every operation.
  eleve.checksLargeScreens = GetParam() == 6;
  // Without the file the table is empty, so the first solution must set a record.
  eleve.folder.remove(u"records.jkr");
  eleve.start();
  const Enigme énigme = Commence(sorte);
  EXPECT_TRUE(eleve.sees(u"Pas de record"));
  const int coups = Résout(énigme);
  // A game without a miss beeps once per digit uncovered, not once per move.
  EXPECT_EQ(eleve.machine.beeps, énigme.NbACherche());
  EXPECT_TRUE(eleve.sees(u"Tu viens d'établir un premier record."));
  eleve.screenshot("jakori-resultats");

  // The kinds before and after the one played must stay untouched: for number 6, that is 6 before
  // and 21 after.
  const int avant = GetParam(), après = 27 - avant;
  // The letter of a solved kind is 'B', code 66, moved on by the number of moves.
  EXPECT_EQ(eleve.results(), u"RESULT£\r\nJAKORI\r\n" + repeated(u'A', avant) + Chr(66 + coups) +
                                 repeated(u'A', après) + u"\r\n");
  EXPECT_EQ(FichierRecords(), Vides(avant) + u"Léa\r\n" + Str(coups) + u"\r\n" + Vides(après));

  eleve.click(u"Continuer JAKORI");
  eleve.chooseMenu(u"Les &Records", u"&Voir les records");
  EXPECT_TRUE(eleve.sees(u"\n\nLéa\n"));
  eleve.screenshot("jakori-records");
  eleve.click(u"RETOUR");
  eleve.pressWorkButton();
  eleve.screenshot("jakori-operations");
  eleve.doubleClick(sorte.Nom());
  eleve.click(u"No  7 (record:" + Str(coups) + u")");
  EXPECT_TRUE(eleve.sees(u"Record à battre : " + Str(coups)));
}

// These are the numbers of level 7 for the four operations, 7 apart.
INSTANTIATE_TEST_SUITE_P(Jakori, ChaqueOperation, testing::Values(6, 13, 20, 27));

TEST_F(Jakori, EveryKindCanBeStartedAndGivenUp) {
  // 'N' stands for a solution in 12 moves, so the test also shows that giving up overwrites an
  // earlier success.
  eleve.setProgress(repeated(u'N', kNbSortes));
  eleve.start();
  for (int numéro = 0; numéro < kNbSortes; ++numéro) {
    Commence(Sorte::DuRecord(numéro));
    eleve.click(u"ABANDON");
    eleve.click(u"Oui");
    EXPECT_TRUE(eleve.sees(u"Hélas, tu as abandonné."));
    // After kind number 2, for example, the line starts with three 'B' and goes on with 25 'N'.
    EXPECT_EQ(eleve.progress(), padded(repeated(u'B', numéro + 1), kNbSortes, u'N'));
    eleve.click(u"Continuer JAKORI");
  }
  EXPECT_EQ(FichierRecords(), Vides(kNbSortes));
}

TEST_F(Jakori, AltF4AsksBeforeGivingUp) {
  eleve.setProgress(repeated(u'N', kNbSortes));
  eleve.start();
  Commence(Sorte::DuRecord(0));
  Choisit(0, 1);
  eleve.pressAltF4();
  EXPECT_EQ(eleve.caption(), Text(u"ABANDON ?"));
  // A second Alt+F4 must not answer the question: the click on "Non" below still needs it open.
  eleve.pressAltF4();
  eleve.click(u"Non");
  // The column and digit chosen before the question are still there to confirm.
  EXPECT_TRUE(eleve.sees(kConfirme));
  eleve.pressAltF4();
  eleve.click(u"Oui");
  EXPECT_TRUE(eleve.sees(u"Hélas, tu as abandonné."));
  EXPECT_EQ(eleve.progress(), padded(u"B", kNbSortes, u'N'));
  // The results have a close box, which Alt+F4 clicks.
  eleve.pressAltF4();
  EXPECT_EQ(eleve.caption(), Text(u"Jakori - 1 - Accueil"));
}

TEST_F(Jakori, MissesAndUselessTriesCostAMove) {
  eleve.start();
  Enigme énigme = Commence({Multiplication, 1});
  // Looks for a digit missing from the first column. The clue and the digits present give other
  // verdicts and are passed over. The grid has 5 rows here, so at most 6 digits are ruled out and
  // the loop ends.
  int absent = 0;
  while (énigme.Joue(0, absent).verdict != Enigme::Verdict::Absent) ++absent;
  const Text score = u" 0/" + Str(énigme.NbACherche()) + u" en ";

  // The confirm button appears once a column and a digit are both chosen.
  EXPECT_FALSE(eleve.sees(kConfirme));
  Choisit(0, absent);
  eleve.click(u"Comment jouer ?");
  EXPECT_TRUE(eleve.sees(u"le chiffre " + Str(énigme.ChiffreAide()) + u"."));
  eleve.screenshot("jakori-explications");
  eleve.click(u"EFFACER LES EXPLICATIONS");
  eleve.click(u"ABANDON");
  eleve.click(u"Non");
  // A double click must count as a single move, which the score below checks.
  eleve.doubleClick(kConfirme);
  EXPECT_TRUE(eleve.sees(Str(absent) + u" est absent."));
  std::vector<Text> gris;
  for (const Sight& vu : eleve.sights(Control::Kind::Label)) {
    if (vu.back == kBlack && vu.fore != kYellow) gris.push_back(vu.text);
  }
  EXPECT_EQ(std::ranges::count(gris, Str(absent)), 1);
  // Besides the missed digit, the clue is shown as tried once in each column in play.
  EXPECT_EQ(std::ssize(gris), 1 + énigme.pose().Largeur());
  EXPECT_TRUE(eleve.find(score).text.ends_with(u" 1 coup"));

  // Both tries are useless, one as a repeat and one as the clue, yet they bring the count from 1
  // to 3.
  for (const int inutile : {absent, énigme.ChiffreAide()}) {
    Choisit(0, inutile);
    eleve.press(Key::Enter);
    EXPECT_TRUE(eleve.sees(u"Inutile d'essayer le chiffre " + Str(inutile) + u"."));
  }
  EXPECT_TRUE(eleve.sees(score + u" 3 coups."));
}

TEST_F(Jakori, EscapeLeavesTheListAndEnterLeadsToTheFirstKind) {
  eleve.startWork();
  eleve.press(Key::Escape);
  EXPECT_EQ(eleve.caption(), Text(u"Jakori - 1 - Accueil"));
  eleve.pressWorkButton();
  eleve.press(Key::Enter);
  EXPECT_TRUE(eleve.sees(u"BUT DU JEU"));
  eleve.press(Key::Down);
  eleve.type(u"d\r\r");
  EXPECT_TRUE(eleve.sees(u"ADDITION   -   Niveau  1"));
}

TEST_F(Jakori, ARecordSetMeanwhileByAClassmateIsKept) {
  eleve.start();
  const Enigme énigme = Commence({Addition, 1});
  // The name holds a comma and is therefore quoted. With the empty kind before it and 26 after,
  // the file has its 28 records.
  const Text autres = u"\"Dupont, Tom\"\r\n 14\r\n" + Vides(26);
  // The file changes while the puzzle is under way. The other record survives only if the table is
  // read again before the new one is written.
  eleve.folder.write(kFichierRecords, Vides(1) + autres);
  const int coups = Résout(énigme);
  EXPECT_EQ(FichierRecords(), u"Léa\r\n" + Str(coups) + u"\r\n" + autres);
}

TEST_F(Jakori, ADamagedTableIsReportedAndOnlyTheResetReplacesIt) {
  // One record where 28 are expected.
  const Text abîmé = u"Tom\r\n 14\r\n";
  eleve.start();
  const Enigme énigme = Commence({Addition, 1});
  eleve.folder.write(kFichierRecords, abîmé);
  const int coups = Résout(énigme);
  EXPECT_EQ(eleve.caption(), Text(u"ERREUR DE FICHIER"));
  // The pupil's own progress is saved even though the record table cannot be read.
  EXPECT_EQ(eleve.progress()[0], Chr(66 + coups));

  eleve.start();
  eleve.click(u"travailler");
  EXPECT_TRUE(eleve.sees(u"records.jkr"));
  eleve.click(u"OK");
  RemetAZéro(u"Non");
  // Refusing the reset leaves the damaged file exactly as it was.
  EXPECT_EQ(FichierRecords(), abîmé);
  RemetAZéro(u"Oui");
  eleve.click(u"OK");
  EXPECT_EQ(FichierRecords(), Vides(kNbSortes));
  eleve.click(u"travailler");
  eleve.waits(600ms);
  EXPECT_TRUE(eleve.sees(u"BUT DU JEU"));
}

}  // namespace
}  // namespace jakori
