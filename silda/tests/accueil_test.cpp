/*
 * Tests that the work button of the welcome form is hidden while the information menu is open and
 * comes back afterwards. The first test leaves the menu by choosing in it. SortieDuMenu runs its
 * two tests once for each way of leaving without a choice, so a new way needs only a new Sortie in
 * the list at the end.
 */
#include <functional>

#include "eleve_silda.h"

namespace silda {
namespace {

constexpr TextView kBouton = u"Léa. Clique ici pour travailler.";
constexpr TextView kMenu = u"&Informations...";

class Accueil : public testing::Test {
 protected:
  Accueil() { eleve.start(); }

  EleveSilda eleve;
};

/// A way to close the menu without choosing in it.
struct Sortie {
  const char* nom;
  std::function<void(Eleve&)> quitte;
};

// Without this, googletest prints the parameter of a failed test as raw bytes.
void PrintTo(const Sortie& sortie, std::ostream* os) {
  *os << sortie.nom;
}

// Accueil already is a Test, so the parameter comes from WithParamInterface; TestWithParam would
// bring in a second Test.
class SortieDuMenu : public Accueil, public testing::WithParamInterface<Sortie> {};

TEST_F(Accueil, TheInformationMenuHidesTheWorkButtonAndRetourShowsIt) {
  eleve.openMenu(kMenu);
  EXPECT_FALSE(eleve.sees(kBouton));
  eleve.screenshot("silda-menu-infos");
  eleve.press(Key::Down);
  eleve.press(Key::Enter);
  EXPECT_TRUE(eleve.sees(u"CREATION  D'EXERCICES"));
  eleve.click(u"RETOUR");
  EXPECT_TRUE(eleve.sees(kBouton));

  eleve.chooseMenu(kMenu, u"&Travail des élèves");
  eleve.click(u"RETOUR");
  eleve.pressWorkButton();
  EXPECT_TRUE(eleve.sees(u"Clique 2 fois sur l'exercice que tu veux faire."));
}

TEST_P(SortieDuMenu, TheWorkButtonComesBackWhenTheMenuIsLeftWithoutAChoice) {
  eleve.openMenu(kMenu);
  ASSERT_FALSE(eleve.sees(kBouton));
  GetParam().quitte(eleve);
  EXPECT_TRUE(eleve.sees(kBouton));
  eleve.screenshot(std::string("silda-menu-quitte-") + GetParam().nom);
  eleve.pressWorkButton();
  EXPECT_TRUE(eleve.sees(u"Clique 2 fois sur l'exercice que tu veux faire."));
}

TEST_P(SortieDuMenu, AFrameInPlaceOfTheWorkButtonStaysWhenTheMenuIsLeft) {
  eleve.chooseMenu(u"&Quitter SILDA", u"Retour au début");
  eleve.openMenu(kMenu);
  GetParam().quitte(eleve);
  // The confirmation frame took the button's place, so closing the menu must bring back the frame
  // alone.
  EXPECT_TRUE(eleve.sees(u"CONFIRMATION - Retour au début"));
  EXPECT_FALSE(eleve.sees(kBouton));
  eleve.click(u"NON");
  EXPECT_TRUE(eleve.sees(kBouton));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SortieDuMenu,
    testing::Values(Sortie{"Escape", [](Eleve& eleve) { eleve.press(Key::Escape); }},
                    Sortie{"ClickElsewhere",
                           [](Eleve& eleve) {
                             eleve.click(Point{1200, 6000});
                           }},
                    Sortie{"NextMenu", [](Eleve& eleve) { eleve.press(Key::Right); }}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace silda
