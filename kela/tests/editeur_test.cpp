/*
 * Drives the series editor through its screens as a teacher would, then reads back the catalogue
 * and the series files that were saved. The helpers need an order: beginSeries() opens the editor,
 * fills the title page and ends on a new sentence, save() expects the confirmation box, and
 * playsIt() finds the series again by the title that beginSeries() typed. ShippedData() stands
 * beside the teacher's own folder as the reference for what had to change and what had to stay.
 */
#include <algorithm>

#include "eleve_kela.h"

namespace kela {
namespace {

struct Teacher : EleveKela {
  void openEditor() {
    start();
    chooseMenu(u"&Création de séries de phrases...");
    type(u"maitre\r");
  }

  /// From the field that has the focus on, with Tab between them.
  void fill(const std::vector<Text>& values) {
    for (const Text& value : values) {
      // Compares addresses, not texts, so that a later value equal to the first still gets its
      // Tab.
      if (&value != &values.front()) press(Key::Tab);
      // An empty value leaves its field as it is, but the Tab above has still moved past it.
      if (!value.empty()) paste(value);
    }
  }

  void beginSeries(TextView kind, const Text& shortName = u"Classe") {
    openEditor();
    fill({u"Notre classe, en été", shortName});
    click(kind);
    screenshot("kela-editeur-sorte");
    click(u"2. Phrases");
    click(u"Ajouter");
  }

  void save() {
    click(u"Enregistrer");
    EXPECT_EQ(caption(), Text(u"TRAVAIL ENREGISTRE")) << sees(u"\t").message();
    click(u"OK");
  }

  void playsIt(Exercice exercise) {
    open(u"Notre classe, en été", exercise, 9);
    begin();
    play();
    EXPECT_TRUE(sees(u"Tu as fait un sans faute."));
  }
};

TEST(Editeur, ASeriesOfSentencesIsAppendedToTheCatalogueAndPlayed) {
  for (const bool story : {false, true}) {
    Teacher teacher;
    teacher.beginSeries(story ? u"Petite histoire" : u"Phrases en vrac");
    // In order: the beginning, six variants of which four stay blank, the end, and an intruder.
    teacher.fill(
        {u"Ce matin, le", u"chat", u"gros chien", {}, {}, {}, {}, u"dort au soleil.", u"lune"});
    EXPECT_TRUE(teacher.sees(u"Ce matin, le gros chien dort au soleil."));
    teacher.screenshot("kela-editeur-phrase");
    teacher.click(u"Valider");
    teacher.type(u"Il rêve\r");
    EXPECT_TRUE(teacher.sees(u"doit finir par un point"));
    teacher.click(u"OK");
    // Only the point is typed, which relies on the refused sentence and the focus being still in
    // place.
    teacher.type(u".\r");
    teacher.save();
    EXPECT_EQ(teacher.results(), Text());

    const std::vector<Text> before = splitLines(ShippedData().read(kCatalogue));
    const std::vector<Text> after = splitLines(teacher.folder.read(kCatalogue));
    EXPECT_TRUE(std::equal(before.begin() + 1, before.begin() + 4, after.begin() + 1));
    const Theme added = LitCatalogue(teacher.folder).back();
    EXPECT_EQ(added.nomCourt, Text(u"classe"));
    EXPECT_EQ(added.type, story ? TypeSerie::Histoire : TypeSerie::Vrac);
    // The variants are saved with a space on each side, so the beginning and the end need none of
    // their own.
    const Modèle first{
        u"Ce matin, le", u"dort au soleil.", {u" chat ", u" gros chien "}, {u"lune"}};
    EXPECT_EQ(ChargeSerie(teacher.folder, added).modèles.at(0), first);
    teacher.playsIt(story ? Exercice::Flash : Exercice::Reconstitution);
  }
}

TEST(Editeur, ASeriesOfQuestionsIsPlayed) {
  Teacher teacher;
  teacher.beginSeries(u"Questions de sens");
  teacher.paste(u"Tom, le frère de Zoé, a huit ans.");
  teacher.click(u"Question 2");
  teacher.press(Key::Tab);
  // The question, then its six answers with the right one first. Question 1 stays blank, so a gap
  // before a filled question must be accepted.
  teacher.fill({u"Quel âge a Tom ?", u"8 ans", u"3 ans", u"5 ans", u"6 ans", u"7 ans", u"7,5 ans"});
  teacher.screenshot("kela-editeur-question");
  teacher.click(u"Valider");
  teacher.click(u"1. Titre");
  EXPECT_FALSE(teacher.find(u"Petite histoire").enabled);
  teacher.save();
  teacher.playsIt(Exercice::QuestionsDeSens);
}

TEST(Editeur, ALoadedSeriesIsCorrectedInItsPlaceAndPrinted) {
  Teacher teacher;
  teacher.openEditor();
  teacher.click(u"Ouvrir...");
  EXPECT_TRUE(teacher.sees(u"Quel thème souhaitez-vous charger?"));
  teacher.doubleClick(u"Le dragon enrhumé");
  teacher.type(u" !");
  teacher.click(u"2. Phrases");
  teacher.screenshot("kela-editeur-liste");
  teacher.click(u"Supprimer");
  teacher.click(u"Oui");
  teacher.click(u"Corriger");
  teacher.type(u" grand\r");
  teacher.click(u"Retour");
  EXPECT_TRUE(teacher.sees(u"Votre travail n'est pas enregistré."));
  teacher.click(u"Non");
  teacher.save();

  const std::vector<Theme> themes = LitCatalogue(teacher.folder);
  // The same number of themes shows that the series was replaced, not appended.
  EXPECT_EQ(themes.size(), LitCatalogue(ShippedData()).size());
  EXPECT_EQ(themes[12].titre, Text(u"Le dragon enrhumé !"));
  const SerieDePhrases saved = ChargeSerie(teacher.folder, themes[12]);
  EXPECT_TRUE(saved.modèles.front().début.ends_with(u"le four grand"));
  // One sentence was deleted, so shipped sentence 2 has moved up to place 1.
  EXPECT_EQ(saved.modèles[1], ChargeSerie(ShippedData(), themes[12]).modèles[2]);

  teacher.click(u"Imprimer");
  EXPECT_TRUE(teacher.sees(u".pdf"));
}

TEST(Editeur, NeverOverwritesAnotherFile) {
  for (const Text name : {u"FERME", u"catalog", u"banqmots", u"../x"}) {
    Teacher teacher;
    teacher.beginSeries(u"Phrases en vrac", name);
    teacher.type(u"Il pleut.\r");
    teacher.click(u"Enregistrer");
    EXPECT_TRUE(teacher.sees(u"nom court"));
    // The refusal must come before the catalogue is touched.
    EXPECT_EQ(teacher.folder.read(kCatalogue), ShippedData().read(kCatalogue));
  }
}

}  // namespace
}  // namespace kela
