/*
 * Plays whole sessions of a two-theme catalogue and checks what the pupil sees, the points and the
 * progress string. Each test builds its own Joueuse, whose files and session start fresh, then
 * moves by clicks and keys alone, apart from a few files or a progress string set beforehand. In
 * that string the first two letters stand for the themes, the next ones for the games of La mer,
 * and the points follow the slash. Several tests send a second key press at a set delay, to check
 * that it does not act on a screen the pupil has not yet seen.
 */
#include "joueuse.h"

namespace zivu {

namespace {

constexpr TextView kAccueil = u"Zivu - 1 - Accueil", kGrille = u"zivu - 4 - Choix du jeu";

// The second game asks for item 3, in the zone from 1500, 3000 to 2250, 3900.
const std::vector<JeuDEssai> kDeuxJeux{
    AvecMot(Sorte::Pendu, u"MER"),
    AvecMot(Sorte::Pendu, u"SEL", u"00103100200150260Où est le sel ?"),
};

// Game 2 is played first, so ABAB/ 35 reads: first theme untouched, La mer begun, game 1 to do,
// game 2 done. The 35 points are 30 for the word and 5 for the picture question.
TEST(Parcours, AThemeIsPlayedFromTheWorkButtonToANewRecord) {
  Joueuse léa(kDeuxJeux);
  léa.checksLargeScreens = true;
  léa.startWork();
  EXPECT_EQ(léa.progress(), u"AA");
  léa.doubleClick(u"La mer");
  EXPECT_EQ(léa.progress(), u"ABAA");
  EXPECT_TRUE(léa.sees(u"Voici la mer."));
  léa.click(u"S U I T E");
  EXPECT_TRUE(léa.sees(u"Voici la grille qui contiendra les  2 questions."));
  léa.click(u"S U I T E");

  léa.OuvreJeu(2);
  léa.Gagne();
  léa.Continue();
  EXPECT_EQ(léa.progress(), u"ABAB/ 35");
  léa.OuvreJeu(1);
  léa.Gagne();
  EXPECT_TRUE(léa.sees(u"Un crustacé."));
  léa.Continue();
  EXPECT_EQ(léa.caption(), u"RECAPITULATION");
  léa.click(u"OK");

  léa.doubleClick(u"  crabe");
  léa.press(Key::Enter);  // On the line just emptied.
  // A wrong answer: the second definition, "Elle roule.", belongs to vague, so the explanation of
  // vague is shown and the definition stays to be answered.
  léa.doubleClick(u"  phare");
  EXPECT_TRUE(léa.sees(u"vague\nDe l'eau qui bouge."));
  léa.doubleClick(u"  vague");
  léa.doubleClick(u"  phare");
  léa.click(u"OK");
  EXPECT_TRUE(léa.sees(u"Tu as obtenu  90 points.\n\nTu viens d'établir le premier record."));
  // The C marks La mer as finished. The two games and the question bring 65 points, and the
  // revision, with its one mistake, adds 25.
  EXPECT_EQ(léa.results(), u"RESULT£\r\nZIVU\r\nACBB/ 90\r\n");
  // Only the second pair changes, since 90 beats the 0 that La mer started with.
  EXPECT_EQ(léa.folder.read(u"records.zvu"), u" 120\r\nMarie-Charlotte-Anne\r\n 90\r\nLéa\r\n");

  léa.click(u"Continuer ZIVU");
  léa.chooseMenu(u"les &Records", u"&Voir les records");
  léa.screenshot("zivu-records");
  // The list shows the first 15 characters of the 20-character name.
  EXPECT_EQ(léa.find(u"Marie").text, u"Marie-Charlotte");
  EXPECT_FALSE(léa.sees(u"Continuer ZIVU"));
  léa.press(Key::Enter);

  léa.pressWorkButton();
  léa.doubleClick(u"La mer");
  // Refusing to replay a finished theme keeps its result; accepting, below, clears the games and
  // the points.
  léa.click(u"Non");
  EXPECT_EQ(léa.progress(), u"ACBB/ 90");
  léa.doubleClick(u"La mer");
  léa.click(u"Oui");
  EXPECT_EQ(léa.progress(), u"ABAA");
  EXPECT_EQ(léa.Points(), 0);
}

TEST(Parcours, AThemeLeftHalfwayResumesWithThePointsOfItsLastFinishedGame) {
  Joueuse léa(kDeuxJeux);
  léa.Commence();
  léa.Gagne();
  léa.Continue();
  léa.OuvreJeu(2);
  // Two right letters out of three. What they earn is dropped with the abandoned game, so the
  // points come back as 30, those of game 1.
  léa.type(u"se");
  léa.click(u" ABANDON");
  léa.click(u"Oui");
  EXPECT_EQ(léa.caption(), kAccueil);

  léa.pressWorkButton();
  EXPECT_EQ(léa.caption(), u"Tu as déjà commencé La mer");
  léa.click(u"Oui");
  léa.click(u"S U I T E");
  léa.click(u"S U I T E");
  EXPECT_EQ(léa.Points(), 30);
  léa.CliqueCase({0, 0});
  EXPECT_TRUE(léa.sees(u"Tu as déjà fait ce jeu."));

  léa.startWork();
  léa.click(u"Non");
  // Declining to resume turns the theme's B back to A but keeps the finished game and its points.
  EXPECT_EQ(léa.progress(), u"AABA/ 30");
  EXPECT_TRUE(léa.sees(u"Clique 2 fois sur le thème"));
}

TEST(Parcours, TheGridChoosesOnlyGames) {
  Joueuse léa({kDeuxJeux[0], AvecMot(Sorte::Revers, u"SEL")});
  léa.VaALaGrille();
  léa.CliqueCase({0, 1});
  EXPECT_TRUE(léa.sees(u"Tu as choisi REVERS."));
  // With two games in a row of four, this cell holds none.
  léa.CliqueCase({0, 2});
  EXPECT_FALSE(léa.sees(u"O U I"));
  const Rect grille = léa.focused()->at();
  // Below column 0, just inside the control's bottom edge: being on the grid control is not
  // enough, the click must fall on a game's cell.
  léa.click(Point{grille.left + 300, grille.bottom() - 12});
  EXPECT_FALSE(léa.sees(u"O U I"));

  // Two Lefts reach game 1 from column 2, and Down and Up must not leave the single row. The first
  // Enter chooses the game, the second confirms it.
  for (const Key touche : {Key::Down, Key::Left, Key::Left, Key::Up, Key::Enter, Key::Enter}) {
    léa.press(touche);
  }
  EXPECT_EQ(léa.caption(), u"Jeu du Pendu");
}

TEST(Parcours, ThePictureQuestionChargesMistakesAndHintsAndPaysOnce) {
  Joueuse léa({kDeuxJeux[1], kDeuxJeux[0]});
  léa.Commence();
  léa.Gagne();
  léa.click(u"Pour continuer");
  // Left of the zone, which starts at 1500. The double click costs 5 points once, not twice: 30
  // becomes 25.
  léa.doubleClick(Point{1400, 3500});
  EXPECT_EQ(léa.Points(), 25);
  léa.waits(700ms);
  léa.type(u"x4\r");
  léa.waits(700ms);
  léa.type(u"\r");
  EXPECT_TRUE(léa.sees(u"C'est le No  3. Clique dessus."));
  léa.doubleClick(u"Si tu ne sais pas");
  // The wrong number and the hints have cost 11 points since the 25 above.
  EXPECT_EQ(léa.Points(), 14);

  // The right number, then a click inside the zone, pays 5 points once in spite of the extra
  // Enter: 14 becomes 19.
  léa.type(u"3\r\r");
  léa.click(Point{2000, 3500});
  léa.screenshot("zivu-question-oui");
  léa.waits(500ms);
  EXPECT_EQ(léa.progress(), u"ABBA/ 19");
  EXPECT_EQ(léa.caption(), kGrille);
  léa.click(u"RETOUR / ABANDON");
  EXPECT_EQ(léa.caption(), kAccueil);
}

// Children press Enter twice. The second press comes before they have seen what the first opened,
// and must not act on it; what they type once it shows is taken at once.
TEST(Parcours, AnEnterTypedAheadOfAGameDoesNotPlayIt) {
  struct Cas {
    JeuDEssai jeu;
    Text enAttente;  ///< What the game shows until the pupil acts.
  };
  const std::vector<Cas> cas{
      {{Sorte::CalcMent, Liste(11, u"20 + 6"), {}, Liste(11, u"26")}, u"20 + 6"},
      {{Sorte::UnDeTrop, {u"mot 1", u"mot 2", u"mot 3"}, {u"sel"}, {u"Il sale."}}, u"OK "},
      {AvecMot(Sorte::Clignote, u"CRABE"), u"P R E T"},
  };
  for (const Cas& un : cas) {
    Joueuse léa({un.jeu});
    léa.VaALaGrille();
    léa.CliqueCase({0, 0});
    léa.press(Key::Enter);
    // Both presses come before the pupil could have read the board, so they must neither answer,
    // nor charge, nor beep.
    for (const Duration écart : {50ms, 150ms}) léa.pressAhead(Key::Enter, écart);
    EXPECT_EQ(léa.Points(), 0);
    EXPECT_EQ(léa.machine.beeps, 0);
    EXPECT_TRUE(léa.sees(un.enAttente));
    // Enter alone would give an empty answer to a sum, so a real one is typed; in the other games
    // Enter presses the button on show.
    if (un.jeu.sorte == Sorte::CalcMent) {
      léa.type(u"26\r");
      EXPECT_EQ(léa.Points(), 10);
    } else {
      léa.press(Key::Enter);
      EXPECT_FALSE(léa.sees(un.enAttente));
    }
  }
}

/// A step that shows something new, and a second press that comes too soon after it to have been
/// meant for it: Enter again, or the second half of a double click.
struct Réflexe {
  std::string nom;
  std::vector<JeuDEssai> jeux;
  // Brings the pupil to just before the step, with `nouveau` not yet on screen.
  std::function<void(Joueuse&)> arrive;
  /// The step, then the second press `écart` after it.
  std::function<void(Joueuse&, Duration écart)> geste;
  // Each delay gets a run of its own, and must stay under the 450 ms at which the test presses
  // again.
  std::vector<Duration> écarts;
  int gain;      ///< What the step earns.
  Text nouveau;  ///< What the step shows.
  Text ensuite;  ///< What Enter brings once the step has been seen.
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes, so it must stay in the namespace of Réflexe.
void PrintTo(const Réflexe& cas, std::ostream* sortie) {
  *sortie << cas.nom;
}

std::vector<Réflexe> LesRéflexes() {
  const auto présentation = [](Joueuse& léa) {
    léa.startWork();
    léa.doubleClick(u"La mer");
  };
  // Turns a plain step into a `geste` by adding an Enter after the delay. The step is captured by
  // value, as in the helpers below, because the lambdas outlive this function.
  const auto entréeAprès = [](std::function<void(Joueuse&)> pas) {
    return [pas](Joueuse& léa, Duration écart) {
      pas(léa);
      léa.pressAhead(Key::Enter, écart);
    };
  };
  const auto tape = [](Text touches) { return [touches](Joueuse& léa) { léa.type(touches); }; };
  // A right pair, which does not end the game.
  const auto premièrePaire = [](Joueuse& léa) { léa.type(léa.PaireSecrète(u'L') + u"\r"); };
  const auto segment = [](char16_t lettre) {
    return [lettre](Joueuse& léa) {
      léa.click(*léa.Sur(kYellow).back().control);
      léa.type(Text(1, lettre));
    };
  };
  // A second game still to play, so that Enter on the win panel leads back to the grid and not to
  // the revision.
  const JeuDEssai suivant = AvecMot(Sorte::Pendu, u"A");
  const Text voici = u"Voici la grille qui contiendra les  2 questions.";
  const Text grille = u"RETOUR / ABANDON";
  return {
      {"PresentationEnter",
       kDeuxJeux,
       présentation,
       entréeAprès([](Joueuse& léa) { léa.press(Key::Enter); }),
       {80ms, 150ms},
       0,
       voici,
       grille},
      {"PresentationDoubleClick",
       kDeuxJeux,
       présentation,
       [](Joueuse& léa, Duration écart) { léa.doubleClick(u"S U I T E", écart); },
       {80ms, 400ms},
       0,
       voici,
       grille},
      {"Pendu",
       {AvecMot(Sorte::Pendu, u"MER"), suivant},
       [](Joueuse& léa) {
         léa.Commence();
         // Two of the three letters, so that the step's r wins the game.
         léa.type(u"me");
       },
       entréeAprès(tape(u"r")),
       {80ms, 150ms},
       10,
       u"Un crustacé.",
       grille},
      {"Segments",
       {AvecMot(Sorte::Segments, u"MER"), suivant},
       [=](Joueuse& léa) {
         léa.Commence();
         // The last yellow label is filled first, so R and E go in here and M is left for the
         // step.
         segment(u'R')(léa);
         segment(u'E')(léa);
       },
       entréeAprès(segment(u'M')),
       {80ms, 150ms},
       10,
       u"Un crustacé.",
       grille},
      {"Secret",
       {{Sorte::Secret, {u"LE SEL."}}},
       [](Joueuse& léa) { léa.Commence(); },
       entréeAprès(premièrePaire),
       {50ms, 100ms},
       5,
       u"L* **L.",
       u"Tape bien DEUX lettres."},
      {"CalcMent",
       {{Sorte::CalcMent, Liste(3, u"20 + 6"), {}, Liste(3, u"26")}},
       [](Joueuse& léa) { léa.Commence(); },
       entréeAprès(tape(u"26\r")),
       {50ms, 100ms},
       10,
       u"Z",
       u"N O N"},
  };
}

class ChaqueReflexe : public testing::TestWithParam<Réflexe> {};

// Children press twice what needs one press. What the first press brought stays in view, nothing is
// charged, and a key pressed once the child could see it acts at once.
TEST_P(ChaqueReflexe, LeavesTheNewScreenInViewAndTakesAKeyOnceItIsSeen) {
  const Réflexe& cas = GetParam();
  for (const Duration écart : cas.écarts) {
    SCOPED_TRACE(std::to_string(écart.count()) + " ms");
    Joueuse léa(cas.jeux);
    cas.arrive(léa);
    // Taken after `arrive`, whose own moves may already have earned points.
    const int départ = léa.Points();
    // Without this check, text already on screen would let the test pass without the step doing
    // anything.
    ASSERT_FALSE(léa.sees(cas.nouveau));
    cas.geste(léa, écart);
    EXPECT_TRUE(léa.sees(cas.nouveau));
    EXPECT_FALSE(léa.sees(cas.ensuite));
    EXPECT_FALSE(léa.seesMessage());
    EXPECT_EQ(léa.Points(), départ + cas.gain);
    EXPECT_EQ(léa.machine.beeps, 0);
    // Brings the third press to 450 ms after the step, whatever the delay: 80 ms leaves 370, 400
    // ms leaves 50.
    léa.pressAhead(Key::Enter, 450ms - écart);
    EXPECT_TRUE(léa.sees(cas.ensuite));
  }
}

INSTANTIATE_TEST_SUITE_P(Parcours, ChaqueReflexe, testing::ValuesIn(LesRéflexes()));

TEST(Parcours, AnEnterTypedAheadOfThePictureQuestionBuysNoHint) {
  Joueuse léa({kDeuxJeux[1], kDeuxJeux[0]});
  léa.Commence();
  léa.Gagne();
  const int points = léa.Points();
  léa.press(Key::Enter);
  // The first Enter opens the question. An empty answer there brings a hint, so this one, 100 ms
  // later, must be ignored.
  léa.pressAhead(Key::Enter, 100ms);
  EXPECT_EQ(léa.Points(), points);
  EXPECT_FALSE(léa.sees(u"C'est le No"));
  // Typed with no wait: a real answer is taken at once and earns its 5 points.
  léa.type(u"3\r");
  EXPECT_TRUE(léa.sees(u"O U I"));
  EXPECT_EQ(léa.Points(), points + 5);
}

TEST(Parcours, AnEnterTypedAheadOfTheResultsLeavesThemInView) {
  // With a single game, winning it leads straight to the revision.
  Joueuse léa({kDeuxJeux[0]});
  léa.Commence();
  léa.Gagne();
  léa.Continue();
  léa.click(u"OK");
  // The words in the order of their definitions, so no mistake is made.
  for (const TextView mot : {u"  crabe", u"  vague", u"  phare"}) léa.doubleClick(mot);
  ASSERT_EQ(léa.caption(), u"THEME FINI");
  léa.press(Key::Enter);
  // Had this press counted, the results would have closed before being read; the Enter further
  // down, once they are seen, does close them.
  léa.pressAhead(Key::Enter, 100ms);
  EXPECT_EQ(léa.caption(), u"ZIVU - Résultats");
  EXPECT_TRUE(léa.sees(u"Tu as obtenu"));
  léa.press(Key::Enter);
  EXPECT_EQ(léa.caption(), kAccueil);
}

TEST(Parcours, TheLexiconExplainsEachWordReached) {
  Joueuse léa(kDeuxJeux);
  léa.Commence();
  léa.click(u"VOIR LE LEXIQUE");
  léa.click(u"phare");
  // The lexicon file gives phare the text " Vide", which must not be shown as an explanation.
  EXPECT_FALSE(léa.sees(u"Vide"));
  léa.press(Key::Down);
  EXPECT_TRUE(léa.sees(u"De l'eau qui bouge."));
}

TEST(Parcours, AThemeThatCannotBeReadChangesNoProgressAndLeavesTheList) {
  Joueuse léa(kDeuxJeux);
  // Two bytes, the signature of a bitmap and nothing after it, so the picture cannot be loaded.
  léa.folder.write(u"chateau.bmp", u"BM");
  // La mer is begun, with game 1 done, so the program offers to resume it.
  léa.setProgress(u"ABBA/ 30");
  léa.startWork();
  léa.click(u"Oui");
  EXPECT_TRUE(léa.sees(u"chateau.bmp"));
  léa.click(u"OK");
  // A second try, from the list this time, fails too and still leaves the saved progress as it
  // was.
  léa.doubleClick(u"La mer");
  EXPECT_EQ(léa.caption(), u"ERREUR DE FICHIER");
  EXPECT_EQ(léa.progress(), u"ABBA/ 30");
}

}  // namespace

}  // namespace zivu
