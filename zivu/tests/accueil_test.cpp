/*
 * Checks that a wrong code costs only the opening it was typed in: after four refusals the fifth
 * opening still takes the right code, and "Oui" then writes a record of 0 with no name.
 */
#include "shell/testing/eleve.h"

namespace shell {
namespace {

TEST(Accueil, EachOpeningGivesOneTryAtResettingTheRecords) {
  Eleve eleve;
  eleve.write(u"catalog.zvu", {u" 1", u"mer", u"La mer"});
  eleve.write(u"records.zvu", {u" 120", u"Tom"});
  eleve.start();
  for (int i = 0; i < 4; ++i) {
    eleve.chooseMenu(u"les &Records", u"Mise à &Zéro des records");
    eleve.type(u"faux\r");
    EXPECT_TRUE(eleve.sees(u"Mauvais code"));
    eleve.click(u"OK");
  }
  eleve.chooseMenu(u"les &Records", u"Mise à &Zéro des records");
  eleve.type(u"maitre\r");
  eleve.screenshot("zivu-remise-a-zero");
  eleve.click(u"Oui");
  EXPECT_EQ(eleve.folder.read(u"records.zvu"), u" 0\r\n\r\n");
}

}  // namespace
}  // namespace shell
