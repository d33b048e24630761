/*
 * Plays the teacher: changes the settings through the menus and prints statements, then checks the
 * screen, the settings file and the PDF files in the folder. Each test works with its own Eleve,
 * so none depends on what another wrote. Entre has to come after start and before any choice in
 * the options, since it opens them and passes the password box. Two of the tests count the PDF's
 * pages to see how the text was laid out.
 */
#include <regex>

#include "davo/rules/pages.h"
#include "davo/rules/reglages.h"
#include "platform/ui/printer.h"
#include "shell/testing/eleve.h"

namespace davo {
namespace {

constexpr TextView kMode = u"&Choix du mode de travail", kImprimer = u"&Imprimer des énoncés",
                   kRetour = u"&Retour au travail des élèves";

void Entre(Eleve& maître, TextView menu) {
  maître.chooseMenu(u"&Options pour l'enseignant ");
  maître.type(u"maitre\r");
  maître.chooseMenu(menu);
}

std::ptrdiff_t NbPages(const Folder& dossier, TextView nom) {
  const std::string pdf = dossier.readBytes(nom);
  // The word boundary keeps "/Type /Pages", the node that groups the pages, out of the count.
  const std::regex page(R"(/Type /Page\b)");
  return std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator());
}

TEST(Options, EveryChangeRewritesTheSettings) {
  Eleve maître;
  // Several fields share the first line here, whereas the program writes one to a line. The quotes
  // keep the comma inside the first title.
  maître.write(kFichierReglages,
               {u"7,0,Z,A,2,x,1/2/26,y,z,2,ADDI,PERI", u"\"Sommes, ajouts\"", u"P‚rimŠtres"});
  maître.start();
  Entre(maître, kMode);
  // The reset moves the generation letter from Z round to A, as the file below shows.
  maître.click(u"Remise à zéro");
  maître.click(u"Oui");
  maître.click(u"Mode 2 : module par module. ");
  maître.click(u"Mode OK");
  EXPECT_TRUE(Reglages::Lit(maître.folder).ParModule());
  // The second module is picked, so its letter in the file goes from A to B.
  maître.doubleClick(u"Périmètres");
  maître.chooseMenu(u"&Fixer la valeur des résultats");
  maître.click(u" 5");
  maître.screenshot("davo-erreurs");
  maître.click(u"O K");
  // Every field is written again: x, y and z give way to the fixed texts, numbers gain a leading
  // space, letters do not, and only the title with a comma keeps its quotes.
  EXPECT_EQ(maître.folder.read(kFichierReglages),
            EnLignes({u" 7", u" 1", u"A", u"B", u" 5", u"50", u"1/2/26", u"davo", u"DAVO", u" 2",
                      u"ADDI", u"PERI", u"\"Sommes, ajouts\"", u"Périmètres"}));
  maître.chooseMenu(kRetour);
  EXPECT_TRUE(maître.sees(u"MODE  MODULE  PAR  MODULE  Périmètres"));

  // The second start has only the file to go by. The banner is then worded with single spaces and
  // a colon, unlike the one shown on leaving the menu.
  maître.start();
  EXPECT_TRUE(maître.sees(u"MODE MODULE PAR MODULE : Périmètres"));
  Entre(maître, kMode);
  EXPECT_TRUE(maître.sees(u"Module en cours : Périmètres"));
  maître.click(u"Mode 1 : automatique ");
  maître.click(u"Mode OK");
  maître.chooseMenu(kRetour);
  EXPECT_TRUE(maître.sees(u"MODE AUTOMATIQUE "));
  EXPECT_FALSE(Reglages::Lit(maître.folder).ParModule());
}

TEST(Options, UnreadableSettingsAreNeverWrittenOver) {
  Eleve maître;
  // Two modules are announced, but only one code follows and no title, so the reading fails.
  maître.write(kFichierReglages, {u"7,0,Z,A,2,x,1/2/26,y,z,2,ADDI"});
  maître.start();
  maître.chooseMenu(u"&Options pour l'enseignant ");
  maître.type(u"maitre\r");
  EXPECT_EQ(maître.caption(), Text(u"ERREUR DE FICHIER"));
  maître.click(u"OK");
  EXPECT_EQ(maître.caption(), Text(u"DAVO - 1 - Accueil"));
}

TEST(Impression, PrintsTheStatementsAddedSinceTheFrameWasOpened) {
  Eleve maître;
  maître.start();
  Entre(maître, kMode);
  maître.click(u"Mode 2 : module par module. ");
  maître.click(u"Mode OK");
  maître.chooseMenu(kMode);
  maître.screenshot("davo-mode");
  maître.chooseMenu(kImprimer);
  maître.doubleClick(u"Pourcentages");
  // Read afresh at each call, because the text box grows with every statement added.
  const auto lignes = [&] {
    return splitLines(maître.sights(Control::Kind::TextBox).front().text);
  };
  // Goes round the eight problems of the module until the text has at least 130 lines, enough to
  // fill several pages.
  for (int i = 0; lignes().size() < 130; ++i) maître.doubleClick(u"No " + Str(i % 8 + 1) + u"  ");
  // Printed statements have their numbers drawn: no slot may be left.
  EXPECT_FALSE(maître.sees(u"@"));
  maître.screenshot("davo-impression");
  maître.click(u"Agrandir la fenêtre texte");
  maître.screenshot("davo-impression-agrandie");
  maître.click(u"Réduire la fenêtre texte");

  // The launch is cancelled first, then confirmed; the file must still be numbered 1.
  for (const TextView réponse : {u"Annuler", u"OK"}) {
    maître.click(u"Lancer l'impression");
    maître.click(réponse);
  }
  EXPECT_TRUE(maître.sees(u"davo-1.pdf"));
  maître.click(u"OK");
  EXPECT_EQ(NbPages(maître.folder, u"davo-1.pdf"), 3);

  // Nothing has been added since the frame was opened again, so the launch brings up no message.
  maître.chooseMenu(kImprimer);
  maître.click(u"Lancer l'impression");
  EXPECT_FALSE(maître.seesMessage());
}

TEST(Impression, AFullPageHoldsOnOneSheetInEveryFontAndSize) {
  Eleve maître;
  std::vector<Text> lignes;
  for (int i = 1; i <= 130; ++i)
    lignes.push_back(padded(Chiffres(i) + u" Écris ça : 2 € ", 62, u'n'));
  for (const Face face : {Face::Sans, Face::Serif, Face::Mono}) {
    for (const auto& [points, lignesParPage] : kTaillesImpression) {
      // The face and size go into the name, so each count is taken from its own file.
      const Text nom = u"essai" + Chiffres(static_cast<int>(face)) + Chiffres(points);
      const Document document{
          nom, {face, static_cast<double>(points)}, MetEnPages(EnLignes(lignes), lignesParPage)};
      printDocument(document, maître.machine, maître.folder);
      // A page too long for its sheet would run on to another and push the count above three.
      EXPECT_EQ(NbPages(maître.folder, nom + u"-1.pdf"), 3) << toUtf8(nom);
    }
  }
}

}  // namespace
}  // namespace davo
