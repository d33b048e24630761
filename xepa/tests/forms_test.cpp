/*
 * Plays the program from the pupil's side: `Eleve` clicks, types and reads the screen, and the
 * tests compare what shows, the progress line and the count of beeps. `Travail` works on a small
 * folder that it writes itself, so exact scores and rows can be foretold. `ShippedText` plays each
 * of the forty shipped titles, taking the right answers from the loaded `Texte`. Both end a
 * rebuilding with `VaincLeVirus`, which learns the lines from the screen.
 */
#include <algorithm>

#include "shell/testing/eleve.h"
#include "xepa/rules/globales.h"
#include "xepa/rules/texte.h"
#include "xepa/rules/titres.h"

namespace xepa {
namespace {

using Kind = Control::Kind;

/// A progress line whose letters are "A" but for the first ones.
Text Ligne(TextView début) {
  // Ligne(u"AC") is A, C and 38 more A, forty letters in all.
  return padded(début, kNbTextes, u'A');
}

/// What the labels of the text show, from the top.
std::vector<Text> Rangées(const Eleve& eleve) {
  // The mono face is what tells the rows of the text from the other labels on the form.
  std::vector<Text> rangées;
  for (const Sight& vue : eleve.sights(Kind::Label)) {
    if (vue.control->font().face == Face::Mono) rangées.push_back(vue.text);
  }
  return rangées;
}

// Rows count from 0, and a row that the list does not show makes at() throw.
void ChoisitRang(Eleve& eleve, int rang) {
  eleve.doubleClick(eleve.sights(Kind::List).at(rang).at.centre());
}

/// From the end of the rebuilding to the end-of-work frame.
void VaincLeVirus(Eleve& eleve, const std::string& photo) {
  // The lines must be read before the click that goes on to the alert, while the text is still
  // whole. Title rows and blank rows are dropped, so that a line's position in `lignes` is also
  // its row in the virus list; the size check below guards this.
  std::vector<Text> lignes = Rangées(eleve);
  lignes.erase(lignes.begin(), lignes.begin() + kLignesDeTitre);
  std::erase_if(lignes, [](const Text& ligne) { return trimmed(ligne).empty(); });
  eleve.screenshot(photo + "-trouve");
  eleve.click(u"Tu as trouvé.");
  eleve.screenshot(photo + "-alerte");
  eleve.click(u"A L E R T E");
  ASSERT_EQ(eleve.sights(Kind::List).size(), lignes.size());

  for (size_t reste = lignes.size(); reste > 0; --reste) {
    if (reste == 3) eleve.screenshot(photo + "-virus");
    // The label that holds "\r" shows the line to place, after one leading character. That line
    // must occur once in `lignes`, or find() could give the row of its twin.
    const Text tirée = slice(eleve.find(u"\r").text, 1);
    ASSERT_EQ(std::ranges::count(lignes, tirée), 1);
    ChoisitRang(eleve, std::ranges::find(lignes, tirée) - lignes.begin());
  }
  for (const Text& ligne : lignes) EXPECT_TRUE(eleve.sees(ligne));
  eleve.click(u"BRAVO ! ");
  eleve.screenshot(photo + "-bravo");
}

/// Every title is the same double-spaced text, with a split piece and two endings.
class Travail : public testing::Test {
 protected:
  // Str puts a space before the number, hence the title "Conte 1." that the tests click.
  Travail() {
    std::vector<Text> titres;
    for (int i = 0; i < kNbTextes; ++i) titres.push_back(u"Conte" + Str(i) + u".,CONTE");
    eleve.write(u"titres.xpq", titres);
    // The fourth line, 2, is the error limit, which the teacher's test changes.
    eleve.write(u"systeme.xpq", {u"\"a, b\"", u"\" 2\"", u"", u"2", u"x", u"y", u"01/09/2026"});
    // The heading ends with the number of elements, 8. Endings name their first element, counted
    // from 1, and their length: "Il dort." is element 6 alone, "Il part." is elements 7 and 8.
    // "Loup gris" splits after 4 letters at column 77, so "Loup" fills columns 77 to 80 behind the
    // 76 dots and " gris" opens the next printed row.
    eleve.write(u"textes.xpq",
                {u"CONTE,CONTE.XPQ,Conte,1,Un   loup    passe.,0,1,8", u"1,Le loup,1,0,1,1",
                 u"1,-------,1,0,1,2", u"1," + repeated(u'.', 76) + u",1,0,1,3",
                 u"3,Les loup,Tous loups,Loup gris,3,4,77,3,Un seul.,Pas tous.,",
                 u"92,0,Il dort.,6,1,Il part.,7,2", u"2,ronfle,ronflent,1,0,7,5,,Singulier.",
                 u"1,s'en va,1,0,7,5", u"1,très loin.,1,0,1,7"});
  }

