/*
 * Drives the exercise editor as a teacher would, by clicks and keys, and checks the messages, the
 * files in the folder and what the pupil then sees. The constructor opens the editor, so each test
 * starts on its first page. isTold clicks a button, expects a message and answers it, so the next
 * step finds the form free again.
 */
#include <algorithm>

#include "eleve_silda.h"
#include "silda/rules/liste.h"

namespace silda {
namespace {

class Editor : public testing::Test {
 protected:
  Editor() {
    maître.start();
    maître.chooseMenu(u"&Création d'exercices");
    maître.type(u"maitre\r");
  }

  /// Replaces the text of a box of the page, counted in reading order.
  void fills(int box, TextView text) {
    const Sight sight = maître.sights(Control::Kind::TextBox).at(box);
    maître.click(sight.at.centre());
    // The click may leave the caret inside the text; from the end, one backspace for each
    // character empties the box.
    maître.press(Key::End);
    maître.type(repeated(kBackspace, length(sight.text)));
    maître.paste(text);
  }

  void writesSentence(TextView text, int answer) {
    // The text goes where the caret is, so an empty one keeps what was typed before.
    maître.paste(text);
    // Options are counted from 0, over the answers that were filled in.
    maître.click(*maître.sights(Control::Kind::Option).at(answer).control);
    maître.click(u"Valider");
  }

  void opens(TextView titre) {
    maître.click(u"Ouvrir...");
    maître.doubleClick(titre);
  }

  void isTold(TextView button, TextView text, TextView answer = u"OK") {
    maître.click(button);
    EXPECT_TRUE(maître.seesMessage());
    EXPECT_TRUE(maître.sees(text));
    maître.click(answer);
  }

