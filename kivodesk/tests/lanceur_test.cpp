#include "kivodesk/forms/lanceur.h"

#include "platform/testing/driver.h"
#include "platform/testing/temporary_folder.h"

namespace kivodesk {
namespace {

struct Launcher : testing::Test, Driver {
  Launcher() {
    EcritLignes(folder, kReglagesSuite, {u"MAITRE", u"c:", u"c:"});
    machine.installed = {u"zivu", u"wumo"};
  }

  void start() {
    desktop().push(std::make_unique<Lanceur>(desktop(), folder));
    settle();
  }

  TemporaryFolder folder;
};

TEST_F(Launcher, AddsAPupilOnTheDisketteAndStartsAnInstalledProgram) {
  // Through a message box and both screens.
  checksLargeScreens = true;
  EcritLignes(folder, kReglagesSuite, {u"MAITRE", u"c:", u"a:"});
  start();
  EXPECT_TRUE(sees(u"Place ta disquette"));
  folder.insertDiskette();
  click(u"OK");
  type(u"Anaïs \r");
  EXPECT_FALSE(sees(u"KELA"));
  click(u"WUMO");
  EXPECT_EQ(folder.drive(u"a:").read(kEleveActif), u"Anaïs\r\n\r\n0\r\n");
  EXPECT_EQ(folder.drive(u"a:").read(u"Anaïs.res"), u"");
  EXPECT_EQ(machine.started, std::vector<Text>{u"wumo"});
  EXPECT_TRUE(ended());
}

TEST_F(Launcher, TheFlagSkipsTheChoiceOfPupilAndResultsAreKept) {
  EcritLignes(folder, u"Léa.res", {u"x"});
  EcritLignes(folder, u"Tom.res", {u"y"});
  EcritLignes(folder, kEleveActif, {u"Tom", u"", u"1"});
  start();
  EXPECT_TRUE(sees(u"Tom, choisis"));
  click(u"Changer d'élève");
  EXPECT_FALSE(sees(u"elvactif"));
  doubleClick(u"Léa");
  click(u"ZIVU");
  EXPECT_EQ(folder.read(kEleveActif), u"Léa\r\n\r\n0\r\n");
  EXPECT_EQ(folder.read(u"Léa.res"), u"x\r\n");
}

TEST_F(Launcher, WhoeverComesAfterQuitterIsAskedTheirName) {
  EcritLignes(folder, u"Tom.res", {});
  EcritLignes(folder, kEleveActif, {u"Tom", u"", u"1"});
  start();
  click(u"Quitter");
  start();
  EXPECT_TRUE(sees(u"Qui es-tu ?"));
}

// The second Enter of a pair that left the program before, pressed before the launcher came or
// just after, does nothing: it would start the program that has the focus, which the child never
// chose. An Enter pressed once the child has seen the screen starts it.
TEST_F(Launcher, AnEnterTypedAheadInTheProgramBeforeDoesNothing) {
  EcritLignes(folder, u"Léa.res", {});
  for (const Duration after : {-80ms, 80ms, 300ms}) {
    SCOPED_TRACE(after.count());
    EcritLignes(folder, kEleveActif, {u"Léa", u"", u"1"});
    restart();
    waits(1s);
    start();
    if (after < Duration::zero()) {
      pressStamped(Key::Enter, machine.time + after);
    } else {
      pressAhead(Key::Enter, after);
    }
    EXPECT_TRUE(sees(u"Léa, choisis un exercice."));
    EXPECT_TRUE(machine.started.empty());
    press(Key::Enter);
    EXPECT_EQ(machine.started, std::vector<Text>{u"zivu"});
    machine.started.clear();
  }
}

TEST_F(Launcher, RefusesANameThatCannotBeAFieldOrAFileOfItsOwn) {
  EcritLignes(folder, u"Léa.res", {});
  const Classe classe(folder);
  for (const TextView nom :
       {u"", u"a,b", u"a\"b", u"../x", u"a:b", u"ElvActif", u"LÉA", u"Łukasz"}) {
    EXPECT_TRUE(classe.Objection(nom)) << toUtf8(nom);
  }
  EXPECT_FALSE(classe.Objection(u"Léa-Marie D."));
}

}  // namespace
}  // namespace kivodesk
