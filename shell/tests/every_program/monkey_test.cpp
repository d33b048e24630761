/*
 * Takes the program that DécritProgramme describes through its information topics and through long
 * random use. Actions and damage come from seeded generators, so a failing run can be repeated
 * with the same settings. The forms must keep offering a way on, and in a sound folder the results
 * file must keep its sections whole.
 */
#include "shell/rules/resultats_eleve.h"
#include "shell/testing/damage.h"
#include "shell/testing/eleve.h"

namespace shell {
namespace {

TEST(EveryProgram, ShowsEachInformationTopicWhole) {
  const Description description = DécritProgramme();
  Eleve eleve;
  eleve.start();
  eleve.screenshot(toUtf8(lower(description.code)) + "-accueil");
  int number = 0;
  for (const Sujet& sujet : description.sujets) {
    // The first topic is opened even without a menu entry of its own; later ones without one are
    // skipped, but still counted.
    if (++number > 1 && sujet.menu.empty()) continue;
    eleve.chooseMenu(description.menuInfos, sujet.menu);
    EXPECT_TRUE(eleve.sees(trimmed(splitLines(sujet.titre).back())));
    eleve.screenshot(toUtf8(lower(description.code)) + "-infos-" + std::to_string(number));
    eleve.click(u"RETOUR");
    EXPECT_TRUE(eleve.sees(u"Léa. Clique ici pour travailler."));
  }
}

// TASSEIN_MONKEY_ACTIONS and TASSEIN_MONKEY_SEED ask for a longer or another run.
TEST(EveryProgram, SurvivesAChildAtTheKeyboard) {
  const Text neighbour = u"RESULT£\r\nAUTRE\r\nZIVU\x81\xA0 \r\n";
  const std::vector<Text> words{u"MAITRE\r", u"12\r", u"0\r", u"3,5\r", u"le\r", u"99999999999"};
  const int seed = Setting("TASSEIN_MONKEY_SEED", 1);
  Random random(seed);
  Eleve eleve;
  eleve.folder.write(u"Léa.res", neighbour);
  eleve.start(seed);

  for (int action = 0, count = Setting("TASSEIN_MONKEY_ACTIONS", 1500); action < count; ++action) {
    SCOPED_TRACE("action " + std::to_string(action));
    eleve.actAtRandom(random, words);
    if (eleve.ended()) eleve.start(seed + action);
    ASSERT_TRUE(eleve.hasWayOn()) << toUtf8(eleve.caption());
    ASSERT_NE(eleve.caption(), Text(u"ERREUR DE FICHIER")) << eleve.sees(u"\t").message();

    const Text results = eleve.results();
    ASSERT_TRUE(results.starts_with(neighbour));
    // Three lines a section, and an empty piece after the last line end: 4 pieces with the
    // neighbour alone, 7 with the program's section too.
    ASSERT_EQ(splitLines(results).size() % 3, 1U);
    const bool hasSection = results != neighbour;
    ASSERT_EQ(!ResultatsEleve(results).Progression(eleve.suite().CodeProgramme).empty(),
              hasSection);
  }
}

// The rules' own tests damage each format far more often; this one is for what the forms then do.
TEST(EveryProgram, SurvivesAChildInADamagedClassFolder) {
  const Text settings = DécritProgramme().réglages.fichier;
  const Text extension = settings.substr(settings.find(u'.'));
  Random random(Setting("TASSEIN_MONKEY_SEED", 1));
  // The usual 1500 actions give 6 visits, of 200 actions at most.
  for (int visit = 0; visit < Setting("TASSEIN_MONKEY_ACTIONS", 1500) / 250; ++visit) {
    SCOPED_TRACE("visit " + std::to_string(visit));
    Eleve eleve;
    eleve.checksLayout = false;
    for (const Text& name : eleve.folder.names()) {
      // About one in three of the files with the settings file's extension is damaged.
      if (!lower(name).ends_with(extension) || random.below(3) > 0) continue;
      eleve.folder.writeBytes(name, Damaged(eleve.folder.readBytes(name), random));
    }
    Text progress(random.below(70), u' ');
    const int spread = random.between(1, 190);
    // The codes run from 65 to 65 + 189 = 254 at the widest, and a spread of 1 gives a line of
    // A's.
    for (char16_t& letter : progress) letter = Chr('A' + random.below(spread));
    eleve.setProgress(fromWindows1252(Damaged(*toWindows1252(progress), random)));

    eleve.start(visit);
    for (int action = 0; action < 200 && !eleve.ended(); ++action) {
      ASSERT_TRUE(eleve.hasWayOn()) << toUtf8(eleve.caption());
      eleve.actAtRandom(random, {u"12\r"});
    }
  }
}

}  // namespace
}  // namespace shell