  // The values are the boxes' places in reading order: each answer is followed by its help.
  enum Box { kTitre, kNom, kMot1, kAide1, kMot2, kAide2, kMot3 };
  EleveSilda maître;
};

TEST_F(Editor, AnExerciseIsMadeThenPrintedAndPlayed) {
  const Text listBefore = maître.folder.read(kFichierListe);
  isTold(u"2. Phrases", u"au moins deux réponses");
  fills(kTitre, u"Un, des");
  fills(kMot1, u"s");
  fills(kAide1, u"Il y en a plusieurs : c’est le pluriel…");
  // The second row stays blank and is dropped; "(rien)" makes the empty answer, which thus becomes
  // row 1.
  fills(kMot3, u"(rien)");
  maître.screenshot("editeur-reglages");
  maître.click(u"2. Phrases");
  maître.click(u"Ajouter");
  maître.type(u"Pas de trou.");
  isTold(u"Valider", u"trois points");
  // Twelve backspaces remove "Pas de trou."; of the four dots, three are the gap and the last ends
  // the sentence.
  maître.type(repeated(kBackspace, 12) + u"Je vois un chat....");
  isTold(u"Valider", u"n'a pas de bonne réponse");
  maître.screenshot("editeur-phrase");
  writesSentence(u"", 1);
  // Nineteen more make twenty, the fewest that can be saved.
  for (int i = 2; i <= 20; ++i) writesSentence(u"Voici" + Str(i) + u" chat... gris.", 0);

  maître.click(u"1. Titre");
  for (const auto& [name, reason] : {std::pair{u"", u"Le nom court manque."},
                                     {u"../x", u"lettres sans accent"},
                                     {u"SYSTEME", u"existe déjà"},
                                     {u"onont", u"existe déjà"}}) {
    fills(kNom, name);
    isTold(u"Enregistrer", reason);
  }
  fills(kNom, u"Chats");
  isTold(u"Enregistrer", u"« Un, des » dans leur liste");
  // A second save must neither find its own name taken nor list the exercise twice.
  isTold(u"Enregistrer", u"« Un, des » dans leur liste");
  EXPECT_TRUE(maître.folder.read(u"chats.sdz")
                  .starts_with(EnLignes({u" 20", u" 1", u" 2", u"s", u"", u"",
                                         u"Il y en a plusieurs : c'est le pluriel...", u"",
                                         u"2 Je vois un chat....", u"1 Voici 2 chat... gris."})));
  // Only the count at the head and the new last line may differ.
  EXPECT_EQ(maître.folder.read(kFichierListe),
            u" 21" + listBefore.substr(listBefore.find(u'\r')) + u"chats.sdz,\"Un, des\"\r\n");

  isTold(u"Imprimer", u"chats-1.pdf");
  EXPECT_TRUE(maître.folder.readBytes(u"chats-1.pdf").starts_with("%PDF"));

  maître.click(u"Retour");
  maître.pressWorkButton();
  maître.opens(u"Un, des");
  maître.answersRight(20);
  EXPECT_EQ(maître.progress(), repeated(u'A', 20) + u"C");
}

TEST_F(Editor, CorrectsAnExerciseInItsPlaceAndLeavesThePupilAlone) {
  maître.click(u"Ouvrir...");
  EXPECT_FALSE(maître.sees(u"Pas  fait"));
  maître.click(u"on / ont");
  maître.press(Key::Enter);
  fills(kTitre, u"on ou ont");
  maître.click(u"2. Phrases (30)");
  maître.screenshot("editeur-liste");
  isTold(u"Supprimer", u"Supprimer la phrase 1 ?", u"Oui");
  // With the first sentence gone, this corrects the one that was second.
  maître.click(u"Corriger");
  maître.type(u" Oui !\r");
  isTold(u"Enregistrer", u"dans leur liste");

  Exercice expected = Exercice::Lit(ShippedData(), u"onont.sdz");
  expected.gPhrases.erase(expected.gPhrases.begin());
  expected.gPhrases[0].TextePhrase += u" Oui !";
  EXPECT_EQ(maître.folder.read(u"onont.sdz"), EnLignes(expected.Lignes()));
  EXPECT_EQ(Liste::Lit(maître.folder).gNbExercices(), 20);
  // The row is the same as before, so the pupils' letters still match.
  EXPECT_EQ(Liste::Lit(maître.folder).fiches[2].titre, Text(u"on ou ont"));
  EXPECT_EQ(maître.results(), Text());
}

// The teacher walks down the thirty sentences with the arrow and back up. The list follows, and its
// pixels are looked at at both ends and on the way.
TEST_F(Editor, TheSentenceListScrollsAndItsScrollBarShowsWhere) {
  opens(u"Noms : -s, -x ou rien");
  maître.click(u"2. Phrases (30)");
  const auto rows = [&] { return maître.sights(Control::Kind::List); };
  const Rect liste = rows().front().control->at();
  const int haut = rows().front().at.top;
  // A row scrolled away has its bottom at or above the list's top; the first that does not is the
  // first shown.
  const auto firstShown = [&] {
    const std::vector<Sight> shown = rows();
    return std::ranges::find_if(shown, [&](const Sight& row) { return row.at.bottom() > haut; }) -
           shown.begin();
  };
  ASSERT_EQ(rows().size(), 30U);
  EXPECT_EQ(firstShown(), 0);
  // Rows out of view are reported too, with the place they would have.
  EXPECT_GT(rows().back().at.top, haut + liste.height);
  maître.checkPixelsNow();
  for (int i = 1; i < 30; ++i) maître.press(Key::Down);
  EXPECT_TRUE(maître.sees(u"Les danseuses agitent leurs éventail.... en papier."));
  EXPECT_GT(firstShown(), 10);
  EXPECT_LE(rows().back().at.bottom(), haut + liste.height);
  maître.checkPixelsNow();
  for (int i = 1; i < 30; ++i) maître.press(Key::Up);
  EXPECT_EQ(firstShown(), 0);
  maître.checkPixelsNow();
}

TEST_F(Editor, KeepsBetweenTwentyAndFiftySentences) {
  opens(u"on / ont");
  maître.click(u"2. Phrases");
  maître.click(u"Ajouter");
  // The shipped 30 and these 20 reach the limit; taking 31 away leaves 19, one too few.
  for (int i = 0; i < 20; ++i) writesSentence(u"... joue.", 0);
  isTold(u"Ajouter", u"dépasser 50 phrases");
  for (int i = 0; i < 31; ++i) isTold(u"Supprimer", u"Supprimer la phrase", u"Oui");
  isTold(u"Enregistrer", u"au moins 20 phrases : il en manque 1.");
}

TEST_F(Editor, AsksBeforeDroppingUnsavedWork) {
  opens(u"on / ont");
  maître.click(u"2. Phrases");
  maître.click(u"Ajouter");
  maître.type(u"... chante.");
  for (const TextView button : {u"Fermer", u"1. Titre", u"Enregistrer", u"Imprimer", u"Retour"}) {
    isTold(button, u"Voulez-vous l'abandonner ?", u"Non");
  }
  // Once the sentence is accepted, the exercise itself is what is unsaved.
  writesSentence(u"", 0);
  for (const TextView button : {u"Nouveau", u"Ouvrir...", u"Retour"}) {
    isTold(button, u"n'est pas enregistré", u"Non");
  }
  maître.clickCloseBox();
  maître.click(u"Non");
  // Yes opens the list, but closing it without a choice must leave the 31 sentences.
  isTold(u"Ouvrir...", u"n'est pas enregistré", u"Oui");
  maître.clickCloseBox();
  EXPECT_TRUE(maître.sees(u"2. Phrases (31)")) << "nothing was opened in its place";
  maître.clickCloseBox();
  maître.click(u"Oui");
  EXPECT_EQ(maître.caption(), Text(u"SILDA - 1 - Accueil"));
  EXPECT_EQ(maître.folder.read(u"onont.sdz"), ShippedData().read(u"onont.sdz"));
}

TEST_F(Editor, AFailedSaveIsReportedAndTheWorkStaysUnsaved) {
  opens(u"on / ont");
  fills(kAide1, u"Autre aide.");
  // The list announces three entries and holds none, so it cannot be read; the exercise must then
  // not be written either.
  maître.write(kFichierListe, {u" 3"});
  isTold(u"Enregistrer", u"nomsexer.sdz", u"Non");
  EXPECT_EQ(maître.folder.read(u"onont.sdz"), ShippedData().read(u"onont.sdz"));
  isTold(u"Retour", u"n'est pas enregistré", u"Non");
}

}  // namespace
}  // namespace silda