  void Ouvre() {
    eleve.click(u"Conte 1.");
    eleve.click(u"OK");
  }

  Eleve eleve;
};

TEST_F(Travail, TooManyErrorsBringTheWholeTextThenARealRebuilding) {
  // From the welcome form through a text, its message box and the virus to the results.
  eleve.checksLargeScreens = true;
  eleve.startWork();
  EXPECT_EQ(eleve.machine.beeps, 1);
  EXPECT_EQ(eleve.progress(), Ligne(u""));
  Ouvre();
  EXPECT_TRUE(eleve.sees(u"retrouver.\n\nUn loup passe."));
  EXPECT_EQ(eleve.progress(), Ligne(u"AB"));
  eleve.click(u"OK");

  eleve.press(Key::Enter);
  // Row 0 is not a proposal. It beeps, as does Enter just before, but neither counts as an answer:
  // the score below is 1 out of 2 after one wrong and one right choice.
  ChoisitRang(eleve, 0);
  EXPECT_EQ(eleve.machine.beeps, 3);
  eleve.doubleClick(u"Tous loups");
  EXPECT_TRUE(eleve.sees(u"\r Pas tous."));
  eleve.doubleClick(u"Loup gris");
  EXPECT_TRUE(eleve.sees(u" SCORE : 1/ 2"));
  eleve.doubleClick(u"Il dort.");
  // The second error reaches the limit of 2, which brings the offer of the whole text.
  eleve.doubleClick(u"ronflent");
  eleve.screenshot("xepa-trop-d-erreurs");
  eleve.click(u"Rour voir le texte entier");
  eleve.screenshot("xepa-entier");
  // The whole text follows the last ending, "Il part.", so the word of the other ending is absent.
  EXPECT_FALSE(eleve.sees(u"ronfle"));
  EXPECT_EQ(eleve.find(u" gris").at.top, eleve.find(u"s'en va").at.top);
  EXPECT_NEAR(eleve.find(u"Loup").at.right(), kDesignScreen.width, 10);

  eleve.click(u"Pour continuer, clique ici.");
  EXPECT_FALSE(eleve.sees(u"...Loup"));
  eleve.doubleClick(u"Les loup");
  EXPECT_EQ(eleve.find(u"Un seul.").fore, kYellow);
  eleve.doubleClick(u"Loup gris");
  eleve.doubleClick(u"Il dort.");
  eleve.doubleClick(u"ronfle");
  // The score runs on through the restart: 1/3 before the whole text, then one wrong and two right
  // answers make 3/6.
  EXPECT_TRUE(eleve.sees(u" SCORE : 3/ 6"));
  EXPECT_EQ(Rangées(eleve)[2], repeated(u'.', 76) + u"Loup");
  // Double spacing leaves index 3 between the two halves of the split piece.
  EXPECT_EQ(Rangées(eleve)[4], padded(u" gris ronfle", 80));
  EXPECT_FALSE(eleve.sees(u"très loin."));
  EXPECT_EQ(eleve.progress(), Ligne(u"AC"));

  VaincLeVirus(eleve, "xepa");
  EXPECT_EQ(eleve.machine.beeps, 4);
  ChoisitRang(eleve, 0);
  EXPECT_EQ(eleve.machine.beeps, 5);
  eleve.click(u"Un autre texte");
  eleve.pressWorkButton();
  EXPECT_TRUE(eleve.sees(u"REUSSI==>   Conte 1."));
}

TEST_F(Travail, ASuccessIsLostByStartingAgainButNotByADamagedText) {
  eleve.setProgress(u"?C");
  eleve.startWork();
  const Text textes = eleve.folder.read(u"textes.xpq");
  // Cut after 200 characters, the file no longer holds all the elements that its heading
  // announces. The text is refused before the progress line is touched, so the C stays.
  eleve.folder.write(u"textes.xpq", slice(textes, 0, 200));
  Ouvre();
  EXPECT_EQ(eleve.caption(), u"ERREUR DE FICHIER");
  EXPECT_EQ(eleve.progress(), u"?C");
  eleve.click(u"OK");

  eleve.folder.write(u"textes.xpq", textes);
  eleve.click(u"OK");
  eleve.click(u"Annuler");
  // Once the text opens, its C becomes B even though the pupil cancels. The unknown letter of text
  // 0 is kept as it stands, and the list shows that text as not done.
  EXPECT_EQ(eleve.progress(), Ligne(u"?B"));
  eleve.pressWorkButton();
  EXPECT_TRUE(eleve.sees(u"Pas fait :  Conte 0."));
  EXPECT_TRUE(eleve.sees(u"Inachevé--> Conte 1."));
}

TEST_F(Travail, AnyTitleCanBeReachedWithTheKeyboard) {
  eleve.startWork();
  for (const Key touche : {Key::Down, Key::Up, Key::Down, Key::Right, Key::Right, Key::Down}) {
    eleve.press(touche);
  }
  eleve.press(Key::Enter);
  // The 22 letters before B put the cursor on title 22, counted from 0: two net steps down, and
  // ten titles for each press of Right.
  EXPECT_EQ(eleve.progress(), Ligne(repeated(u'A', 22) + u"B"));
}

TEST_F(Travail, TheTeacherSetsTheErrorLimit) {
  const auto ouvreLeRéglage = [&] {
    eleve.chooseMenu(u"&Informations...", u"&Changer le nombre maximum d'erreurs");
    eleve.type(u"maitre\r");
  };
  const Text avant = eleve.folder.read(u"systeme.xpq");
  eleve.start();
  ouvreLeRéglage();
  // An empty entry and 32768, one more than a signed 16-bit integer holds, both leave the form
  // open and the limit at 2.
  eleve.type(u"\r32768\r");
  EXPECT_EQ(eleve.machine.beeps, 2);
  EXPECT_TRUE(eleve.sees(u" 2 erreurs sont permises. Ecrivez le nouveau nombre. (ESC=retour)"));
  eleve.screenshot("xepa-limite");
  eleve.press(Key::Escape);
  EXPECT_EQ(eleve.folder.read(u"systeme.xpq"), avant);

  ouvreLeRéglage();
  // Of these characters the digits alone are kept: the file receives "001", zeros included, while
  // the limit in memory is the number 1.
  eleve.type(u"-0a 01\r");
  EXPECT_EQ(eleve.folder.read(u"systeme.xpq"), replaced(avant, u"\n2\r", u"\n001\r"));
  EXPECT_EQ(eleve.state<Globales>().gMaxErreurs, 1);
  EXPECT_TRUE(eleve.sees(u"Clique ici pour travailler."));
  // Starting again makes the program read the limit back from the file.
  eleve.start();
  ouvreLeRéglage();
  EXPECT_TRUE(eleve.sees(u" 1 erreur est permise."));
}

TEST(Accueil, TheInformationMenuHidesTheWorkButtonUntilItIsLeft) {
  constexpr TextView kBouton = u"Léa. Clique ici pour travailler.";
  Eleve eleve;
  eleve.start();
  eleve.openMenu(u"&Informations...");
  EXPECT_FALSE(eleve.sees(kBouton));
  eleve.press(Key::Down);
  eleve.press(Key::Enter);
  EXPECT_TRUE(eleve.sees(u"BUTS :"));
  eleve.click(u"RETOUR");
  EXPECT_TRUE(eleve.sees(kBouton));

  eleve.openMenu(u"&Informations...");
  eleve.press(Key::Escape);
  EXPECT_TRUE(eleve.sees(kBouton));

  eleve.openMenu(u"&Informations...");
  // Up from the freshly opened menu reaches the entry that asks for the code, where Down reached
  // the aims.
  eleve.press(Key::Up);
  eleve.press(Key::Enter);
  EXPECT_TRUE(eleve.sees(u"Ecrivez votre Code secret"));
  EXPECT_FALSE(eleve.sees(kBouton));
  eleve.press(Key::Escape);
  EXPECT_TRUE(eleve.sees(kBouton));
}

class ShippedText : public testing::TestWithParam<int> {
 protected:
  /// Tries every wrong proposal, then the right one.
  void Répond(const Element& question) {
    for (int choix = 0; choix < std::ssize(question.gChoix); ++choix) {
      if (choix == question.gBonChoix) continue;
      // Row 0 of the list is not a proposal, so proposal 0 is on row 1.
      ChoisitRang(eleve, choix + 1);
      EXPECT_TRUE(eleve.sees(u"\r " + question.gAidesChoix[choix]));
    }
    // Comparing addresses picks out the last four elements. This needs `question` to be a
    // reference into `texte.éléments`, not a copy.
    if (&question >= &texte.éléments.back() - 3) eleve.screenshot(photo + "-aide");
    ChoisitRang(eleve, question.gBonChoix + 1);
  }

