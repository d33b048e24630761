/*
 * Tests the rules without a screen: letters and texts for error counts, the cut of a sentence into
 * lines, the revision, and the checks a draft passes before it is saved. They use the shipped
 * exercises where a real one is needed. The Damage tests read from folders with a spoilt file and
 * check that whatever can still be read is fit for use.
 */
#include <algorithm>

#include "shell/testing/damage.h"
#include "shell/testing/eleve.h"
#include "silda/rules/brouillon.h"
#include "silda/rules/liste.h"
#include "silda/rules/progression.h"
#include "silda/rules/travail.h"

namespace silda {
namespace {

TEST(Progression, ErrorsGiveALetterAStatusAndAComment) {
  const std::tuple<int, TextView, TextView, TextView> cases[] = {
      {0, u"C", u"=REUSSI=:", u"parfait"},
      {1, u"D", u"=REUSSI=:", u"excellent"},
      {4, u"G", u"=REUSSI=:", u"que  4 erreurs, c'est bien"},
      {5, u"H", u"A refaire>>:", u"refaire"},
      {22, u"Y", u"A refaire>>:", u"refaire"},
      {200, u"Z", u"A refaire>>:", u"refaire"},
  };
  for (const auto& [errors, letter, status, comment] : cases) {
    EXPECT_EQ(LettreDuResultat(errors), letter[0]) << errors;
    EXPECT_EQ(EtatExercice(letter, 0), Text(status)) << errors;
    EXPECT_TRUE(contains(TexteResultats(errors), comment)) << errors;
  }
}

TEST(Progression, ADamagedLineKeepsWhatItHas) {
  Text line = u"@[é";
  // None of the three lies between A and Z.
  for (const int row : {0, 1, 2}) EXPECT_EQ(EtatExercice(line, row), Text());
  EXPECT_EQ(EtatExercice(line, 9), EtatExercice(u"A", 0));
  // Rows 3 and 4 are filled with A on the way to row 5.
  Note(line, 5, kInachevé);
  EXPECT_EQ(line, Text(u"@[éAAB"));
}

TEST(MiseEnPage, CutsAtTheLastBlankOfEachLine) {
  // With its opening blank the first line is 79 wide, so the blank after it takes the last column,
  // 79. The second breaks after b, because the five dots would run from column 76 to 80.
  const Text a = repeated(u'a', 78), b = repeated(u'b', 74);
  const MiseEnPage page({a + u" " + b + u" ... fin"}, 5);
  EXPECT_EQ(page.LignesPhrase,
            (std::array<Text, 3>{u" " + a + u" ", u" " + b + u" ", u" ..... fin "}));
  EXPECT_EQ(page.LigneTrou, 2);
  EXPECT_EQ(page.ColonneTrou, 1);
  EXPECT_EQ(page.DansLeTrou(u"et"), Text(u"et"));
  // 79 letters and the opening blank leave no other blank within 80 columns, so the whole
  // sentence, 85 characters wide, falls to the last line.
  EXPECT_FALSE(MiseEnPage({a + u"a ..."}, 4).Tient());
}

TEST(MiseEnPage, AnOpeningGapTakesACapital) {
  const MiseEnPage page({u"... vient."}, 4);
  for (const auto& [word, written] :
       {std::pair{u"à", u"À"}, {u"ça", u"Ça"}, {u"Léo", u"Léo"}, {u"", u""}, {u"2", u"2"}}) {
    EXPECT_EQ(page.DansLeTrou(word), Text(written));
  }
}

TEST(Revision, TakesTheFirstTenSentencesMissedOutOfTwentyDifferentOnes) {
  const Exercice exercice = Exercice::Lit(ShippedData(), u"onont.sdz");
  for (int seed = 0; seed < 20; ++seed) {
    Random hasard(seed);
    Travail travail(exercice, hasard);
    const auto pass = [&](int wrongTries) {
      std::vector<Phrase> seen;
      while (travail.Où() == Etape::Phrase) {
        EXPECT_EQ(std::ranges::count(seen, travail.PhraseCourante()), 0);
        const int right = seen.emplace_back(travail.PhraseCourante()).BonneReponse;
        // This exercise has two answers, rows 0 and 1, so 1 - right is the wrong one.
        for (int i = 0; i < wrongTries; ++i) travail.VerifieMotManquant(1 - right);
        travail.VerifieMotManquant(right);
      }
      return seen;
    };
    // Two wrong tries at twenty sentences make 40 errors, yet each sentence is listed once and the
    // list stops at 10; one more try at each of those brings the total to 50.
    const std::vector<Phrase> first = pass(2);
    ASSERT_EQ(travail.Où(), Etape::AnnonceRevision);
    travail.CommenceRevision();
    EXPECT_EQ(pass(1), std::vector(first.begin(), first.begin() + 10));
    EXPECT_EQ(travail.Où(), Etape::Resultats);
    EXPECT_EQ(travail.TotalErreurs(), 50);
  }
}

TEST(Brouillon, RefusesWhatAPupilCouldNotAnswer) {
  // The blank second row is dropped on saving, so row 2 of the draft becomes the second answer,
  // written as 2.
  const Brouillon sound{{{{u"a", u""}, {u"", u""}, {u"à", u""}, {u"as", u""}}},
                        {{u"Il ... ri.", 2}}};
  ASSERT_FALSE(sound.RefusDesRéponses() || sound.RefusDesPhrases());
  EXPECT_EQ(sound.AuPropre().Lignes(),
            (std::vector<Text>{u" 1", u" 0", u" 3", u"a", u"à", u"as", u"", u"2 Il ... ri."}));

  // A help of 81 characters is refused here, although Exercice::Lit takes up to 160; five dots are
  // refused, while four pass as a gap and a full stop.
  const std::pair<void (*)(Brouillon&), TextView> cases[] = {
      {[](Brouillon& b) { b.rangées[1].mot = u"a"; }, u"La réponse 2 est déjà"},
      {[](Brouillon& b) { b.rangées[1].aide = u"Seule."; }, u"La réponse 2 manque"},
      {[](Brouillon& b) { b.rangées[0].aide = repeated(u'a', 81); }, u"L'aide 1 compte 81"},
      {[](Brouillon& b) { b.rangées[2].mot.clear(); }, u"La phrase 1 n'a pas de bonne"},
      {[](Brouillon& b) { b.phrases[0].TextePhrase += u" Et..."; }, u"une seule"},
      {[](Brouillon& b) { b.phrases[0].TextePhrase = u"Il ..... ri."; }, u"une seule"},
      {[](Brouillon& b) { b.phrases[0].TextePhrase += repeated(u'a', 90); }, u"trois lignes"},
  };
  for (const auto& [spoil, reason] : cases) {
    Brouillon draft = sound;
    spoil(draft);
    // value_or works out its argument in any case, so RefusDesPhrases runs even on refused
    // answers.
    const Text given = draft.RefusDesRéponses().value_or(draft.RefusDesPhrases().value_or(u""));
    EXPECT_TRUE(contains(given, reason)) << toUtf8(reason) << " / " << toUtf8(given);
  }
}

TEST(Brouillon, EveryShippedExerciseCanBeSavedAsItStands) {
  for (const Fiche& fiche : Liste::Lit(ShippedData()).fiches) {
    const Brouillon draft = Brouillon::De(Exercice::Lit(ShippedData(), fiche.fichier));
    EXPECT_FALSE(draft.RefusDesRéponses() || draft.RefusDesPhrases()) << toUtf8(fiche.fichier);
    EXPECT_EQ(EnLignes(draft.AuPropre().Lignes()), ShippedData().read(fiche.fichier));
  }
}

TEST(Damage, TheList) {
  ExpectSurvivesDamage(kFichierListe, [](const Folder& folder) {
    Liste liste = Liste::Lit(folder);
    liste.Inscrit({u"neuf.sdz", u"Neuf"});
    EXPECT_TRUE(liste.Lignes().back().starts_with(u"neuf.sdz"));
  });
}

TEST(Damage, AnExercise) {
  ExpectSurvivesDamage(u"pluriel.sdz", [](const Folder& folder) {
    const Exercice exercice = Exercice::Lit(folder, u"pluriel.sdz");
    for (const Phrase& phrase : exercice.gPhrases) {
      const MiseEnPage page(phrase, exercice.LargeurTrou());
      // The place found for the gap must hold its full width of dots.
      EXPECT_EQ(slice(page.LignesPhrase[page.LigneTrou], page.ColonneTrou, page.LargeurTrou),
                repeated(u'.', page.LargeurTrou));
      exercice.Aide(phrase);
    }
    Brouillon::De(exercice).RefusDesPhrases();
  });
}

}  // namespace
}  // namespace silda
