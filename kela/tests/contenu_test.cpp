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

TEST_P(ShippedSeries, IsPlayedToTheEndAndEarnsALevel) {
  const auto& [theme, exercise, level] = GetParam();
  EleveKela eleve;
  eleve.open(theme.titre, exercise, level);
  eleve.begin();
  eleve.play();

  const int neverDrawn =
      eleve.state<Globales>().série.gNbPhrases() - eleve.session().compteurs.gNbPhrasesFaites;
  EXPECT_LE(neverDrawn, exercise == Exercice::PhrasesMélangées ? 3 : 0);
  EXPECT_TRUE(eleve.sees(u"Parfait. On ne peut pas faire mieux."));
  EXPECT_EQ(eleve.progress()[static_cast<int>(exercise) - 1], level == 1 ? u'C' : u'J');
}

INSTANTIATE_TEST_SUITE_P(Each, ShippedSeries, testing::ValuesIn(EveryOuting()));

TEST(Contenu, EverySentenceGoesThroughTheEditorUnchanged) {
  for (const Theme& theme : LitCatalogue(ShippedData())) {
    for (const Modèle& model : ChargeSerie(ShippedData(), theme).modèles) {
      const Saisie fields = Saisie::De(model);
      EXPECT_EQ(fields.Refuse(theme.type).value_or(u""), Text()) << toUtf8(model.début);
      EXPECT_EQ(fields.AuPropre(theme.type).questions, model.questions);
      for (int i = 0; i < std::ssize(model.gVariantes); ++i) {
        EXPECT_EQ(fields.Lecture(i), model.Avec(model.gVariantes[i]).gPhrase);
      }
    }
  }
}

}  // namespace
}  // namespace kela
