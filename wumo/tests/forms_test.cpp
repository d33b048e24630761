#include <algorithm>
#include <set>

#include "calcul.h"
#include "shell/testing/eleve.h"
#include "wumo/forms/feuille.h"
#include "wumo/rules/globales.h"

namespace wumo {
namespace {

class Wumo : public testing::Test {
 protected:
  /// Starts at the highest level reached, as far as the wall's first stone.
  void Commence(TextView progression) {
    eleve.setProgress(progression);
    eleve.startWork();
    if (progression[0] == u'A') {
      eleve.click(u"Pour  jouer, clique ici. ");
    } else {
      eleve.screenshot("wumo-niveaux");
      eleve.doubleClick(u"      Niveau " + Str(progression[0] - u'A' + 1));
    }
    eleve.click(u"Pour jouer, clique ici.");
  }

  int NombreJaune() const {
    for (const Sight& vu : eleve.sights(Control::Kind::Label)) {
      if (vu.fore == kYellow && vu.back) return Int(Val(vu.text));
    }
    return 0;
  }

  /// The place of an operation that gives the yellow number, or of one that does not.
  Point Ligne(bool juste) const {
    const int nombre = NombreJaune();
    for (const Sight& vu : eleve.sights(Control::Kind::List)) {
      if (!vu.text.empty() && (Calcule(vu.text) == nombre) == juste) return vu.at.centre();
    }
    throw std::runtime_error("no such operation");
  }

  void Répond(bool juste) { eleve.doubleClick(Ligne(juste)); }

  /// The rank of an operation that gives the yellow number, or of one that does not.
  int Rang(bool juste) const {
    const int nombre = NombreJaune();
    const std::vector<Sight> lignes = eleve.sights(Control::Kind::List);
    for (int rang = 0; rang < std::ssize(lignes); ++rang) {
      const Text& texte = lignes[rang].text;
      if (!texte.empty() && (Calcule(texte) == nombre) == juste) return rang;
    }
    throw std::runtime_error("no such operation");
  }

  /// Goes to a row with the arrows.
  void VaALaLigne(int rang) {
    eleve.press(Key::Home);
    for (int i = 0; i < rang; ++i) eleve.press(Key::Down);
  }

  /// Goes to a row with the arrows, then presses Enter that long after, without looking.
  void ChoisitAuClavier(int rang, Duration entrée) {
    VaALaLigne(rang);
    eleve.pressAhead(Key::Enter, entrée);
  }

  /// Whether something is falling from the top of the tower.
  bool Tombe() const {
    const auto& contrôles = eleve.desktop().top()->controls();
    return std::ranges::any_of(contrôles, [](const Control* contrôle) {
      return contrôle->kind() == Control::Kind::PictureBox && contrôle->visible();
    });
  }

  void FranchitEtape() {
    while (NombreJaune() > 0) Répond(true);
  }

  void VaJusquà(int étape) {
    for (int i = 1; i < étape; ++i) {
      FranchitEtape();
      eleve.click(u"Pour jouer, clique ici.");
    }
  }

  /// Climbs one stone, then answers wrongly until something hits.
  void SeFaitAssommer() {
    Répond(true);
    while (!eleve.seesMessage()) {
      Répond(false);
      eleve.waits(1500ms);
    }
    ASSERT_TRUE(eleve.sees(u"Aïe"));
  }

  /// The numbered stones in view, the one to reach among them.
  std::vector<Sight> Pierres() const {
    std::vector<Sight> pierres = eleve.sights(Control::Kind::Label);
    std::erase_if(pierres, [](const Sight& vu) { return !vu.back || vu.text.empty(); });
    return pierres;
  }

  int& Points() { return eleve.state<Globales>().joueur.gPoints; }
  int CodeDeFin() { return static_cast<int>(eleve.state<Globales>().gRaisonFin); }