  /// Passes through the whole-text view, and gives the rows that it printed.
  std::vector<Text> LitLeTexteEntier() {
    const Element& question = *std::ranges::find_if(texte.éléments, &Element::OffreUnChoix);
    // One wrong answer is enough, as the test sets the limit to 1. If proposal 0 is the right one,
    // proposal 1 on row 2 is taken instead.
    ChoisitRang(eleve, question.gBonChoix == 0 ? 2 : 1);
    eleve.click(u"Rour voir le texte entier");
    eleve.screenshot(photo + "-entier");
    eleve.click(u"Pour continuer, clique ici.");
    // The expected screen is a grid of spaces over which each fragment is written at its place,
    // counted from 0.
    std::vector<Text> rangées(kRangées, repeated(u' ', kColonnes));
    for (const auto& [place, morceau] : texte.Entier()) {
      rangées.at(place.y).replace(place.x, morceau.size(), morceau);
    }
    return rangées;
  }

  void Reconstitue(int numéroDeFin) {
    // `rang` has already moved past the element when its endings are looked at. Choosing one
    // replaces both the position and the last element, so the pieces of the other ending are
    // jumped over.
    for (int rang = 0, dernier = texte.NbElements() - 1; rang <= dernier;) {
      const Element& élément = texte.éléments[rang++];
      if (élément.OffreUnChoix()) Répond(élément);
      if (élément.fins.empty()) continue;
      const Fin& fin = élément.fins.at(numéroDeFin);
      eleve.screenshot(photo + "-fins");
      eleve.doubleClick(fin.offre);
      rang = fin.gDebutFin;
      dernier = fin.DernierElement();
    }
  }

