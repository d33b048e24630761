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

  /// The launcher, started by the press at that place that left the program before: the pointer is
  /// still there when the launcher comes, 600 ms later.
  void startAfterAPressAt(Point place) {
    restart();
    desktop().push(std::make_unique<Programme>(desktop()));
    // Clicks are stamped at least 1.1 s apart: this one comes when the clock says.
    waits(3s);
    click(place);
    waits(600ms);
    restart();
    start();
  }

  TemporaryFolder folder;

 private:
  /// A screen of the program before, whose every place is a way back to the launcher.
  struct Programme : Form {
    explicit Programme(Desktop& bureau) : Form(bureau, {.caption = u"programme"}) {
      cmdArrêter.onClick = [this] { unload(); };
    }
    Button cmdArrêter{*this, {.at = {0, 0, 9600, 7200}, .text = u"Arrêter"}};
  };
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

// A press that comes less than a double click after the launcher's first screen, here 500 ms, with
// the pointer where the program before left it, is the second half of the click that left that
// program. It does nothing, on either of the launcher's screens; the same press later acts.
TEST_F(Launcher, TheSecondHalfOfTheClickThatLeftTheProgramBeforeDoesNothing) {
  const Point quitter{7440 + 900, 6540 + 255}, zivu{360 + 180 + 930, 1020 + 510 + 210};
  struct Case {
    const char* what;
    bool continues;
    Point place;
    TextView screen;
  };
  for (const Case& each : {Case{"Quitter, pupils", false, quitter, u"Qui es-tu ?"},
                           Case{"Quitter, programs", true, quitter, u"Léa, choisis un exercice."},
                           Case{"ZIVU", true, zivu, u"Léa, choisis un exercice."}}) {
    SCOPED_TRACE(each.what);
    machine.started.clear();
    EcritLignes(folder, u"Léa.res", {});
    EcritLignes(folder, kEleveActif, {u"Léa", u"", each.continues ? u"1" : u"0"});
    startAfterAPressAt(each.place);
    click(each.place);
    EXPECT_TRUE(sees(each.screen));
    EXPECT_FALSE(ended());
    EXPECT_TRUE(machine.started.empty());
    click(each.place);
    EXPECT_TRUE(ended());
  }
  EXPECT_EQ(machine.started, std::vector<Text>{u"zivu"});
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
