/*
 * Plays the shipped series with EleveKela, and passes their sentences through the editor's fields.
 * EveryOuting pairs each theme with its exercises at the lowest and highest levels; the
 * parameterised test plays each pair, and expects no wrong move and the right level in the
 * progress line. The other test checks that a shipped sentence is accepted by the editor and reads
 * the same after Saisie::De.
 */
#include <utility>

#include "eleve_kela.h"
#include "kela/rules/saisie.h"
#include "shell/testing/damage.h"

namespace kela {
namespace {

struct Outing {
  Theme theme;
  Exercice exercise;
  int level;
};

std::vector<Outing> EveryOuting() {
  std::vector<Outing> outings;
  for (const Theme& theme : LitCatalogue(ShippedData())) {
    const int offered = std::ssize(ExercicesOfferts(ShippedData(), theme.type));
    for (const int level : {1, kNiveauMax}) {
      if (offered == 0) outings.push_back({theme, Exercice::QuestionsDeSens, level});
      for (int i = 1; i <= offered; ++i) outings.push_back({theme, Exercice(i), level});
    }
  }
  return outings;
}

void PrintTo(const Outing& outing, std::ostream* out) {
  *out << toUtf8(outing.theme.nomCourt) << "_" << static_cast<int>(outing.exercise) << "_level"
       << outing.level;
}

class ShippedSeries : public testing::TestWithParam<Outing> {};

// A series' sentences are dealt out among its outings, so that each is played once at least.
// TASSEIN_WHOLE_SERIES=1 has every outing play them all, which takes ten times as long.
TEST_P(ShippedSeries, IsPlayedWithoutAFault) {
  const auto& [theme, exercise, level] = GetParam();
  const bool whole = Setting("TASSEIN_WHOLE_SERIES", 0) || theme.type == TypeSerie::Questions;
  const bool inGroups = exercise == Exercice::PhrasesMélangées;
  SerieDePhrases series = ChargeSerie(ShippedData(), theme);
  if (!whole && !inGroups) {
    const int hands = theme.type == TypeSerie::Vrac ? 12 : 10;
    // Exercise 3 at level 9 is hand 2 * 2 + 1 = 5, and with 12 hands it gets the sentences at 5,
    // 17, 29 and so on. Twelve hands cover exercises 1 to 6 at two levels, and ten cover 1 to 5.
    const int hand = 2 * (static_cast<int>(exercise) - 1) + (level > 1);
    const std::vector<Modèle> all = std::exchange(series.modèles, {});
    for (size_t i = hand; i < all.size(); i += hands) series.modèles.push_back(all[i]);
  }

  EleveKela eleve;
  eleve.write(theme.Fichier(), series.Lignes());
  eleve.open(theme.titre, exercise, level);
  eleve.begin();
  // One more than a series may hold, so that the limit is not what ends the exercise.
  eleve.play(inGroups && !whole ? 1 : kPhrasesMax + 1);

  const Compteurs& counters = eleve.session().compteurs;
  EXPECT_EQ(counters.gCoupsReussis, counters.gCoupsJoues);
  EXPECT_GE(counters.gNbPhrasesFaites, inGroups ? 2 : series.gNbPhrases());
  // Only a series played whole is expected to raise the level, by one and to 9 at most.
  const int newLevel = whole ? std::min(level + 1, kNiveauMax) : level;
  EXPECT_EQ(eleve.progress()[static_cast<int>(exercise) - 1], u'A' + newLevel);
}

INSTANTIATE_TEST_SUITE_P(Each, ShippedSeries, testing::ValuesIn(EveryOuting()));

TEST(Contenu, EverySentenceGoesThroughTheEditorUnchanged) {
  for (const Theme& theme : LitCatalogue(ShippedData())) {
    for (const Modèle& model : ChargeSerie(ShippedData(), theme).modèles) {
      const Saisie fields = Saisie::De(model);
      EXPECT_EQ(fields.Refuse(theme.type).value_or(u""), Text()) << toUtf8(model.début);
      EXPECT_EQ(fields.AuPropre(theme.type).questions, model.questions);
      for (int i = 0; i < std::ssize(model.gVariantes); ++i) {
        // Whole sentences are compared, not their parts, because De may move letters from the
        // start or the end into the variants.
        EXPECT_EQ(fields.Lecture(i), model.Avec(model.gVariantes[i]).gPhrase);
      }
    }
  }
}

}  // namespace
}  // namespace kela
