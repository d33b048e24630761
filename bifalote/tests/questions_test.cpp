/*
 * Tests the exercises at three depths. Single questions are first judged on typed answers and on
 * the remark each one earns. Then hundreds of random draws go through Interrogation, which counts
 * the errors on each question. Last, a simulated pupil plays through the forms from the welcome
 * screen to the table of results, where the recorded counts are checked.
 */
#include "bifalote/rules/addition.h"
#include "bifalote/rules/devinette.h"
#include "bifalote/rules/ecriture.h"
#include "bifalote/rules/interrogation.h"
#include "bifalote/rules/multiplication.h"
#include "joueur.h"

namespace bifalote {
namespace {

using enum Jugement::Verdict;

// Lets the expected texts be written with ordinary spaces although the program groups figures with
// no-break ones.
Text Plain(TextView text) {
  return replaced(text, u"\u00A0", u" ");
}

// The comment is a fragment to be found in the remark; an empty one asks nothing of the wording.
struct Try {
  TextView typed;
  Jugement::Verdict verdict;
  TextView comment;
};

// One question receives the tries in order, so what it remembers carries over from one to the
// next.
void ExpectJudged(Question&& question, std::initializer_list<Try> tries) {
  for (const Try& each : tries) {
    const Jugement judged = question.Juge(Nombre::Lit(each.typed));
    EXPECT_EQ(judged.verdict, each.verdict) << toUtf8(each.typed);
    EXPECT_TRUE(contains(Plain(judged.commentaire), each.comment)) << toUtf8(judged.commentaire);
  }
}

// The number is in hundredths and the last argument is a power of ten: 399500 and 1 mean 3 995 and
// a ten. In 3905 the carry is lost (9 + 1 leaves 0), while in 39105 the 10 is written out whole.
TEST(Questions, AnAdditionNamesTheMistake) {
  ExpectJudged(Addition(399500, Addition::Ajoute, 1),
               {{u"4005", Juste, u"3 995 + une dizaine  =  4 005"},
                {u"3985", Faux, u"tu as enlevé une dizaine au lieu d'ajouter une dizaine"},
                {u"4095", Faux, u"tu as ajouté une centaine"},
                {u"3995", Faux, u"recopié"},
                {u"3905", Faux, u"une retenue aux centaines"},
                {u"39105", Faux, u"trop de chiffres"}});
  ExpectJudged(Addition(1200, Addition::Enlève, -2),
               {{u"11,99", Juste, u"12 - un centième"},
                {u"11,9", Faux, u"tu as enlevé un dixième"},
                {u"12,99", Faux, u"le chiffre des unités n'est pas le bon"}});
}

// The third argument is the power of ten of both bounds, so 430 and 440 with -2 are 4,30 and 4,40.
// A bound itself is wrong, and an answer may have more decimals than the bounds.
TEST(Questions, AnyNumberStrictlyBetweenTheBoundsIsRight) {
  ExpectJudged(Encadrement(398, 403, 0), {{u"400", Juste, u"398  <  400  <  403"},
                                          {u"398,5", Juste, u""},
                                          {u"398", Faux, u"plus grand"},
                                          {u"403", Faux, u"plus petit"},
                                          {u"410", Faux, u"au rang des dizaines, 1 > 0"},
                                          {u"40", Faux, u"moins de chiffres"}});
  ExpectJudged(Encadrement(430, 440, -2), {{u"4,30000000001", Juste, u""},
                                           {u"4,40", Faux, u"entre 4,30 et 4,40"},
                                           {u"4,40000000001", Faux, u"plus grand que 4,4"}});
}

TEST(Questions, WritingInFiguresPointsAtThePlaces) {
  ExpectJudged(Ecriture(Nombre(200'080)), {{u"200 080", Juste, u""},
                                           {u"20080", Faux, u"Attention aux zéros"},
                                           {u"210080", Faux, u"dizaines de mille"}});
  // 1205 with exponent -2 is 12,05: two boxes for the units, then one for each decimal place.
  EXPECT_EQ(Ecriture(Nombre(1205, -2)).Gabarit(),
            (std::vector<Cases>{{u"unités", 2, true}, {u"dixièmes", 1}, {u"centièmes", 1}}));
}

// The second argument is an exponent, negative for a division: 4,7 with 2 gives 470, and 35 with
// -3 gives 0,035. Zeros added after the decimals leave the value as it was, which is why 4,700 has
// its own remark.
TEST(Questions, AMultiplicationSaysWhatWasDoneInstead) {
  ExpectJudged(Multiplication(Nombre(47, -1), 2), {{u"470", Juste, u"4,7 × 100  =  470"},
                                                   {u"4,700", Faux, u"vaut toujours 4,7"},
                                                   {u"47", Faux, u"tu as multiplié par 10."},
                                                   {u"0,047", Faux, u"tu as divisé par 100."}});
  ExpectJudged(Multiplication(Nombre(35), -3), {{u"0,035", Juste, u"35 : 1 000"}});
}

// 50 and 25 become the new bounds. 60 lies outside them and 41,5 is not whole, so neither moves a
// bound, yet both count: 42 is found at the fifth try.
TEST(Questions, TheGameNarrowsItsBounds) {
  ExpectJudged(Devinette(42, 100), {{u"50", Approche, u"plus petit que 50"},
                                    {u"25", Approche, u"plus grand que 25"},
                                    {u"60", Faux, u"entre 25 et 50"},
                                    {u"41,5", Faux, u"virgule"},
                                    {u"42", Juste, u"en 5 coups"}});
}

/// The answer that a question's correction gives.
Text Corrected(const Question& question) {
  const Text correction = Plain(question.Correction());
  // Between bounds, the answer follows the first <. Elsewhere the last sign counts: in "35 : 1 000
  // =  0,035", starting from the colon would read 1 000.
  const size_t sign =
      contains(correction, u"<") ? correction.find(u'<') : correction.find_last_of(u"=:");
  return Nombre::Lit(correction.substr(sign + 1)).Texte();
}

// The order of the three proposals matters: the right answer first, then a first error, then a
// second one that fails the question. The question stays the same until Suivante() draws another,
// so the correction is read once per draw.
TEST(Questions, EveryDrawAcceptsItsOwnCorrectionAndExplainsAnythingElse) {
  Random random(1);
  for (const Exercice exercise :
       {Exercice::Addition, Exercice::Encadrement, Exercice::Ecriture, Exercice::Multiplication}) {
    for (int level = 1; level <= 5; ++level) {
      Globales state{.gExercice = exercise, .gNiveau = level};
      Interrogation visit(state, random);
      for (int draw = 0; draw < 400; ++draw, visit.Suivante()) {
        const Text answer = Corrected(visit.question());
        SCOPED_TRACE(toUtf8(visit.question().Enoncé()));
        ASSERT_EQ(visit.Propose(answer).issue, Interrogation::Issue::Juste);
        ASSERT_EQ(visit.Propose(u"999999999999999999").issue, Interrogation::Issue::Erreur);
        ASSERT_EQ(visit.Propose(u",00000000000000001").issue, Interrogation::Issue::Echec);
        // A multiplication must have a whole answer in its first five draws at each level, the
        // other exercises at each draw below level 5. Elsewhere a comma is allowed but not
        // required.
        const bool whole = exercise == Exercice::Multiplication ? draw < 5 : level < 5;
        ASSERT_FALSE(whole && contains(answer, u","));
      }
    }
  }
}

struct Choice {
  Exercice exercise;
  int level;
};

// GoogleTest prints the parameter through this operator, which makes a failing case readable.
std::ostream& operator<<(std::ostream& out, const Choice& choice) {
  return out << "exercise" << LigneDe(choice.exercise) << "-level" << choice.level;
}

class EachExercise : public testing::TestWithParam<Choice> {};
// Level 0 stands for an exercise without levels: opens() then skips the choice, and the results
// are expected under level 1.
INSTANTIATE_TEST_SUITE_P(Questions, EachExercise,
                         testing::Values(Choice{Exercice::Addition, 2},
                                         Choice{Exercice::Encadrement, 5},
                                         Choice{Exercice::Ecriture, 4},
                                         Choice{Exercice::Ecriture, 5},
                                         Choice{Exercice::Multiplication, 0}));

// Tries add up to nine: two errors on each of four questions, plus one right answer after the
// first of them.
TEST_P(EachExercise, IsPlayedToARecordWithOnePieceOfAdvice) {
  const auto [exercise, level] = GetParam();
  Joueur eleve;
  eleve.start();
  eleve.opens(exercise, level);
  // A twin with the same draws knows the answer to the next question.
  Globales state = eleve.state<Globales>();
  // Both state and generator are copied once the first question is on screen, so the twin's first
  // draw is the program's second question and drawing it does not disturb the program.
  Random random = eleve.suite().hasard;
  const Interrogation twin(state, random);

  // Neither an empty answer nor a lone comma counts as a try. The backspace removes the comma,
  // which would otherwise lead the next number.
  eleve.type(u"\r,\r\b");
  for (int question = 1; question <= 4; ++question) {
    eleve.type(u"7777777\r");
    EXPECT_TRUE(eleve.sees(u"7\u00A0777\u00A0777"));
    EXPECT_EQ(static_cast<bool>(eleve.sees(u"un chiffre par case")),
              exercise == Exercice::Ecriture);
    if (question == 1)
      eleve.screenshot("question-" + std::to_string(10 * LigneDe(exercise) + level));
    eleve.type(u"7777777\r");
    EXPECT_EQ(eleve.caption(), Text(u"DEUXIEME ERREUR"));
    eleve.click(u"OK");
    if (question == 1) {
      eleve.type(Corrected(twin.question()) + u"\r");
      EXPECT_TRUE(eleve.caption().starts_with(u"REPONSE JUSTE : "));
      eleve.click(u"Oui");
    }
    // The advice comes at the third failed question, despite the right answer in between, and is
    // not repeated at the fourth.
    ASSERT_EQ(eleve.seesMessage(), question == 3);
    if (question != 3) continue;
    EXPECT_TRUE(eleve.sees(level > 1 ? u"un niveau plus facile" : u"un exercice plus facile"));
    eleve.click(u"OK");
  }
  eleve.clickCloseBox();
  if (exercise == Exercice::Addition) eleve.screenshot("resultats");
  eleve.looksUp(exercise);
  EXPECT_TRUE(eleve.sees(u" Niveau " + Str(std::max(level, 1)) +
                         u" : Coups réussis :  1 \t Coups joués :  9\t"));
}

// Level 4 is chosen in another exercise first, to show that the game neither displays nor records
// it but uses its own level 1.
TEST(Questions, TheGameIsWonByHalvingAndRecordsItsOwnLevel) {
  Joueur eleve;
  eleve.start();
  eleve.opens(Exercice::Classement, 4);
  eleve.click(u"ABANDON");
  eleve.click(u"Continuer BIFALOTE");
  eleve.opens(Exercice::Jeu);
  int guesses = 0;
  while (!eleve.seesMessage()) {
    // Ten halvings are enough for whole numbers up to 1 000, since 2 to the power 10 is 1 024.
    ASSERT_LE(++guesses, 10);
    // The bounds are read from the screen on either side of the question mark; 25 and 50 give 37
    // as the next guess.
    const std::vector<Text> bounds = split(Plain(eleve.find(u"<  ?  <").text), u'<');
    eleve.type(Chiffres(Int((Val(bounds[0]) + Val(bounds[2])) / 2)) + u"\r");
    if (guesses == 2) eleve.screenshot("jeu");
  }
  eleve.screenshot("jeu-gagne");
  eleve.click(u"Non");
  EXPECT_TRUE(eleve.sees(u"Niveau choisi : Entiers jusqu'à 1 000"));
  eleve.looksUp(Exercice::Jeu);
  EXPECT_TRUE(eleve.sees(u" Niveau  1 : Coups réussis : " + Str(guesses)));
}

}  // namespace
}  // namespace bifalote
