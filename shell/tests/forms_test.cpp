/*
 * Runs the common forms on a small program made here, with a welcome form and a single game form.
 * Shell describes that program and writes its settings; the tests then click, type and wait as a
 * pupil would, and look at captions, files and started programs. The welcome form gives a new
 * section the line "A" and the game adds a "B", so "AB" shows that both steps reached the file.
 */
#include "shell/forms/accueil.h"
#include "shell/forms/fin_de_travail.h"
#include "shell/testing/eleve.h"

namespace shell {
namespace {

struct Accueil : AccueilCommun {
  explicit Accueil(Programme& programme) : AccueilCommun(programme) {
    mnuMaître.onClick = [this] { SaisieCodeMaitre(); };
  }
  Text PremièreValeur() const override { return u"A"; }
  Task ActionDuMaître() override { return message(u"ouvert", u"maître"); }

  Menu mnuMaître{*this, u"&Maître"};
};

struct Travail : FeuilleCommune {
  explicit Travail(Programme& programme) : FeuilleCommune(programme, {.caption = u"travail"}) {
    // The line changes in memory before the save, so a save that fails still leaves the new line
    // there to try again.
    cmdGagne.onClick = [this] {
      suite.gProgression += u"B";
      return SauveProgression();
    };
  }

  Label lblTitre{*this, {.at = {960, 720, 1920, 720}, .font = sans(12)}};
  Button cmdGagne{*this, {.at = {120, 2000, 2000, 500}, .text = u"gagne", .font = sans(12)}};
  FinDeTravail fin{*this, {240, 5400, 9120, 1400}};
};

// The settings have two fields and the date is the second, which is where "1/1/27" in the heading
// comes from.
struct Shell : testing::Test, Eleve {
  Shell()
      : Eleve({.code = u"ESSAI",
               .titreAccueil = u"accueil",
               .réglages = {u"systeme.ess", 2, 2},
               .écrans = {{0, écran<Accueil>}, {1, écran<Travail>}},
               .menuQuitter = u"&Quitter",
               .sujets = {{.titre = u"A lire", .paragraphes = {u"Rien de plus."}}}}) {
    write(u"systeme.ess", {u"x", u"1/1/27"});
  }

