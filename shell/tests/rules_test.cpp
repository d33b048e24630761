/*
 * Tests the rules without running a program: numbers, fields, folders, results files and settings.
 * The first tests use small inputs with known answers; the later ones damage sound files at random
 * and check what can still be read or saved.
 */
#include "platform/testing/printing.h"
#include "platform/testing/temporary_folder.h"
#include "platform/ui/canvas.h"
#include "shell/rules/resultats_eleve.h"
#include "shell/rules/suite.h"
#include "shell/testing/damage.h"

namespace shell {
namespace {

TEST(Nombres, NumberTextAndValue) {
  EXPECT_EQ(Str(12) + Str(-3) + Str(0.5) + Str(-0.25) + Str(0.0), u" 12-3 .5-.25 0");
  // At 15 digits 82.07F would print as 82.0699996948242; the float form stops at 7.
  EXPECT_EQ(Str(0.1 + 0.2) + Str(82.07F) + Str(0.00001F) + Str(2e7F), u" .3 82.07 .00001 20000000");
  const std::pair<TextView, double> cases[] = {{u" 12", 12},     {u"-3x", -3},   {u" .5", .5},
                                               {u"1 000", 1000}, {u"3,5", 3},    {u"abc", 0},
                                               {u"", 0},         {u"1.5.2", 1.5}};
  for (const auto& [texte, valeur] : cases) EXPECT_EQ(Val(texte), valeur) << toUtf8(texte);
  // Halves go to the even neighbour (2.5 to 2, 3.5 to 4), Int goes down to -1, and 1e300 stops at
  // the limit.
  EXPECT_EQ((std::vector{CInt(2.5), CInt(3.5), Int(-0.5), CInt(1e300)}),
            (std::vector{2, 4, -1, 1000000000}));
}

TEST(Champs, ReadsFieldsAndRefusesWhatIsShortOrOutOfBounds) {
  // Unquoted fields lose their leading blanks and keep the trailing ones, quotes protect a comma,
  // and the empty line is an empty field.
  Champs champs(u"x.dat", u"  a ,\" b,c\" \r\n\r\n 7\n\u201At\u201A\u2020\r\nd,e\r\n99\r\n");
  EXPECT_EQ(champs.Texte(), u"a ");
  EXPECT_EQ(champs.Texte(), u" b,c");
  EXPECT_EQ(champs.Texte(), u"");
  EXPECT_EQ(champs.Entier(), 7);
  // U+201A is byte 82 hex in Windows-1252, which DOS code pages 437 and 850 show as "é"; Donnée
  // converts it and leaves U+2020 alone.
  EXPECT_EQ(champs.Donnée(), u"été\u2020");
  EXPECT_EQ(champs.Ligne(), u"d,e");
  EXPECT_THROW(champs.Entier(0, 9), FileError);
  EXPECT_THROW(champs.Texte(), FileError);
}

TEST(Fichiers, EveryByteSurvivesAndNoNameLeavesTheFolder) {
  const TemporaryFolder dossier;
  std::string octets;
  for (int code = 0; code < 256; ++code) octets += static_cast<char>(code);
  // The three spellings differ in case and name one file, which keeps its first spelling.
  dossier.writeBytes(u"ÉLÈVE.RES", octets);
  dossier.write(u"élève.res", dossier.read(u"Élève.res"));
  EXPECT_EQ(dossier.readBytes(u"élève.res"), octets);
  for (const TextView nom : {u"../x", u"/tmp/x", u"..", u"a\\b", u"a:x", u""}) {
    EXPECT_THROW(dossier.write(nom, u""), FileError) << toUtf8(nom);
  }
  EXPECT_EQ(dossier.names(), std::vector<Text>{u"ÉLÈVE.RES"});
}

TEST(ResultatsEleve, FindsAndRewritesItsOwnSectionsOnly) {
  // "|" stands for a line end and "#" for a section's first line.
  const auto fichier = [](TextView abrégé) {
    return replaced(replaced(abrégé, u"|", u"\r\n"), u"#", u"RESULT£");
  };
  // A missing section is appended, after an unfinished last line has been ended. DAVO as KELA's
  // progress line is not a code. Both DAVO sections are rewritten, and reading passes over an
  // empty progress line. A header right after the code means that the line must be inserted. The
  // last case finds a code without its header.
  const struct {
    TextView avant, lue, après;
  } cases[] = {
      {u"", u"", u"#|DAVO|N|"},
      {u"#|KELA|\xA0x ", u"", u"#|KELA|\xA0x |#|DAVO|N|"},
      {u"#|KELA|DAVO|#|DAVO| 2|", u"2", u"#|KELA|DAVO|#|DAVO|N|"},
      {u"#|DAVO|A|#|FYNO|B\n#|DAVO|C|", u"A", u"#|DAVO|N|#|FYNO|B\n#|DAVO|N|"},
      {u"#|DAVO||#|DAVO|C|", u"C", u"#|DAVO|N|#|DAVO|N|"},
      {u"#|DAVO|#|FYNO|B|", u"", u"#|DAVO|N|#|FYNO|B|"},
      {u"?|DAVO", u"", u"?|DAVO|N|"},
  };
  for (const auto& [avant, lue, après] : cases) {
    ResultatsEleve résultats(fichier(avant));
    EXPECT_EQ(résultats.Progression(u"DAVO"), Text(lue));
    résultats.Remplace(u"DAVO", u"N");
    EXPECT_EQ(résultats.Contenu(), fichier(après));
  }
}

TEST(ResultatsEleve, ADamagedFileTakesASaveAndLosesNoOtherProgress) {
  const std::string sain = *toWindows1252(
      u"RESULT£\r\nKELA\r\nDD\xA0\r\nRESULT£\r\nDAVO\r\nAB\r\nRESULT£\r\nWUMO\r\nBAC\r\n");
  Random random(1);
  for (int i = 0; i < Setting("TASSEIN_DAMAGE_CASES", 500); ++i) {
    const ResultatsEleve avant(fromWindows1252(Damaged(sain, random)));
    ResultatsEleve modifié = avant;
    modifié.Remplace(u"DAVO", u"NEUVE");
    const ResultatsEleve après(modifié.Contenu());
    ASSERT_EQ(après.Progression(u"DAVO"), u"NEUVE") << toUtf8(avant.Contenu());
    // Compared with what the damaged file still gave, not with the sound one, since the damage may
    // have hit these sections itself.
    for (const TextView code : {u"KELA", u"WUMO"}) {
      ASSERT_EQ(après.Progression(code), avant.Progression(code)) << toUtf8(avant.Contenu());
    }
  }
}

TEST(Suite, SurvivesDamagedSettingsAndPictures) {
  ExpectSurvivesDamage(kReglagesSuite,
                       [](const Folder& dossier) { Suite({}, dossier, 1).LitReglagesSuite(); });
  ExpectSurvivesDamage(u"zivu.bmp",
                       [](const Folder& dossier) { Picture::load(dossier, u"zivu.bmp"); });
}

TEST(Suite, ADamagedActivePupilFileGivesASafeNameOrAnError) {
  const TemporaryFolder dossier;
  Random random(1);
  for (int i = 0; i < Setting("TASSEIN_DAMAGE_CASES", 100); ++i) {
    dossier.writeBytes(kEleveActif, Damaged("Tom\r\nCE2\r\n0\r\n", random));
    Suite suite({}, dossier, 1);
    try {
      suite.LitElvActif();
      EXPECT_TRUE(isSafeFileName(FichierDe(suite.gNomEleve)));
    } catch (const FileError&) {
      // LitElvActif sets the name last, so after an error a new Suite still has none.
      EXPECT_EQ(suite.gNomEleve, u"");
    }
  }
}

}  // namespace
}  // namespace shell
