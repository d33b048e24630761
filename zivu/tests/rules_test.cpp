/*
 * Checks the game from its files up to its rules. The theme tests write small themes to a folder,
 * load them back and look at the refusal or at the session that follows. The damage tests pass
 * loaded data on into the rule classes, so that a file which loads must also bear use. The
 * remaining tests drive progression, score and rules directly with literal values, and many of
 * their steps build on the state left by the step before.
 */
#include <set>

#include "joueuse.h"
#include "shell/testing/damage.h"
#include "zivu/rules/jeux/assemblages.h"
#include "zivu/rules/jeux/dans_l_ordre.h"
#include "zivu/rules/jeux/listes.h"
#include "zivu/rules/jeux/mot_entier.h"
#include "zivu/rules/jeux/secret.h"
#include "zivu/rules/progression.h"
#include "zivu/rules/score.h"

namespace zivu {

namespace {

Theme ThèmeDe(const std::vector<JeuDEssai>& jeux) {
  const TemporaryFolder dossier;
  EcritThème(dossier, jeux);
  return Theme::ChargeTheme(dossier, u"mer");
}

TEST(Theme, AGameThatCannotBeFinishedIsRefusedByFileAndNumber) {
  using enum Sorte;
  const JeuDEssai mauvais[] = {
      AvecMot(Gratte, u"ABCDEFGHIJK"),
      AvecMot(Pendu, u"MARÉE"),
      AvecMot(Pendu, u"MER", u"040"),
      AvecMot(Pendu, u"MER", u"011"),
      AvecMot(static_cast<Sorte>(4), u"MER"),
      {Revers},
      {Qcm, {u"a", u"b"}, {u"3"}},
      {QcmMult, {u"a", u"b", u"-"}, {u"1", u"0", u"2"}},
      {Syllabes, {u"cra", u"bé"}, {u"crabe"}, {u"-"}},
      {CalcMent, {u"9 x 3"}, {}, {u"27"}},
      {Secret, {u"..."}},
      {Secret, {u"OH !"}},
      {VerticalDébut, Liste(3), {u"MER"}, Liste(2)},
      {Grille, Liste(7), {u"MER"}, Liste(3)},
  };
  // The sound game comes first, so the refused one must be reported as number 2. A loader that
  // named the first game, or only the file, would fail.
  for (const JeuDEssai& jeu : mauvais) {
    try {
      ThèmeDe({AvecMot(Pendu, u"MER"), jeu});
      // Reached only when loading did not throw. The subtraction gives the zero-based case index,
      // and works because jeu is a reference into the array, not a copy.
      ADD_FAILURE() << "case " << &jeu - mauvais;
    } catch (const FileError& erreur) {
      EXPECT_EQ(erreur.file(), u"mer.zvu");
      EXPECT_TRUE(contains(erreur.explanation(), u"Jeu No 2")) << erreur.what();
    }
  }
}

TEST(Theme, AQuestionWithoutATargetBorrowsTheLastOneLoaded) {
  Séance séance(ThèmeDe({AvecMot(Sorte::Pendu, u"A", u"0030123456789Et là ?"),
                         AvecMot(Sorte::Pendu, u"A", u"00103100200150260Où ?"),
                         AvecMot(Sorte::Pendu, u"A", u"002Rien")}));
  // The order of loads is the point: game 1 asks nothing at first, yet asks its own question when
  // loaded again after games 2 and 3, since the session keeps state between loads.
  séance.ChargeJeu(1);
  EXPECT_FALSE(séance.QuestionAPoser());
  séance.ChargeJeu(2);
  séance.ChargeJeu(3);
  EXPECT_FALSE(séance.QuestionAPoser());
  séance.ChargeJeu(1);
  ASSERT_TRUE(séance.QuestionAPoser());
  EXPECT_EQ(séance.Question(), u"Et là ?");
  EXPECT_EQ(séance.CibleDeLaQuestion().gNumReponse, 3);
  EXPECT_TRUE(séance.CibleDeLaQuestion().Contient({1501, 3899}));
  EXPECT_FALSE(séance.CibleDeLaQuestion().Contient({1500, 3500}));
}

/// Sets up the game as its form would, and makes a move.
void Essaie(Sorte sorte, const Bloc& bloc, Random& hasard) {
  // Results are dropped; only getting through the call matters. Positions follow the size of the
  // list: when Nombre gives 3, Qcm is asked about 2 and QcmMult chooses 1. Sorts without a case of
  // their own play Attrape on the block's word.
  switch (sorte) {
    case Sorte::UnDeTrop: règles::UnDeTrop(bloc).AjouteLIntrus(hasard); break;
    case Sorte::Qcm: règles::Qcm(bloc).AidePour(Nombre(bloc.gListeA) - 1); break;
    case Sorte::QcmMult: règles::QcmMult(bloc).Choisit(Nombre(bloc.gListeA) - 2); break;
    case Sorte::Syllabes: règles::Syllabes(bloc).Vérifie(); break;
    case Sorte::CalcMent: règles::CalcMent(bloc).Calcul(); break;
    case Sorte::Secret: règles::Secret(bloc.gListeA[0], -8).PremièreCodée(); break;
    default: règles::Attrape(bloc.Mot()).TireUneSérie(hasard).lettres.at(2);
  }
}

TEST(Fichiers, ADamagedThemeIsRefusedOrPlayable) {
  ExpectSurvivesDamage(u"chateau.zvu", [](const Folder& dossier) {
    const Theme thème = Theme::ChargeTheme(dossier, u"chateau");
    // Rebuilt from the same value on every call, so the draws do not depend on earlier calls.
    Random hasard(1);
    thème.ArticleNo(règles::Révision(thème.blocs[0], hasard).NuméroDeLexique());
    for (const Case place : thème.Cases()) {
      const int jeu = thème.JeuEn(place);
      // Zero marks a place without a game. Game numbers index blocs directly, and block 0 has
      // already served for the revision above.
      if (jeu != 0) Essaie(thème.SorteDu(jeu), thème.blocs[jeu], hasard);
    }
  });
}

TEST(Fichiers, ADamagedCatalogueOrRecordTableIsRefusedOrUsable) {
  ExpectSurvivesDamage(u"catalog.zvu", [](const Folder& dossier) {
    EXPECT_GT(Catalogue::Lit(dossier).gNbThemes(), 0);
  });
  ExpectSurvivesDamage(u"records.zvu", [](const Folder& dossier) {
    // Theme 7 is the last of the 8 requested, so a shortened table must still answer for it.
    Bilan(u"Léa", 50, Records::Lit(dossier, 8), 7);
  });
}

TEST(Progression, ADamagedLineKeepsWhatCanBeRead) {
  struct Cas {
    Text ligne;
    int points;
    Text aprèsLeJeu2, aprèsLeThème2;
  };
  const Cas cas[] = {
      {u"CBABAA/ 35", 35, u"CBABBA/-5", u"CABAA"},
      {u"CB", 0, u"CBAAB/-5", u"CABAA"},
      {u"B/-12", -12, u"BAAAB/-5", u"AABAA"},
      {u"/x/ 9", 0, u"AAAAB/-5", u"AABAA"},
  };
  // Bound by value because Progression writes its changes back into ligne, which the checks below
  // read.
  for (auto [ligne, points, aprèsLeJeu2, aprèsLeThème2] : cas) {
    Progression progression(ligne, 3);
    EXPECT_EQ(progression.Points(), points);
    EXPECT_FALSE(progression.JeuFait(2));
    // Three theme letters come first, counted from 0, then the game letters, counted from 1. "CB"
    // is filled up with A: finishing game 2 gives CBA then AB.
    progression.FinitJeu(2);
    progression.NotePoints(-5);
    EXPECT_EQ(ligne, aprèsLeJeu2);
    // Starting theme 2 with two games turns the old B into A, keeps C, puts B at index 2, and
    // resets the games and points: CBA, AB becomes CAB, AA.
    progression.Commence(2, 2);
    EXPECT_EQ(ligne, aprèsLeThème2);
  }
}

TEST(Score, IsComparedWithTheRecord) {
  const Records records{{40, 0}, {u"Maximilien", u""}};
  // The holder's name is cut to eight letters here, while Bilan gives it whole. A record of 0
  // leaves out the record line.
  EXPECT_EQ(TexteDuScore(-3, records, 0), u"TON   SCORE  :  -3\nRECORD de Maximili\n 40");
  EXPECT_EQ(TexteDuScore(15, records, 1), u"TON   SCORE  :   15\n");

  const std::tuple<int, int, TextView, bool> cas[] = {
      {1, 0, u" 1 point.\n\nTu n'as pas battu le record de Maximilien, qui est de  40", false},
      {40, 0, u"Tu as égalé le record de Maximilien", false},
      {9000, 0, u"Tu as battu le record de Maximilien, qui était de  40", true},
      {2, 1, u" 2 points.\n\nTu viens d'établir", true},
  };
  for (const auto& [points, thème, phrase, battu] : cas) {
    EXPECT_TRUE(contains(Bilan(u"Léa", points, records, thème), phrase)) << points;
    EXPECT_EQ(BatLeRecord(points, records, thème), battu) << points;
  }
  // Only 1 to 9000 can beat a record: 9001 fails even against a record of 0.
  for (const int points : {-1, 0, 9001}) {
    EXPECT_TRUE(Bilan(u"Léa", points, records, 1).ends_with(u".\n\n")) << points;
    EXPECT_FALSE(BatLeRecord(points, records, 1));
  }
}

TEST(Regles, SecretShiftsAroundTheAlphabetAndHelpsWithALetterStillCoded) {
  EXPECT_EQ(règles::Secret(u"LE CHAT.", 5).Codé(), u"QJ HMFY.");
  règles::Secret jeu(u"'AB A", -3);
  // Shifted by -3, A wraps round to X. One right guess uncovers both A's, so the next letter still
  // coded is Y, for B.
  EXPECT_EQ(jeu.Propose(u'X', u'A'), Juste(5));
  EXPECT_EQ(jeu.Clair(), u"'A* A");
  EXPECT_EQ(jeu.PremièreCodée(), u'Y');
  EXPECT_EQ(jeu.Propose(u'Y', u'B'), Gagné(5));
}

TEST(Regles, EncadreNarrowsItsFrame) {
  règles::Encadre jeu(u"LA");
  // For L, M and E become the frame at a cost of 1 each. Repeating E is free, but C and Z then
  // fall outside the frame and cost 5.
  const std::pair<char16_t, Coup> coups[] = {
      {u'M', Coûte(1)}, {u'E', Coûte(1)}, {u'E', kSansEffet}, {u'C', Coûte(5)}, {u'Z', Coûte(5)}};
  for (const auto& [lettre, coup] : coups) EXPECT_EQ(jeu.VerifieLettre(lettre), coup);
  const auto [basse, haute, tropBasse, tropHaute] = jeu.Bornes();
  EXPECT_EQ((Text{tropBasse, basse, haute, tropHaute}), u"CEMZ");
  EXPECT_EQ(jeu.VerifieLettre(u'L'), Juste(10));
  EXPECT_EQ(jeu.VerifieLettre(u'A'), Gagné(10));
}

TEST(Regles, EveryDrawHoldsTheRightLetterOnce) {
  Random hasard(1);
  for (const char16_t lettre : kAlphabet) {
    const Text mot(1, lettre);
    // Draws are random, so each letter is tried forty times.
    for (int essai = 0; essai < 40; ++essai) {
      const Text tirette = règles::Tirettes(mot, hasard).Tirette(0);
      EXPECT_EQ(std::set(tirette.begin(), tirette.end()).size(), 15U);
      EXPECT_TRUE(contains(tirette, mot));

      const règles::Grille grille(mot, 3, hasard);
      const Text colonne{grille.Lettre(0, 0), grille.Lettre(1, 0), grille.Lettre(2, 0)};
      EXPECT_EQ(std::ranges::count(colonne, lettre), 1);

      const auto série = règles::Attrape(mot).TireUneSérie(hasard);
      Text passées;
      for (const auto& passante : série.lettres) {
        EXPECT_EQ(passante.couleur == série.couleur, passante.lettre == lettre);
        passées += passante.lettre;
      }
      // The letter must pass third to eighth. A missing letter fails too, as npos exceeds 7. This
      // has to precede the sort, which loses the order.
      EXPECT_TRUE(passées.find(lettre) >= 2 && passées.find(lettre) <= 7);
      std::ranges::sort(passées);
      // Once sorted, the letters must form an unbroken run of the alphabet, which also rules out
      // repeats.
      EXPECT_TRUE(contains(kAlphabet, passées));
    }
  }
}

}  // namespace

}  // namespace zivu
