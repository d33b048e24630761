/*
 * Checks the rules without a window: how sentences are cut and drawn, what each exercise makes of
 * them, then marks, the progress line and the editor's fields. Random is built from a fixed seed,
 * so a draw repeats from run to run. Where the order is a matter of chance, results are compared
 * as permutations or sets. The last tests pass a file name and a callback to ExpectSurvivesDamage,
 * and the callback loads the file and sets up games from it.
 */
#include <algorithm>
#include <set>

#include "eleve_kela.h"
#include "kela/rules/bilan.h"
#include "kela/rules/decodage.h"
#include "kela/rules/finir_une_phrase.h"
#include "kela/rules/flash.h"
#include "kela/rules/mots_effaces.h"
#include "kela/rules/mots_melanges.h"
#include "kela/rules/phrases_melangees.h"
#include "kela/rules/progression.h"
#include "kela/rules/question_de_sens.h"
#include "kela/rules/reconstitution.h"
#include "kela/rules/saisie.h"
#include "shell/testing/damage.h"

namespace kela {
namespace {

using Texts = std::vector<Text>;

// The bar after each word makes spaces at a word's end visible, and an empty list gives an empty
// text.
Text Listed(const std::vector<Mot>& words) {
  Text list;
  for (const Mot& word : words) list += word.texte + u"|";
  return list;
}

TEST(Phrase, SplitsIntoWordsThatKeepTheirMarkAndTheirPlace) {
  const std::vector<Mot> expected{
      {u"Le", 0}, {u"chat,", 3}, {u"qui", 9}, {u"dort :", 13}, {u"rêve.", 20}};
  EXPECT_EQ(DecoupePhrase(u"Le chat, qui dort : rêve."), expected);
  // Three points are cut to one, and a last word with no mark after it is not listed: "fin" is
  // missing.
  EXPECT_EQ(Listed(DecoupePhrase(u" Où vas-tu ? Là... sans fin")), Text(u"Où|vas-tu|Là.|sans|"));
}

TEST(Reconstitution, GroupsWordsWithinTheLimit) {
  const Phrase phrase(u"Le chat dort tranquillement sur le lit.");
  // "Le chat " is eight signs with its space and just fits. A word longer than the limit, such as
  // "tranquillement", makes a group by itself.
  EXPECT_EQ(Groupes(phrase, 8),
            (Texts{u"Le chat ", u"dort ", u"tranquillement ", u"sur le ", u"lit. "}));
  EXPECT_EQ(Groupes(phrase, 1).size(), 7U);
}

TEST(Séance, DrawsEachSentenceOnceAndAStoryInOrder) {
  const Texts sentences{u"Un a.", u"Deux b.", u"rien", u"Trois c.", u"Quatre d.", u"Cinq e."};
  Texts playable = sentences;
  // "rien" has no closing mark, so it gives no word and cannot be played.
  std::erase(playable, u"rien");
  for (const TypeSerie type : {TypeSerie::Vrac, TypeSerie::Histoire}) {
    Random random(3);
    Séance session(SeriesOf(type, sentences), Exercice::Flash, 1, random);
    Texts drawn;
    while (session.TirePhrase(random)) drawn.push_back(session.phrase().gPhrase);
    EXPECT_TRUE(std::ranges::is_permutation(drawn, playable));
    // The story must keep its order and the loose series must not. The second half depends on the
    // seed: 3 is one that does change the order.
    EXPECT_EQ(drawn == playable, type == TypeSerie::Histoire);
    EXPECT_EQ(session.compteurs.gNbPhrasesFaites, 5);
  }
}

TEST(Séance, GroupsOnlySentencesThatBeginDifferentlyAndFitTheGrid) {
  const SerieDePhrases series =
      SeriesOf(TypeSerie::Vrac, {u"Le chat dort.", u"Le chien court.", u"Le coq chante.",
                                 u"Un rat file.", u"A b c d e f g h i j k l m n o p q r s t u."});
  for (int seed = 0; seed < 30; ++seed) {
    Random random(seed);
    Séance session(series, Exercice::PhrasesMélangées, 1, random);
    // The sentence of 21 words does not fit, and the four others begin with only two different
    // letters, so three can never be grouped.
    EXPECT_FALSE(session.TireGroupe(random, 3, PhrasesMélangées::Convient));
    // A fresh session, so that the failed draw above cannot weigh on this one.
    session = Séance(series, Exercice::PhrasesMélangées, 1, random);
    ASSERT_TRUE(session.TireGroupe(random, 2, PhrasesMélangées::Convient));
    const std::set starts{session.groupe()[0].gPhrase[0], session.groupe()[1].gPhrase[0]};
    EXPECT_EQ(starts, (std::set{u'L', u'U'}));
    // The only sentence in U went into the first group, and those that are left begin with L.
    EXPECT_FALSE(session.TireGroupe(random, 2, PhrasesMélangées::Convient));
  }
}

TEST(FinirUnePhrase, CopesWithAShortSentenceAndASmallBank) {
  Random random(1);
  const FinirUnePhrase game(Phrase(u"Le rhinocéros-blanc dort."), 1);
  EXPECT_EQ(game.Texte(), Text(u"Le rhinocéros-blanc "));
  // The list is made up to five entries with empty texts when the sentence is too short to fill
  // it.
  EXPECT_EQ(game.MotsLongs(), (Texts{u"dort ", u"Le", u"", u"", u""}));
  // The bank holds the right word itself, which must be offered only once. With one other word to
  // add, two candidates are all that can be had.
  EXPECT_TRUE(std::ranges::is_permutation(game.TireCandidats(3, {u"dort.", u"lit"}, random),
                                          Texts{u"dort.", u"lit"}));
  const FinirUnePhrase hardest(Phrase(u"Le chat dort."), 9);
  EXPECT_EQ(hardest.TireCandidats(2, LitBanque(ShippedData()), random).size(), 6U);
}

TEST(MotsEffacés, ErasesTheShortestWordsThatTheLevelAllows) {
  const Text garden = u"Dans le jardin du facteur, poussent des fleurs de toutes les couleurs.";
  const std::tuple<Text, int, Text> cases[] = {
      {garden, 1, u"le|du|de|"},
      {garden, 2, u"jardin|des|fleurs|les|"},
      {garden, 9, u"jardin|facteur|poussent|fleurs|toutes|couleurs|"},
      {u"Élise dit : oui.", 9, u"dit |oui|"},
      {u"Tom a Zoé.", 5, u""},
  };
  for (const auto& [sentence, level, erased] : cases) {
    // The words come in the order of the sentence. Words with a capital, such as "Élise", are left
    // alone, so "Tom a Zoé." has nothing to erase and the list may be empty.
    EXPECT_EQ(Listed(MotsAEffacer(Phrase(sentence), level)), erased);
  }
  // A star stands for each letter, while the apostrophe stays to be seen: seven stars, then three.
  EXPECT_EQ(MotsEffacés(Phrase(u"Viens aujourd'hui."), 1).Lignes()[0], Text(u"Viens *******'***."));
}

TEST(Flash, CutsPiecesAndUncoversEachAtItsPlace) {
  const std::tuple<Text, int, Texts> cases[] = {
      {u"Le chat dort.", 3, {u"Le", u"chat", u"dort."}},
      {u"Jeudi dernier, il a plu.", 5, {u"Jeudi", u"dernier,", u"il a plu."}},
      {u"Quoi ?  Il dit : extraordinairement... oui !",
       5,
       {u"Quoi Il", u"dit :", u"extraordinairement.", u"oui"}},
  };
  for (const auto& [sentence, level, pieces] : cases) {
    Flash game(Phrase(sentence), level);
    Compteurs counters;
    for (const Text& piece : pieces) {
      EXPECT_EQ(game.Morceau(), piece);
      // The last piece is recognised by its text, so no earlier piece in a case may be the same as
      // the last.
      EXPECT_EQ(game.Propose(piece, counters),
                piece == pieces.back() ? Coup::PhraseTerminée : Coup::Juste);
    }
    // The pieces leave out some marks and spaces, such as those between "Quoi" and "Il", but the
    // uncovered sentence must have them all back.
    EXPECT_EQ(game.PhraseMasquee(), sentence);
  }
}

TEST(Décodage, CodesOnlySmallLettersThatOccurButInBothCases) {
  Random random(1);
  const Décodage game(Phrase(u"Papa a ôté Bip."), 9, random);
  Text plain = game.PhraseCodée();
  // Which sign stands for which letter is drawn at random, so every sign becomes an underscore
  // before the comparison.
  for (char16_t& sign : plain) sign = contains(Décodage::kSignes, {&sign, 1}) ? u'_' : sign;
  // The capital P is coded because a small p occurs too. B stays, since there is no small b, and
  // so do the accented ô and é.
  EXPECT_EQ(plain, Text(u"____ _ ô_é B__."));
  // The four letters are p, a, t and i.
  ASSERT_EQ(game.codes().size(), 4U);
  EXPECT_TRUE(contains(u"ai", {&game.codes()[1].lettre, 1}));
  EXPECT_FALSE(Décodage::Convient(Phrase(u"OH LA LA.")));
}

TEST(MotsMélangés, MixesTheLongestSmallLetteredWordsWithTheIntruder) {
  Random random(1);
  const Phrase phrase(u"Pendant 12 jours, le chat garde soigneusement la maison.");
  const MotsMélangés game(phrase, 2, {u"radis!"}, random);
  const Texts mixed{u"jours", u"garde", u"maison", u"radis"};
  const Texts& boxes = game.Cases();
  EXPECT_TRUE(std::ranges::is_permutation(game.Mélange(), mixed));
  // The mixed words lie in the places of "jours", "garde" and "maison" and in a tenth box added
  // after the nine words of the sentence. That last box also carries the final point, which is
  // removed before comparing.
  EXPECT_TRUE(std::ranges::is_permutation(
      Texts{boxes[2], boxes[5], boxes[8], replaced(boxes[9], u".", u"")}, mixed));
  EXPECT_EQ(boxes[1], Text(u"12"));
  EXPECT_EQ(MotsMélangés(phrase, 1, {u"radis"}, random).Cases().back(), Text(u"."));
}

TEST(QuestionDeSens, OffersDistinctAnswersWithTheRightOneOnAnyRow) {
  // The right answer comes first in the model; here it is "a".
  const Modèle model{.questions = {{u"Qui ?", {u"a", u"b", u"c", u"d", u"e", u"f"}}}};
  std::set<int> rightRows;
  for (int seed = 0; seed < 50; ++seed) {
    Random random(seed);
    const QuestionDeSens game(model, 4, random);
    const Texts& rows = game.Réponses();
    // Level 4 shows four of the six answers, and none of them twice.
    EXPECT_EQ(std::set(rows.begin(), rows.end()).size(), 4U);
    const int right = std::ranges::find(rows, u"a") - rows.begin();
    Compteurs counters;
    EXPECT_EQ(game.VerifieReponse(right, counters), Coup::PhraseTerminée);
    rightRows.insert(right);
  }
  // Over the 50 seeds the right answer must have been on each of the four rows at least once.
  EXPECT_EQ(rightRows, (std::set{0, 1, 2, 3}));
}

TEST(Bilan, MarksAndRaisesTheLevel) {
  const struct {
    int level;
    // In order, the first three are the sentences done, the moves played and the right moves.
    Compteurs counters;
    std::optional<int> mark;
    int newLevel;
    Text ending;
  } cases[] = {
      {4, {6, 20, 20, 0}, 11, 5, u"supérieur.\nParfait. On ne peut pas faire mieux.\n"},
      {4,
       {4, 20, 20, 0},
       11,
       4,
       u"sans faute.\nMais,  tu t'es arrêté(e) trop tôt.\n"
       u"  Pour passer au niveau supérieur, il faut faire au moins  5 phrases.\n"},
      {4, {5, 20, 18, 2}, 9, 5, u"supérieur.\nTrès bien.\n"},
      {4, {5, 20, 16, 1}, 8, 4, u"Je suis sûr que tu réussiras mieux la prochaine fois.\n"},
      {9, {5, 20, 19, 0}, 10, 9, u"N \n\nExcellent travail.\n"},
      {4, {5, 10, 1, 5}, -1, 4, u"N \n\n\n"},
      {4, {8, 0, 0, 30}, std::nullopt, 4, u"N \n\n\n"},
  };
  for (const auto& [level, counters, mark, newLevel, ending] : cases) {
    const Bilan result{Exercice::Reconstitution, level, counters, RaisonFin::Arrêt};
    EXPECT_EQ(result.Note(), mark);
    // From level 4, a mark of 9 after five sentences leads to 5. A mark of 8 does not, nor does 11
    // after only four sentences. Level 9 is the last and stays. With no move played there is no
    // mark at all.
    EXPECT_EQ(result.NouveauNiveau(), newLevel);
    EXPECT_TRUE(result.Texte().ends_with(ending)) << toUtf8(result.Texte());
  }
}

TEST(Progression, AppendsARecordToWhatCanBeReadOfTheLine) {
  const std::tuple<Text, int, Text> cases[] = {
      {u"AAAAAAAAAAAAAAAA", 1, u"AAAAAAAAAAAAAAAB"},
      {u"DF", 5, u"DFAAAAAAAAAAAAAB"},
      {u"AzAAAAAAAAAAAAACBBAAAABB", 9, u"AzAAAAAAAAAAAAADBBAAAA"},
      {u"A AAAAAAAAAAAAA!BBAAAA", 1, u"A AAAAAAAAAAAAACBBAAAA"},
  };
  for (const auto& [line, level, kept] : cases) {
    Progression progress(line);
    // The second letter is the level for this exercise: F gives 5. What falls outside the range is
    // brought back into it, so A and the space read as 1, and z as 9.
    EXPECT_EQ(progress.Niveau(Exercice::FinirUnePhrase), level);
    EXPECT_TRUE(progress.AjouteEnregistrement(0, Exercice::FinirUnePhrase, {1, 264, 7}));
    // The sixteenth letter counts the records: C becomes D, and an unreadable one is worked out
    // from the record that follows. A record cut short is dropped. The new one reads B for theme
    // 0, C for exercise 2, A and H for 7 right moves, then C and 129 for 2 hundreds and 64 moves
    // played.
    EXPECT_EQ(progress.ligne(), kept + u"BCAHC" + Chr(129));
  }
}

TEST(Saisie, JoinsThePartsAsFrenchDoes) {
  const Saisie fields{u"Il voit l'", {u"ours", u"", u"âne"}, u", au loin."};
  // Variants are numbered from 0. No space is put after an apostrophe or before a comma.
  EXPECT_EQ(fields.Lecture(2), Text(u"Il voit l'âne, au loin."));
  // The blank variant between the two others is dropped.
  EXPECT_EQ(fields.AuPropre(TypeSerie::Vrac).gVariantes.size(), 2U);
  // A variant that is only a space would not be seen in the summary, so it is shown as (rien).
  EXPECT_EQ(Résumé({u"Voici Tom", u"et Zoé.", {u" ", u", Léa "}}),
            Text(u"Voici Tom [(rien) / , Léa] et Zoé."));
  // These variants have no space around them and complete a word, which must survive the passage
  // through the editor's fields.
  const Saisie withinAWord = Saisie::De({u"Un cha", u"on dort.", {u"t", u"p"}});
  EXPECT_EQ(withinAWord.Lecture(1), Text(u"Un chapon dort."));
}

TEST(Saisie, RefusesWhatTheFileOrAnExerciseCannotHold) {
  // Twenty-two words as it stands. The story's case adds "x." for 23, and its message speaks of
  // 24: the two intruders count as one word, not two.
  const Text words22 = u"Un b c d e f g h i j k l m n o p q r s t u vu";
  const Question question{u"Qui ?", {u"a", u"b", u"c", u"d", u"e", u"a"}};
  const std::tuple<TypeSerie, Saisie, Text> cases[] = {
      {TypeSerie::Vrac, {}, u"manque"},
      {TypeSerie::Vrac, {u"Le chat", {u"dort.", u"rêve"}}, u"doit finir"},
      {TypeSerie::Vrac, {u"Il dit \"oui\"."}, u"évitez"},
      {TypeSerie::Vrac, {u"Ma sœur dort."}, u"œ"},
      {TypeSerie::Vrac, {u"LE CHAT DORT."}, u"minuscules"},
      {TypeSerie::Vrac, {u"Le " + repeated(u'a', 30) + u"."}, u"trop long"},
      {TypeSerie::Vrac, {words22 + u"."}, u"22 mots"},
      {TypeSerie::Histoire, {words22 + u" x.", {}, {}, {u"y", u"z"}}, u"24 mots"},
      {TypeSerie::Vrac, {u"Le chat dort.", {}, {}, {u"dort"}}, u"pas un intrus"},
      {TypeSerie::Vrac, {u"Le chat dort.", {}, {}, {u"un os"}}, u"un seul mot"},
      {TypeSerie::Questions, {u"Tom dort."}, u"au moins une question"},
      {TypeSerie::Questions,
       {.début = u"Tom dort.", .questions = {{{}, question}}},
       u"réponse 1 de la question 2 est en double"},
  };
  for (const auto& [type, fields, reason] : cases) {
    // Fields that are accepted give an empty text, which does not contain the reason, so a missing
    // refusal fails here too.
    EXPECT_TRUE(contains(fields.Refuse(type).value_or(u""), reason)) << toUtf8(reason);
  }
}

// Results are thrown away on purpose: the calls are there to take a damaged text through each
// game's setup at demanding levels.
void SetsUpEveryGame(const Folder& folder, const Theme& theme) {
  const SerieDePhrases series = ChargeSerie(folder, theme);
  Random random(1);
  Séance session(series, Exercice::Flash, kNiveauMax, random);
  while (session.TirePhrase(random)) {
    const Phrase& phrase = session.phrase();
    Reconstitution(phrase, 9, random).Accélère();
    FinirUnePhrase(phrase, 1).MotsLongs();
    // There may be no word to erase, and the game is set up only when there is one.
    if (!MotsAEffacer(phrase, 9).empty()) MotsEffacés(phrase, 9).PlaceDuMot();
    Flash(phrase, 9).Morceau();
    Décodage(phrase, 9, random).PhraseCodée();
    MotsMélangés(phrase, 9, {}, random).Cases();
  }
  for (const Modèle& model : series.modèles) {
    if (!model.questions.empty()) QuestionDeSens(model, 9, random).Texte();
    Résumé(model);
  }
}

TEST(Damage, Story) {
  ExpectSurvivesDamage(u"dragon.klx", [](const Folder& folder) {
    // The short name must be that of the damaged file, since the series is loaded by it.
    SetsUpEveryGame(folder, {u"dragon", {}, TypeSerie::Histoire});
  });
}

TEST(Damage, Questions) {
  ExpectSurvivesDamage(u"devine.klx", [](const Folder& folder) {
    SetsUpEveryGame(folder, {u"devine", {}, TypeSerie::Questions});
  });
}

TEST(Damage, CatalogueNamesAndBank) {
  ExpectSurvivesDamage(kCatalogue, [](const Folder& folder) {
    // The names come out of a damaged catalogue, and looking for such a file must not fail either.
    for (const Theme& theme : LitCatalogue(folder)) folder.exists(theme.Fichier());
  });
  ExpectSurvivesDamage(kNomsExercices, [](const Folder& folder) {
    // Seven exercises must be offered whatever has become of the file of names.
    EXPECT_EQ(ExercicesOfferts(folder, TypeSerie::Vrac).size(), 7U);
  });
  ExpectSurvivesDamage(kBanqueDeMots, [](const Folder& folder) {
    Random random(1);
    MotsMélangés(Phrase(u"Le chat dort."), 9, LitBanque(folder), random).Cases();
  });
}

}  // namespace
}  // namespace kela
