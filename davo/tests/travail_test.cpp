/*
 * Plays whole sessions through a simulated pupil who clicks, types and reads the screen, then
 * checks messages, captions and the saved progress line. The fixture first puts kRuban in
 * ENONCE0.DVQ, and a test that needs other files or another progress line sets them before
 * eleve.start(). The step helpers then lead from the work button through the data and the steps to
 * the calculations, and each relies on the screen that the one before it left. Two later tests
 * look at layout instead: where a message may break its lines, and how far the headings of a
 * conversion table stand from the borders.
 */
#include <algorithm>

#include "davo/forms/dessins.h"
#include "davo/rules/globales.h"
#include "ruban.h"

namespace davo {
namespace {

/// In the shipped "tabconv.dvq".
constexpr int kTableaux = 7;

class Travail : public testing::Test {
 protected:
  // Runs before the test body and so before eleve.start(), which leaves a test free to write
  // another statement over this one.
  Travail() { eleve.write(u"ENONCE0.DVQ", kRuban); }

  // Needs the welcome form on screen; the click on OK answers the message that announces the
  // problem.
  void Commence() {
    eleve.pressWorkButton();
    eleve.click(u"OK");
  }
  void TrouveLesDonnées() {
    Choisit(eleve, {u"La longueur du ruban", u"Le nombre de morceaux"}, u"Données OK");
  }
  // The steps button is pressed once more after Choisit: the finished steps stay on view until
  // that click opens the calculations.
  void VaAuxCalculs() {
    TrouveLesDonnées();
    Choisit(eleve, {u"Le ruban en cm", u"Un morceau en cm"}, u"Etapes OK");
    eleve.click(u"Etapes OK");
  }
  // Each error takes two Enters, one that sends an empty calculation and one that closes the
  // message about it, so 3 errors begin with six. The right answers follow, and the very last
  // Enter closes the message that ends the calculations.
  void Résout(int erreurs) {
    Commence();
    VaAuxCalculs();
    eleve.type(repeated(u'\r', 2 * erreurs) + u"150\r150:3\r\r");
  }
  // A missing text is reported but does not stop the test, and OK is clicked all the same.
  void Répond(TextView texte) {
    EXPECT_TRUE(eleve.sees(texte));
    eleve.click(u"OK");
  }
  // A reference into the running program's state, so that an assignment takes effect at once, as a
  // teacher's change would.
  Reglages& réglages() { return eleve.state<Globales>().réglages; }

