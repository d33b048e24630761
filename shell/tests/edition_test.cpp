/*
 * Checks which short names and texts the editors' rules accept, and what Simplifié makes of pasted
 * text.
 */
#include "shell/rules/edition.h"

#include "platform/testing/printing.h"

namespace shell {
namespace {

TEST(Edition, AShortNameIsOneToEightPlainCharacters) {
  for (const TextView nom : {u"a", u"Verbes12", u"conte", u"come"}) {
    EXPECT_FALSE(RefusDuNomCourt(nom)) << toUtf8(nom);
  }
  // CON and lpt1 are device names on Windows, whatever their case.
  for (const TextView nom : {u"", u"neufsigne", u"../a", u"a.b", u"a b", u"été", u"CON", u"lpt1"}) {
    EXPECT_TRUE(RefusDuNomCourt(nom)) << toUtf8(nom);
  }
}

TEST(Edition, ATextIsRefusedUnlessItWouldBeReadBackTheSame) {
  const Text collé = u"  L’Œil — “cœur”,  à 5 €… ";
  EXPECT_EQ(Simplifié(collé), Text(u"L'OEil - « cœur », à 5 €..."));
  // The simplified text has exactly 27 characters, so it just fits; in the list below, "douze" is
  // one too long for 4.
  EXPECT_FALSE(RefusDuTexte(u"Le titre", Simplifié(collé), 27));
  EXPECT_FALSE(RefusDuTexte(u"Le titre", u"", 4, Présence::Facultative));
  EXPECT_FALSE(RefusDeLaLigne(u"Le titre", u"\"a\"", 4));
  for (const TextView texte : {u"", u"douze", u"\"a\"", u"a\nb", u"a→b", u"a‰", u"aŠ", u"a…"}) {
    EXPECT_TRUE(RefusDuTexte(u"Le titre", texte, 4)) << toUtf8(texte);
  }
}

}  // namespace
}  // namespace shell