  void tryCode(TextView code) {
    chooseMenu(u"&Maître");
    type(Text(code) + u"\r");
  }
};

TEST_F(Shell, GreetsCreatesTheSectionOnceAndHandsOver) {
  start();
  EXPECT_TRUE(sees(u"ESSAI - Version du 1/1/27"));
  EXPECT_EQ(folder.read(kEleveActif), u"Léa\r\nCE2\r\n0\r\n");
  // The animation runs 600 ms from the first half; the second, 100 ms later, starts nothing.
  doubleClick(u"Léa. Clique ici pour travailler.");
  // The second half of the double click came after 100 ms, so 499 ms more makes 599, one short of
  // the end of the animation.
  waits(499ms);
  EXPECT_EQ(caption(), u"accueil");
  waits(1ms);
  click(u"Continuer ESSAI");
  waits(1s);
  press(Key::Escape);
  waits(600ms);
  click(u"gagne");
  EXPECT_EQ(results(), u"RESULT£\r\nESSAI\r\nAB\r\n");
  click(u"Un  exercice autre que ESSAI");
  EXPECT_EQ(folder.read(kEleveActif), u"Léa\r\nCE2\r\n1\r\n");
  EXPECT_EQ(machine.started.size(), 1U);
  EXPECT_TRUE(ended());
}

TEST_F(Shell, QuitsToWindowsOrSaysThatTheLauncherIsMissing) {
  start();
  chooseMenu(u"&Quitter", u"Retour au &début");
  click(u"NON");
  chooseMenu(u"&Quitter", u"Retour à &Windows sans passer par le début");
  click(u"OUI ");
  EXPECT_TRUE(ended() && machine.started.empty());

  // With no launcher installed the start fails; the program says so and still ends.
  machine.installed.clear();
  startWork();
  click(u"Arrêter et laisser la place à un autre.");
  EXPECT_TRUE(sees(u"« kivodesk.exe » n'a pas pu être lancé"));
  click(u"OK");
  EXPECT_TRUE(ended());
}

TEST_F(Shell, TheFourthTryEndsTheProgramEvenWithTheRightCode) {
  start();
  // The code works here, so the refusal at the end comes from the wrong tries before it.
  tryCode(u"maitre");
  EXPECT_TRUE(sees(u"ouvert"));
  click(u"OK");
  for (int i = 0; i < 3; ++i) {
    tryCode(u"faux");
    EXPECT_EQ(caption(), u"Code secret non valable.");
    click(u"OK");
    press(Key::Escape);
  }
  tryCode(u"MAITRE");
  EXPECT_FALSE(sees(u"ouvert"));
  click(u"OK");
  EXPECT_TRUE(ended() && machine.started.empty());
}

TEST_F(Shell, ALoadThatEndedEarlyUnlocksNothingAndWritesNothing) {
  folder.remove(kReglagesSuite);
  start();
  // LitReglagesSuite failed before it read a master's code, so there is nothing that a typed code
  // may match.
  tryCode(u"");
  EXPECT_EQ(caption(), u"Code secret non valable.");
  click(u"OK");
  press(Key::Escape);
  click(u"Pour travailler, clique ici.");
  EXPECT_TRUE(sees(u"« systeme.gen » est introuvable"));
  EXPECT_EQ(results(), u"");
}

TEST_F(Shell, AMissingResultsFileOrAnUnsafeNameIsNamed) {
  folder.remove(u"Léa.res");
  startWork();
  EXPECT_TRUE(sees(u"« Léa.res » est introuvable"));
  click(u"Non");
  // Declining must not create the missing file.
  EXPECT_FALSE(folder.exists(u"Léa.res"));

  // The name would lead out of the folder, so LitElvActif refuses it and the message names the
  // file it came from.
  write(kEleveActif, {u"../Léa", u""});
  start();
  click(u"Pour travailler, clique ici.");
  EXPECT_TRUE(sees(u"elvactif.res"));
}

TEST_F(Shell, ProgressOutlivesAPulledDiskette) {
  // The third field puts the pupils' files on the diskette, which is not inserted for the first
  // start.
  write(kReglagesSuite, {u"MAITRE", u"c:", u"a:"});
  start();
  click(u"OK");
  clickCloseBox();
  EXPECT_TRUE(ended());

  start();
  folder.insertDiskette();
  const Folder disquette = folder.drive(u"a:");
  EcritLignes(disquette, kEleveActif, {u"Léa", u""});
  EcritLignes(disquette, u"Léa.res", {});
  click(u"OK");
  pressWorkButton();
  folder.ejectDiskette();
  click(u"gagne");
  EXPECT_EQ(caption(), u"DISQUETTE ABSENTE OU NON FORMATEE.");
  click(u"Annuler");
  click(u"Continuer ESSAI");
  folder.insertDiskette();
  // The pending save is written here, where a fresh read would have brought back "A"; the second
  // copy goes to the class folder.
  pressWorkButton();
  EXPECT_EQ(disquette.read(u"Léa.res"), u"RESULT£\r\nESSAI\r\nAB\r\n");
  EXPECT_EQ(progress(), u"AB");
}

TEST_F(Shell, AltF4AsksBeforeLeavingAndNeverEndsTheProgramOnItsOwn) {
  start();
  pressAltF4();
  EXPECT_TRUE(sees(u"CONFIRMATION-Retour à Windows"));
  click(u"NON");
  chooseMenu(u"&Informations");
  EXPECT_TRUE(sees(u"Rien de plus."));
  pressAltF4();
  EXPECT_EQ(caption(), u"accueil");
  EXPECT_TRUE(sees(u"Léa. Clique ici pour travailler."));
  // Held down, or tapped again at once, it is the same request, which the information form took.
  pressAltF4();
  EXPECT_TRUE(sees(u"Léa. Clique ici pour travailler."));
  // After a pause the key counts as a new request.
  waits(1s);
  pressAltF4();
  EXPECT_FALSE(ended());
  click(u"OUI ");
  EXPECT_TRUE(ended() && machine.started.empty());
}

// Whether from the welcome form or from a game, which has no close box.
TEST_F(Shell, TheEndOfTheSessionTriesAFailedSaveOnceMore) {
  for (const bool enJeu : {false, true}) {
    restart();
    write(u"Léa.res", {});
    startWork();
    folder.remove(u"Léa.res");
    click(u"gagne");
    click(u"Non");
    if (enJeu) {
      desktop().top()->setCloseBox(false);
    } else {
      click(u"Continuer ESSAI");
    }
    // Puts the file back with the older line, so "AB" has to come from the save at the end of the
    // session.
    setProgress(u"A");
    endSession();
    EXPECT_TRUE(ended());
    EXPECT_EQ(progress(), u"AB");
  }
}

TEST_F(Shell, ScalesPlacesAndFontsToAnotherScreen) {
  machine.screen = {19200, 15360};
  restart();
  startWork();
  const auto& travail = dynamic_cast<Travail&>(*desktop().top());
  // The factors are 2 across and 32/15 down: 960 becomes 1920, and 720 becomes 1536.
  EXPECT_EQ(travail.lblTitre.at(), (Rect{1920, 1536, 3840, 1536}));
  EXPECT_DOUBLE_EQ(travail.lblTitre.font().size, 21.6);
  EXPECT_DOUBLE_EQ(travail.cmdGagne.font().size, 24);
  EXPECT_DOUBLE_EQ(travail.fin.fraFinTrav.font().size, 9.75);
}

}  // namespace
}  // namespace shell