  Eleve eleve;
};

// The three stages cost 3, 2 and 3 coups, which gives the 8 on the results screen. The data cost
// one more than needed because of the early confirmation, and the calculations one more because of
// the wrong conversion. This test takes the solution that divides in metres first; the helpers
// take the one that converts the ribbon first.
TEST_F(Travail, AProblemWithTwoSolutionsAndAConversionIsPlayedToItsGrade) {
  eleve.checksLargeScreens = true;
  eleve.startWork();
  Répond(u"Tu vas travailler sur le problème ADDI1. Bon courage!");
  eleve.press(Key::Down);
  eleve.press(Key::Enter);
  EXPECT_TRUE(eleve.sees(u" OUI"));
  eleve.press(Key::Tab);
  eleve.press(Key::Enter);
  Répond(u"Il manque une donnée.");
  eleve.click(u"Le nombre de morceaux");
  eleve.press(Key::Enter);
  eleve.click(u"Données OK");
  Répond(u"D'accord. Tu as trouvé en  3 coups.Mais tu aurais dû trouver en  2 coups.");

  EXPECT_TRUE(eleve.sees(u"On coupe 1,5 m de ruban en 3 morceaux."));
  // Three lines are double-clicked but only two count as steps: the second one gets the dark red
  // remark and leaves the total at 2.
  eleve.doubleClick(u"Un morceau en m");
  eleve.doubleClick(u"Chaque fil");
  EXPECT_EQ(eleve.find(u"ton problème serait trop long.").back, kDarkRed);
  eleve.doubleClick(u"Un morceau en cm");
  EXPECT_TRUE(eleve.sees(u" Etape No  2"));
  eleve.click(u"Etapes OK");
  Répond(u"en  2 coups.                 P A R F A I T ");
  eleve.doubleClick(u"Etape  1  > Un morceau en m");
  EXPECT_TRUE(eleve.sees(u"Revoici les étapes"));
  eleve.click(u"Etapes OK");

  eleve.click(u"Aide pour l'opération");
  EXPECT_TRUE(eleve.sees(u"Tu dois faire une division."));
  // The stray X does not spoil the division: 1,5 : 3 gives 0.5.
  eleve.type(u"1,5 X: 3\r");
  EXPECT_TRUE(eleve.sees(u"Un morceau en m = 0.5  m"));
  eleve.click(u"Voir le tableau");
  EXPECT_TRUE(eleve.sees(u"dam²"));
  eleve.screenshot("davo-tableau");
  // The wrong 5 stays in the box after the message, so the 0 typed next completes it to 50, the
  // number of centimetres in 0.5 m.
  eleve.type(u"5\r");
  EXPECT_FALSE(eleve.sees(u"dam²"));
  Répond(u"Erreur de conversion. Utilise  le tableau des unités.");
  eleve.type(u"0\r");
  EXPECT_EQ(eleve.caption(), Text(u"CALCULS TERMINES . Réponse :  50 cm"));
  Répond(u"Tu as trouvé en  3 coups. Mais tu aurais pu trouver en  2.");

  EXPECT_TRUE(eleve.sees(u"Nombre de coups joués       :  8"));
  EXPECT_TRUE(eleve.sees(u"Mais tu pourras faire l'exercice suivant."));
  EXPECT_TRUE(eleve.sees(u"MODE AUTOMATIQUE : ADDI2"));
  eleve.screenshot("davo-resultats");
  // This problem gives one name for both outcomes: the grade alone decides.
  EXPECT_EQ(eleve.progress(), Text(u"BAAAAAAAAAAA"));
  eleve.click(u"Continuer DAVO");
  EXPECT_EQ(eleve.caption(), Text(u"DAVO - 1 - Accueil"));
}

// Three helps are opened on the way, and the faultless result at the end shows that none of them
// counted as a coup.
TEST_F(Travail, HelpsAreFreeAndAFigureLocksTheStage) {
  eleve.start();
  Commence();
  eleve.click(u"Aide pour les mots");
  EXPECT_TRUE(eleve.sees(u"   ruban : bande de tissu."));
  eleve.click(u"Aide pour le problème");
  eleve.screenshot("davo-toutes-les-formes");
  EXPECT_TRUE(eleve.sees(u"========"));
  EXPECT_FALSE(eleve.sees(u"La couleur"));
  EXPECT_FALSE(eleve.find(u"Abandon").enabled);
  eleve.click(u"Retour");
  TrouveLesDonnées();

  eleve.click(u"Aide pour le problème");
  EXPECT_TRUE(eleve.sees(u"Un conseil"));
  eleve.click(u"Retour");
  EXPECT_FALSE(eleve.find(u"Explications des mots").enabled);
  Choisit(eleve, {u"Le ruban en cm", u"Un morceau en cm"}, u"Etapes OK");
  eleve.click(u"Etapes OK");
  eleve.type(u"150\r150/3\r\r");
  EXPECT_TRUE(eleve.sees(u"Tu as fait un sans faute."));
}

// Three errors keep the pupil on the same problem, whereas two still let the pupil in the next
// test move on. Answering Non to the abandon question must leave the work open, since Abandon is
// pressed again straight after.
TEST_F(Travail, NeitherAFailureNorAnAbandonMovesThePupilOn) {
  eleve.start();
  Résout(3);
  EXPECT_TRUE(eleve.sees(u"Je suis sûr que tu vas trouver juste"));
  eleve.click(u"Continuer DAVO");
  Commence();
  VaAuxCalculs();
  eleve.click(u"Abandon");
  eleve.click(u"Non");
  eleve.click(u"Abandon");
  eleve.click(u"Oui");
  EXPECT_EQ(eleve.caption(), Text(u"DAVO - 1 - Accueil"));
  EXPECT_EQ(eleve.progress(), Text(u"AAAAAAAAAAAA"));
}

TEST_F(Travail, AFinishedModuleWaitsForTheTeachersReset) {
  // The eighth problem goes with the letter H, the eighth from A, just as ADDI1 goes with A.
  // Solving it moves the letter on to I, past the last problem of the module.
  eleve.folder.write(u"ENONCE3.DVQ", replaced(EnLignes(kRuban), u"ADDI1", u"SOUS8"));
  eleve.setProgress(u"CAHAAAAAAABA");
  eleve.start();
  réglages().gModeTravail = ModeTravail::ParModule;
  // The chosen module counts from 1 but the titles count from 0, so module 2 has its title at
  // index 1.
  réglages().gModuleChoisi = 2;
  réglages().gTitresModules[1] = u"Soustractions avec des retenues";
  Résout(2);
  EXPECT_TRUE(eleve.sees(u"Tu as terminé ce module."));
  // The results show only the first 20 characters of the title.
  EXPECT_TRUE(eleve.sees(u"- Soustractions avec d: Module terminé"));
  EXPECT_FALSE(eleve.sees(u"suivant"));
  EXPECT_EQ(eleve.progress(), Text(u"CAIAAAAAAABA"));
  eleve.click(u"Continuer DAVO");
  eleve.pressWorkButton();
  Répond(u"Tu as terminé le module");

  réglages().RemetModulesAZéro();
  eleve.pressWorkButton();
  EXPECT_TRUE(eleve.sees(u"SOUS1"));
  eleve.click(u"Annuler");
  EXPECT_EQ(eleve.progress(), Text(u"CAAAAAAAAAAB"));
}

TEST_F(Travail, TheLastProblemEndsTheAutomaticMode) {
  eleve.folder.write(u"ENONCE19.DVQ", replaced(EnLignes(kRuban), u"ADDI1", u"POUR8"));
  // With A, code 65, standing for the first problem, code 144 stands for the 80th, which is the
  // last.
  eleve.setProgress(Chr(144) + repeated(u'A', 11));
  eleve.start();
  Résout(0);
  EXPECT_TRUE(eleve.sees(u"Tu as terminé tous les problèmes."));
  EXPECT_TRUE(eleve.sees(u"MODE AUTOMATIQUE : Tout est terminé"));
  eleve.startWork();
  Répond(u"Tu as terminé tous les problèmes de DAVO.");
  EXPECT_EQ(eleve.caption(), Text(u"DAVO - 1 - Accueil"));
}

// Each missing file is named in a message. Without the table the calculation goes on and still
// accepts 150; without the statement the pupil is back on the welcome form.
TEST_F(Travail, AMissingFileIsNamedAndLeavesAUsableScreen) {
  eleve.folder.remove(u"tabconv.dvq");
  eleve.start();
  Commence();
  VaAuxCalculs();
  eleve.click(u"Voir le tableau");
  Répond(u"tabconv.dvq");
  eleve.type(u"150\r");
  EXPECT_TRUE(eleve.sees(u"Le ruban en cm =  150  cm"));

  eleve.folder.remove(u"ENONCE0.DVQ");
  eleve.start();
  Commence();
  Répond(u"ENONCE0.DVQ");
  EXPECT_EQ(eleve.caption(), Text(u"DAVO - 1 - Accueil"));
}

TEST_F(Travail, AnExampleInAMessageIsNeverSplitAcrossLines) {
  // Where a line may break: never before a unit, nor between a number and its sign.
  std::vector<Text> unités;
  for (int numéro = 1; numéro <= kTableaux; ++numéro) {
    std::ranges::copy(LitTableau(ShippedData(), numéro), std::back_inserter(unités));
  }
  const std::vector<Text> signes{u"+", u"-", u"x", u":"};
  // Tells whether a break between two words would split an example. Trailing commas and full stops
  // are dropped first, so "cm," is compared as "cm"; a word made only of them becomes empty. A
  // unit may never start a line, but a sign is refused only after a digit: "150" then "x" is a
  // split, "signe" then "x" is not.
  const auto coupeUnExemple = [&](const Text& avant, const Text& après) {
    const Text mot = après.substr(0, après.find_last_not_of(u",.") + 1);
    const bool nombre = !avant.empty() && u'0' <= avant.back() && avant.back() <= u'9';
    return std::ranges::count(unités, mot) > 0 || (nombre && std::ranges::count(signes, mot) > 0);
  };
  const auto vérifie = [&](TextView message, const std::string& image) {
    eleve.screenshot(image);
    // Only plain spaces separate words here, so words joined by any other character count as one
    // and cannot fail the check.
    const std::vector<Text> mots = split(eleve.find(message).text, u' ');
    for (size_t i = 1; i < mots.size(); ++i) {
      EXPECT_FALSE(coupeUnExemple(mots[i - 1], mots[i]))
          << toUtf8(mots[i - 1]) << " | " << toUtf8(mots[i]);
    }
    eleve.click(u"OK");
  };

  eleve.start();
  Commence();
  VaAuxCalculs();
  eleve.type(u"1,5x100\r");
  vérifie(u"Ecris le résultat de la conversion.", "davo-exemple-de-conversion");
  // Seven backspaces erase "1,5x100", which the error had left in the box. After the right 150,
  // the second Enter sends the next calculation empty and brings up the other message.
  eleve.type(u"\b\b\b\b\b\b\b150\r\r");
  vérifie(u"Tu n'as pas écrit une opération.", "davo-exemples-d-operations");
}

class ChaqueTableau : public Travail, public testing::WithParamInterface<int> {};

// Runs once for each table number, putting it at the head of the conversion line: table 3 gives
// "3,1,rien,1,7". The replacement needs a line of kRuban that is exactly equal to the text
// searched for, and changes nothing otherwise.
TEST_P(ChaqueTableau, EachHeadingKeepsClearOfItsColumnsBorders) {
  std::vector<Text> problème = kRuban;
  std::ranges::replace(problème, Text(u"4,1,rien,1,7"), trimmed(Str(GetParam())) + u",1,rien,1,7");
  eleve.write(u"ENONCE0.DVQ", problème);
  eleve.start();
  Commence();
  VaAuxCalculs();
  eleve.click(u"Voir le tableau");
  eleve.screenshot("davo-tableau-" + std::to_string(GetParam()));

  // The title stands at (100, 100) in the picture, and the headings follow it in their order.
  const std::vector<Sight> vus = eleve.sights(Control::Kind::PictureBox);
  const std::vector<Text> entêtes = LitTableau(ShippedData(), GetParam());
  // Stops the test here if a heading is missing, because the loop below reads vus[rang + 1] for
  // each heading.
  ASSERT_EQ(vus.size(), entêtes.size() + 1);
  // Taking the title's offset away gives the corner of the picture on screen: a title seen at
  // (400, 300) puts it at (300, 200). The columns are shifted by that corner to be comparable with
  // the headings.
  const Point coin{vus[0].at.left - 100, vus[0].at.top - 100};
  constexpr int kMarge = 60;
  for (int rang = 0; rang < std::ssize(entêtes); ++rang) {
    const Rect colonne = ColonneDuTableau(rang).moved(coin.x, coin.y);
    const Rect entête = vus[rang + 1].at;
    EXPECT_EQ(vus[rang + 1].text, entêtes[rang]);
    EXPECT_GE(entête.left - colonne.left, kMarge) << toUtf8(entêtes[rang]);
    EXPECT_GE(colonne.right() - entête.right(), kMarge) << toUtf8(entêtes[rang]);
  }
}

// Range leaves out its end, hence the + 1 to reach the last table.
INSTANTIATE_TEST_SUITE_P(Shipped, ChaqueTableau, testing::Range(1, kTableaux + 1));

}  // namespace
}  // namespace davo
