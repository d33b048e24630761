/*
 * Plays each theme that ships with the program, once without a fault from the welcome form to the
 * record, and once to see the helps that a faultless game never shows. Both tests take the index
 * of the theme as their parameter and read the right answers from the loaded theme itself, so new
 * content needs no change here.
 */
#include "joueuse.h"

namespace zivu {

namespace {

constexpr int kNbThèmes = 8;

class ThemeLivre : public testing::TestWithParam<int> {};

TEST_P(ThemeLivre, IsPlayedToItsRecord) {
  const Catalogue catalogue = Catalogue::Lit(ShippedData());
  // The parameters are fixed before any file is read, so this catches a catalogue that has gained
  // or lost a theme.
  ASSERT_EQ(catalogue.gNbThemes(), kNbThèmes);
  const std::string nom = "zivu-" + toUtf8(catalogue.gFichiersThemes[GetParam()]) + "-";
  Joueuse léa;
  léa.startWork();
  léa.click(u"Quelques conseils...");
  léa.screenshot(nom + "liste");
  léa.doubleClick(catalogue.gTitresThemes[GetParam()]);
  léa.screenshot(nom + "presentation");
  léa.click(u"S U I T E");
  léa.screenshot(nom + "apercu");
  léa.click(u"S U I T E");

  const Theme thème = léa.SéanceEnCours().Thème();
  for (int jeu = 1; jeu <= thème.gNbJeux(); ++jeu) {
    SCOPED_TRACE("game " + std::to_string(jeu));
    léa.OuvreJeu(jeu);
    léa.SePrépare();
    // Adding 100 keeps the pictures in order by name: game 2 gives 102, which sorts before 110.
    léa.screenshot(nom + "jeu-" + std::to_string(100 + jeu));
    léa.Gagne();
    léa.screenshot(nom + "gagne-" + std::to_string(100 + jeu));
    léa.Continue();
  }

  léa.click(u"OK");
  léa.click(u"VOIR LE LEXIQUE");
  for (const Article& article : thème.lexique) léa.click(article.gMotLexique);
  léa.screenshot(nom + "lexique");
  léa.click(u"RETOUR");
  // With several words, the last one is a wrong answer to the first definition, so the picture
  // shows a refusal. The record is compared with the points really earned, so the loss does no
  // harm.
  léa.doubleClick(u"  " + thème.blocs[Theme::kRévision].gListeB.back());
  léa.screenshot(nom + "revision");
  léa.Révise();
  léa.screenshot(nom + "resultat");
  EXPECT_EQ(léa.progress()[GetParam()], u'C');
  EXPECT_EQ(Records::Lit(léa.folder, kNbThèmes).gRecords[GetParam()], léa.Points());
}

// A faultless pupil sees none of the helps.
TEST_P(ThemeLivre, HasHelpsThatFitTheScreen) {
  Joueuse léa;
  const Text titre = Catalogue::Lit(léa.folder).gTitresThemes[GetParam()];
  léa.VaALaGrille(titre);
  const Theme thème = léa.SéanceEnCours().Thème();
  for (int jeu = 1; jeu <= thème.gNbJeux(); ++jeu) {
    const Sorte sorte = thème.SorteDu(jeu);
    // Relies on the order of Sorte: of the kinds after QcmMult, only Grille is looked at here.
    if (sorte > Sorte::QcmMult && sorte != Sorte::Grille) continue;
    const Bloc& bloc = thème.blocs[jeu];
    // Clears the progress, so that each game is opened from a fresh theme.
    léa.setProgress(u"A");
    léa.VaALaGrille(titre);
    léa.OuvreJeu(jeu);
    for (int i = 0; i < Nombre(bloc.gListeC); ++i) {
      if (bloc.gListeC[i].empty()) continue;
      if (sorte == Sorte::Grille) {
        léa.click(u"A I D E");
      } else {
        léa.doubleClick(u"  " + bloc.gListeA[i]);
      }
      EXPECT_TRUE(léa.sees(bloc.gListeC[i]));
      // The right letter moves the grid on, so that the next "A I D E" shows the next help.
      if (sorte == Sorte::Grille) léa.click(slice(bloc.Mot(), i, 1));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Contenu, ThemeLivre, testing::Range(0, kNbThèmes));

}  // namespace

}  // namespace zivu