  // The order of these members matters: `texte` is loaded with the key found in `titre`.
  const Titre titre = LitTitres(ShippedData()).at(GetParam());
  const Texte texte = ChargeTexte(ShippedData(), titre.clé);
  const std::string photo = "xepa-" + std::to_string(GetParam());
  Eleve eleve;
};

TEST_P(ShippedText, IsPlayedWithEveryHelpAndEachEnding) {
  // A title that ends with an asterisk has two endings to play.
  const int nbFins = titre.titre.ends_with(u'*') ? 2 : 1;
  for (int fin = 0; fin < nbFins; ++fin) {
    eleve.startWork(fin);
    eleve.state<Globales>().gMaxErreurs = 1;
    ChoisitRang(eleve, GetParam());
    eleve.screenshot(photo + "-titres");
    eleve.click(u"OK");
    eleve.screenshot(photo + "-preface");
    eleve.click(u"OK");
    const std::vector<Text> entier = LitLeTexteEntier();
    Reconstitue(fin);

    std::vector<Text> reconstitué = Rangées(eleve);
    for (Text& rangée : reconstitué) rangée = padded(rangée, kColonnes);
    // The whole text shows the last ending, so with two endings the first round must differ from
    // it and the second must match.
    EXPECT_EQ(reconstitué == entier, fin == nbFins - 1);
    EXPECT_EQ(eleve.progress(), Ligne(repeated(u'A', GetParam()) + u"C"));
    VaincLeVirus(eleve, photo);
  }
}

INSTANTIATE_TEST_SUITE_P(Every, ShippedText, testing::Range(0, kNbTextes));

}  // namespace
}  // namespace xepa