  Eleve eleve;
};

TEST_F(Wumo, ANewPupilReadsTheRulesTakesTheDiamondAndReachesLevelTwo) {
  eleve.startWork();
  EXPECT_EQ(eleve.results(), Text(u"RESULT£\r\nWUMO\r\nAAA\r\n"));
  eleve.screenshot("wumo-presentation");
  eleve.click(u"Règle du jeu");
  EXPECT_TRUE(eleve.sees(u"SHOSHONOR"));
  eleve.screenshot("wumo-regle");
  eleve.click(u"RETOUR");
  eleve.pressWorkButton();
  eleve.click(u"Pour  jouer, clique ici. ");

  for (int étape = 1; étape <= kNbEtapes; ++étape) {
    eleve.screenshot("wumo-avant-" + std::to_string(étape));
    eleve.click(u"Pour jouer, clique ici.");
    eleve.screenshot("wumo-etape-" + std::to_string(étape));
    FranchitEtape();
  }
  EXPECT_TRUE(eleve.sees(u"avec le diamant.\nTu passes au niveau  2."));
  EXPECT_EQ(eleve.progress(), Text(u"BCh"));  // 50 points, and 3 for each of 63 stones.
  eleve.screenshot("wumo-resultats");

  eleve.write(kEleveActif, {u"Léa", u"CE2", u"1"});
  eleve.click(u"Continuer WUMO");
  EXPECT_EQ(eleve.folder.read(kEleveActif), Text(u"Léa\r\nCE2\r\n0\r\n"));
  eleve.pressWorkButton();
  EXPECT_FALSE(eleve.sees(u"Pour  jouer"));
  eleve.press(Key::Escape);
  EXPECT_EQ(eleve.caption(), Text(u"Wumo - 1 - Accueil"));
  eleve.pressWorkButton();
  eleve.press(Key::Enter);
  eleve.click(u"      Niveau  1");
  eleve.press(Key::Enter);
  eleve.click(u"Pour jouer, clique ici.");
  EXPECT_TRUE(eleve.sees(u"Niveau  1       239 points"));
}

class ChaqueEtape : public Wumo, public testing::WithParamInterface<int> {};

TEST_P(ChaqueEtape, GivingUpSavesThePoints) {
  Commence(u"DAs");
  VaJusquà(GetParam());
  eleve.click(u"ABANDON");
  eleve.waits(60s);
  eleve.click(u"Oui");
  EXPECT_EQ(CodeDeFin(), GetParam());
  EXPECT_TRUE(eleve.sees(u"Tu as joué au niveau  4.\n\nTu as abandonné dans "));
  constexpr std::array kPierresFranchies{0, 10, 22, 32, 42, 52};
  EXPECT_EQ(eleve.progress(),
            (Joueur{4, 50 + 12 * kPierresFranchies[GetParam() - 1]}.Progression()));
}

TEST_P(ChaqueEtape, RunningOutOfPointsEndsTheGameOnceEvenDuringAFall) {
  Commence(u"BAs");
  VaJusquà(GetParam());
  Points() = 8;
  Répond(false);
  Répond(false);
  EXPECT_TRUE(eleve.sees(u"Niveau  2       0 point"));
  EXPECT_TRUE(eleve.sees(u"Tu n'as plus de points."));
  eleve.waits(60s);
  eleve.click(u"OK");
  eleve.waits(60s);
  EXPECT_EQ(CodeDeFin(), 6 + GetParam());
  EXPECT_TRUE(eleve.sees(u"Tu as épuisé tous tes points."));
  EXPECT_EQ(eleve.progress(), Text(u"BAA"));
  eleve.click(u"Continuer WUMO");
  eleve.pressWorkButton();
  EXPECT_EQ(Points(), 50);
}

TEST_P(ChaqueEtape, AfterAHitThePupilStartsTheStageAgainOrStops) {
  // From the welcome form to the results, message box included, each screen is also seen on large
  // screens; every stage has the same form.
  eleve.checksLargeScreens = GetParam() == 1;
  Commence(u"CKA");
  VaJusquà(GetParam());
  const Text étape = eleve.caption();
  SeFaitAssommer();
  const int restants = Points();
  eleve.click(u"Oui");
  eleve.click(u"Pour jouer, clique ici.");
  EXPECT_EQ(eleve.caption(), étape);
  EXPECT_TRUE(eleve.sees(Str(restants) + u" points"));
  EXPECT_EQ(eleve.progress(), Text(u"CKA"));

  SeFaitAssommer();
  eleve.screenshot("wumo-aie-" + std::to_string(GetParam()));
  eleve.click(u"Non");
  eleve.screenshot("wumo-assomme-" + std::to_string(GetParam()));
  EXPECT_EQ(CodeDeFin(), GetParam() == 1 ? 13 : 14 + GetParam());
  const TextView où = GetParam() == 1 ? u"muraille." : Etape::Numéro(GetParam()).lieu;
  EXPECT_TRUE(eleve.sees(u"Tu as été assommé(e)"));
  EXPECT_TRUE(eleve.sees(où));
  EXPECT_FALSE(eleve.sees(u"abandonné"));
  EXPECT_EQ(eleve.progress(), (Joueur{3, Points()}.Progression()));
}

TEST_P(ChaqueEtape, TheSceneFitsTheScreenAndEveryStoneStaysOnIt) {
  const Picture scène = Picture::load(eleve.folder, Etape::Numéro(GetParam()).image);
  EXPECT_EQ(scène.size(), (Size{kPlaceDuDécor.width, kPlaceDuDécor.height}));
  EXPECT_TRUE((Rect{0, 0, kDesignScreen.width, kDesignScreen.height}.contains(kPlaceDuDécor)));

  // Each stone in turn is the one to reach, and grows.
  constexpr int kMarge = 45;
  Commence(u"AAs");
  VaJusquà(GetParam());
  int vues = 0;
  while (NombreJaune() > 0) {
    for (const Sight& pierre : Pierres()) {
      EXPECT_TRUE(kPlaceDuDécor.inset(kMarge, kMarge).contains(pierre.at))
          << toUtf8(pierre.text) << " at " << pierre.at.left << ", " << pierre.at.top;
      ++vues;
    }
    Répond(true);
  }
  EXPECT_GE(vues, 10);
}

INSTANTIATE_TEST_SUITE_P(Wumo, ChaqueEtape, testing::Range(1, kNbEtapes + 1));

// Children press Enter twice: the second press must not start the next room unread.
TEST_F(Wumo, AnEnterTypedAheadOfTheKitchensLeavesTheirIntroductionInView) {
  Commence(u"AAs");
  for (int pierre = 1; pierre < 10; ++pierre) Répond(true);
  eleve.click(Ligne(true));
  eleve.press(Key::Enter);
  for (const Duration écart : {50ms, 150ms}) eleve.pressAhead(Key::Enter, écart);
  EXPECT_EQ(eleve.caption(), Text(u"Wumo - 4 - Les cuisines"));
  EXPECT_TRUE(eleve.sees(u"Bravo, te voilà dans le château !"));
  const int points = Points();
  eleve.waits(30s);
  EXPECT_EQ(Points(), points);
  eleve.press(Key::Enter);
  EXPECT_GT(NombreJaune(), 0);
  eleve.waits(10s);
  EXPECT_LT(Points(), points);
}

// The work button shows its icon for 0.6 s before the presentation comes: a Return pressed 650 ms
// after the first was typed before it could be read, one pressed 450 ms after it came plays.
TEST_F(Wumo, AReturnTypedAheadOfThePresentationLeavesItInView) {
  eleve.start();
  eleve.press(Key::Enter);
  eleve.pressAhead(Key::Enter, 650ms);
  EXPECT_EQ(eleve.caption(), Text(u"Wumo- 2 - Présentation"));
  EXPECT_TRUE(eleve.sees(u"Pour  jouer, clique ici. "));
  eleve.pressAhead(Key::Enter, 400ms);
  EXPECT_EQ(eleve.caption(), Text(u"Wumo - 3 - Ascension de la tour"));
}

// A quick pupil goes to the operation with the arrows as soon as its stone shows, and presses Enter
// 150 ms after it came: every stone of the wall is climbed.
TEST_F(Wumo, AQuickPupilClimbsTheWallWithTheKeyboard) {
  Commence(u"AAs");
  for (int pierre = 1; pierre <= 10; ++pierre) {
    SCOPED_TRACE("stone " + std::to_string(pierre));
    eleve.waits(50ms);
    ChoisitAuClavier(Rang(true), 100ms);
    EXPECT_EQ(Points(), 50 + 3 * pierre);
  }
  EXPECT_EQ(eleve.caption(), Text(u"Wumo - 4 - Les cuisines"));
}

// What falls, after a wrong choice or when the time runs out, runs on its own: it is no new
// question, and the Enter that the pupil presses as it vanishes chooses the row picked while it
// fell.
TEST_F(Wumo, AFallingStoneTakesNoKeyFromThePupil) {
  struct Cas {
    bool tropTard;    ///< The time runs out, rather than a wrong choice.
    Duration entrée;  ///< When Enter comes after the stone has gone.
  };
  for (const Cas cas : {Cas{false, 50ms}, Cas{false, 150ms}, Cas{false, 350ms}, Cas{true, 50ms},
                        Cas{true, 150ms}}) {
    SCOPED_TRACE(std::to_string(cas.tropTard) + ", " + std::to_string(cas.entrée.count()) + " ms");
    Commence(u"AAs");
    const int premier = NombreJaune();
    if (cas.tropTard) {
      eleve.waits(9200ms);
    } else {
      eleve.waits(50ms);
      ChoisitAuClavier(Rang(false), 100ms);
    }
    ASSERT_EQ(Points(), 47);
    ASSERT_TRUE(Tombe());
    eleve.waits(100ms);
    VaALaLigne(Rang(true));
    // It moves every 50 ms from when it set off, and is seen gone as it goes.
    for (int pas = 0; Tombe() && pas < 100; ++pas) eleve.waits(50ms);
    ASSERT_FALSE(Tombe());
    eleve.pressAhead(Key::Enter, cas.entrée);
    EXPECT_EQ(Points(), 50);
    EXPECT_NE(NombreJaune(), premier);
  }
}

TEST_F(Wumo, AltF4TakesThePresentationsReturnAndAsksBeforeGivingUpTheClimb) {
  eleve.startWork();
  eleve.pressAltF4();
  EXPECT_EQ(eleve.caption(), Text(u"Wumo - 1 - Accueil"));
  eleve.pressWorkButton();
  eleve.click(u"Pour  jouer, clique ici. ");
  for (const bool commencée : {false, true}) {
    if (commencée) eleve.click(u"Pour jouer, clique ici.");
    eleve.pressAltF4();
    EXPECT_EQ(eleve.caption(), Text(u"CONFIRMATION"));
    eleve.pressAltF4();
    eleve.click(u"Non");
    EXPECT_EQ(eleve.caption(), Text(u"Wumo - 3 - Ascension de la tour"));
  }
  eleve.pressAltF4();
  eleve.click(u"Oui");
  EXPECT_EQ(CodeDeFin(), 1);
  EXPECT_TRUE(eleve.sees(u"Tu as abandonné"));
}

TEST_F(Wumo, TheRulesExampleSetsItsResultsInOneColumn) {
  eleve.startWork();
  eleve.click(u"Règle du jeu");
  std::set<int> colonnes;
  for (const TextView opération : {u"3 + 5", u"6 x 8", u"9 - 2", u"25 : 5"}) {
    const Sight vu = eleve.find(opération);
    for (const Text& ligne : splitLines(vu.text)) {
      const size_t début = ligne.find_last_of(u' ') + 1;
      if (trimmed(ligne.substr(0, début)) != opération) continue;
      colonnes.insert(vu.at.left + textWidth(ligne.substr(0, début), vu.control->font()));
    }
  }
  ASSERT_FALSE(colonnes.empty());
  EXPECT_EQ(colonnes.size(), 1U);
}

TEST_F(Wumo, TimeRunsOutAndStartsAgainAfterTheFall) {
  Commence(u"AAs");
  const int nombre = NombreJaune();
  eleve.waits(9199ms);
  EXPECT_EQ(Points(), 50);
  eleve.waits(1ms);
  EXPECT_EQ(Points(), 47);
  eleve.waits(500ms);
  eleve.screenshot("wumo-chute");
  eleve.waits(9700ms);
  EXPECT_EQ(Points(), 47);
  eleve.waits(300ms);
  EXPECT_EQ(Points(), 44);
  EXPECT_EQ(NombreJaune(), nombre);
}

TEST_F(Wumo, TheListStaysLiveDuringAFallAndAUsedRowCostsNothing) {
  Commence(u"AAs");
  Répond(false);
  eleve.waits(200ms);
  const Point juste = Ligne(true);
  eleve.doubleClick(juste);
  eleve.doubleClick(juste);
  eleve.type(u"1\r");
  EXPECT_EQ(Points(), 50);
}

TEST_F(Wumo, AMissingPictureIsReportedAndChangesNothing) {
  eleve.folder.remove(u"tourw.bmp");
  eleve.setProgress(u"BBX");
  eleve.startWork();
  EXPECT_TRUE(eleve.sees(u"tourw.bmp"));
  eleve.click(u"OK");
  EXPECT_EQ(eleve.caption(), Text(u"Wumo - 1 - Accueil"));
  EXPECT_EQ(eleve.progress(), Text(u"BBX"));
}

}  // namespace
}  // namespace wumo
