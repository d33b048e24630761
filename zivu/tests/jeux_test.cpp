/*
 * Plays the boards through Joueuse, a scripted pupil who clicks, types and waits, and checks the
 * points, the captions and the progress line. Two tables feed the parameterised tests: TousLesJeux
 * has games at their largest with one mistake, and LesRefus has the mistakes that "N O N" answers,
 * made twice and then varied. Their gestures are functions, built with the table and played later
 * on a pupil. The tests after them each pin down one rule of a game. Every test makes its own
 * pupil, so nothing passes from one to the next.
 */
#include <algorithm>
#include <filesystem>

#include "joueuse.h"
#include "shell/testing/damage.h"
#include "zivu/forms/pieces.h"
#include "zivu/rules/jeux/coup.h"

namespace zivu {

namespace {

using Kind = Control::Kind;

// A word of up to 19 letters, the most that a board takes. They are all different, so each letter
// has one place, and X is not among them, which lets the cases type it as a mistake.
Text Long(int lettres) {
  return slice(u"MAZOUTWYBCDEFGHIJKL", 0, lettres);
}

Liste Numérotés(const Text& début, int nombre) {
  Liste liste;
  for (int i = 1; i <= nombre; ++i) liste.push_back(début + Chiffres(i));
  return liste;
}

/// Each game at its largest, with one mistake, what that costs, and what a clean win then earns.
struct Cas {
  std::string nom;
  JeuDEssai jeu;
  std::function<void(Joueuse&)> faute;
  // A positive number: the test expects the score to be minus this.
  int coût;
  std::optional<int> gain;  ///< None where it depends on the draw.
};

// GoogleTest finds this by the type of its argument, and names the game in a failure instead of
// printing the bytes of the struct.
void PrintTo(const Cas& cas, std::ostream* sortie) {
  *sortie << cas.nom;
}

// The gesture is played long after this call, so it keeps its own copy of the text.
auto Tape(Text touches) {
  return [touches](Joueuse& léa) { léa.type(touches); };
}
auto Clique(Text texte) {
  return [texte](Joueuse& léa) { léa.click(texte); };
}
auto Choisit(Text ligne) {
  return [ligne](Joueuse& léa) { léa.doubleClick(ligne); };
}

std::vector<Cas> TousLesJeux() {
  using enum Sorte;
  const Liste indices = Numérotés(u"Indice ", 13), onze = Numérotés(u"mot ", 11);
  const Liste horizontaux = Numérotés(u"MOT", 9);
  // The words from Long begin with M, so any other live letter is wrong as a first answer. It
  // returns after one click, since the list of sights is out of date from then on.
  const auto mauvaiseLettre = [](Joueuse& léa) {
    for (const Sight& vu : léa.sights(Kind::Button)) {
      if (vu.enabled && length(vu.text) == 1 && vu.text != u"M") return léa.click(vu.at.centre());
    }
  };
  const auto horsColonne = [](Joueuse& léa) {
    léa.click(léa.find(u"ABCDEFG").at.moved(600, 0).centre());
  };
  // Claims the letter after half a second, before the right one has come up, then closes the
  // message that answers.
  const auto tropTôt = [](Joueuse& léa) {
    léa.waits(500ms);
    léa.click(u"< C'EST LA BONNE LETTRE >");
    léa.click(u"OK");
  };
  const auto rien = [](Joueuse&) {};
  // The sizes are the limits of limites.cpp, and the gains follow from the rules: 11 letters at 10
  // make 110 for Pendu, and two right lines make 20 for QcmMult. The secret message has 7 + 70 + 1
  // = 78 characters but only four different letters, L, E, A and U, so it brings 4 times 5.
  return {
      {"UnDeTrop",
       {UnDeTrop, Numérotés(u"mot ", 10), {u"sel"}, {u"Il sale."}},
       Choisit(u"mot 3"),
       5,
       10},
      {"Qcm", {Qcm, onze, {u"11"}, indices}, Choisit(u"mot 3"), 3, 10},
      {"QcmMult",
       {QcmMult, {u"a", u"b", u"c", u"-"}, {u"1", u"0", u"1", u"2"}, indices},
       Choisit(u"  b"),
       5,
       20},
      {"Syllabes",
       {Syllabes, {u"be", u"cra", u"bé"}, {u"crabe", u"bébé"}, indices},
       Clique(u"LE MOT EST ENTIER"),
       5,
       20},
      {"Pendu", AvecMot(Pendu, Long(11)), Tape(u"1,x"), 3, 110},
      {"MeliMelo", AvecMot(MéliMélo, Long(11)), mauvaiseLettre, 5, 110},
      {"Segments", AvecMot(Segments, Long(9)), Tape(u"1x"), 5, 90},
      {"CalcMent", {CalcMent, Liste(11, u"20 + 6"), {}, Liste(11, u"26")}, Tape(u"x7\r\b"), 5, 110},
      {"VerticalDebut", {VerticalDébut, indices, {Long(9)}, horizontaux}, Tape(u"x"), 5, 90},
      {"VerticalFin", {VerticalFin, indices, {Long(9)}, horizontaux}, Tape(u"x"), 5, 90},
      {"Gratte", AvecMot(Gratte, Long(10)),
       [](Joueuse& léa) {
         // Scratches one cell, at the price of kGrattage. The word has ten letters for ten cells,
         // so there is a letter under each.
         léa.click(Point{900, 3200});
       },
       5, 10},
      {"Tirettes", AvecMot(Tirettes, Long(11)), Clique(u"Quand tu auras composé"), 10, 10},
      {"Secret", {Secret, {u"L'EAU, " + repeated(u'A', 70) + u"."}}, Tape(u"aa\r"), 5, 20},
      {"Grille", {Grille, Liste(6), {Long(13)}, indices}, mauvaiseLettre, 5, 130},
      {"Clignote", AvecMot(Clignote, Long(19)), rien, 0, 30},
      {"Revers", AvecMot(Revers, Long(13)), Clique(u"LE  MOT  EST  CONSTRUIT."), 5, std::nullopt},
      {"Zigzags", AvecMot(Zigzags, Long(11)), horsColonne, 5, 20},
      {"Attrape", AvecMot(Attrape, Long(16)), tropTôt, 5, 160},
      {"Encadre", AvecMot(Encadre, Long(16)), Tape(u"\rPE\rt\rc\rb\r"), 1 + 5 + 1 + 5, 160},
      {"Dactylo", AvecMot(Dactylo, Long(16)), Tape(u"x"), 0, 16 * 24},
      {"Crible", AvecMot(Crible, Long(13)), Tape(u"le" + Long(13) + u"\r"), 10, 130},
      {"Tranches", AvecMot(Tranches, Long(16)), Clique(u"une tranche de plus"), 10, 80},
  };
}

/// Double-clicks everything on the board, and types.
void ToucheATout(Joueuse& léa) {
  // The sights are listed once, before the first click, so whatever the clicks bring up is not
  // clicked in its turn.
  for (const Sight& vu : léa.sights()) {
    // Keeps to the band of the form where the board lies, and spares the line that would leave the
    // game.
    if (vu.at.top > 1800 && vu.at.top < 6200 && !contains(vu.text, u"Pour continuer")) {
      léa.doubleClick(Point{vu.at.left + 30, vu.at.top + 30});
    }
  }
  léa.type(u"ma");
}

// Each text with its position, so that two lists are equal only if nothing has changed its words
// or moved. A change of colour alone goes unnoticed.
Liste Ecran(const Joueuse& léa) {
  Liste textes;
  for (const Sight& vu : léa.sights()) textes.push_back(vu.text + Str(vu.at.left) + Str(vu.at.top));
  return textes;
}

class ChaqueJeu : public testing::TestWithParam<Cas> {};

TEST_P(ChaqueJeu, ChargesAMistakeOutlastsSideTripsAndPaysItsWinOnce) {
  const Cas& cas = GetParam();
  // The second game keeps the theme from being finished, so the progress line can still be read at
  // the end.
  Joueuse léa({cas.jeu, AvecMot(Sorte::Pendu, u"A")});
  léa.Commence();
  cas.faute(léa);
  léa.screenshot("zivu-limite-" + cas.nom);
  EXPECT_EQ(léa.Points(), -cas.coût);
  léa.waits(500ms);
  EXPECT_FALSE(léa.sees(u"N O N"));

  const Liste avant = Ecran(léa);
  for (const auto& [détour, retour] : {std::pair(u"VOIR LE LEXIQUE", u"RETOUR"),
                                       {u"VOIR L'IMAGE", u"RETOUR"},
                                       {u" ABANDON", u"Non"}}) {
    léa.click(détour);
    // Long enough for a timed game to lose points or move on if its clock ran while the board is
    // hidden. Attrape, for one, lets a letter go by in 10 seconds.
    léa.waits(20s);
    léa.click(retour);
    EXPECT_EQ(Ecran(léa), avant);
  }

  léa.Gagne();
  EXPECT_TRUE(léa.sees(u"Un crustacé."));
  const int points = léa.Points();
  if (cas.gain) {
    // For Pendu, 110 for the letters less 3 for the mistake leaves 107.
    EXPECT_EQ(points, *cas.gain - cas.coût);
  }
  // The game is won, so neither these clicks and keys nor the wait may change the score that the
  // progress line records below.
  ToucheATout(léa);
  léa.waits(20s);
  léa.Continue();
  // Two themes, the second under way, then its two games, the first one done. Str puts a space
  // before the number, hence "/ 10" for 10 points.
  EXPECT_EQ(léa.progress(), u"ABBA/" + Str(points));
}

TEST_P(ChaqueJeu, LeavesNothingBehindWhenAbandoned) {
  Joueuse léa({GetParam().jeu});
  léa.Commence();
  // Dactylo counts its delay only from this click, so without it the game would be left before its
  // clock had started.
  if (GetParam().jeu.sorte == Sorte::Dactylo) léa.click(u"Quand tu seras prêt(e)");
  GetParam().faute(léa);
  léa.click(u" ABANDON");
  léa.click(u"Oui");
  EXPECT_EQ(léa.caption(), u"Zivu - 1 - Accueil");
  EXPECT_FALSE(léa.desktop().idleTime());
  // The mistake has cost points, yet the line has no "/": an abandoned game is neither marked as
  // done nor charged.
  EXPECT_EQ(léa.progress(), u"ABA");
}

TEST_P(ChaqueJeu, AltF4AsksBeforeAbandoning) {
  Joueuse léa({GetParam().jeu});
  léa.Commence();
  // Calcul mental has a close box, which Alt+F4 clicks.
  if (!léa.desktop().top()->hasCloseBox()) {
    léa.pressAltF4();
    EXPECT_EQ(léa.caption(), u"ABANDON ? ");
    léa.click(u"Non");
    // "Non" must leave the same game on, not merely close the question.
    EXPECT_EQ(léa.SéanceEnCours().NuméroDuJeu(), 1);
    léa.pressAltF4();
    EXPECT_FALSE(léa.ended());
    léa.click(u"Oui");
  } else {
    // Held down, it repeats: one request, which closes the game and nothing more.
    léa.pressAltF4();
    léa.pressAltF4();
    EXPECT_FALSE(léa.seesMessage());
    léa.waits(1s);
  }
  EXPECT_EQ(léa.caption(), u"Zivu - 1 - Accueil");
  // Back on the first form, the same keys now ask about leaving the program, which shows that the
  // earlier presses went to the game alone.
  léa.pressAltF4();
  EXPECT_TRUE(léa.sees(u"CONFIRMATION-Retour à Windows"));
  EXPECT_FALSE(léa.ended());
}

// Left to itself, the whole program's monkey seldom gets as far as a given game.
TEST_P(ChaqueJeu, SurvivesAChildAtTheKeyboard) {
  Joueuse léa({GetParam().jeu});
  Random hasard(Setting("TASSEIN_MONKEY_SEED", 1));
  léa.Commence();
  // By default 1500 / 10, so 150 random actions for each game.
  for (int reste = Setting("TASSEIN_MONKEY_ACTIONS", 1500) / 10; reste > 0; --reste) {
    léa.actAtRandom(hasard, {u"maz\r", Text(40, u'w')});
    if (léa.caption() == u"Zivu - 1 - Accueil") {
      // The random actions have left the game, so the theme starts again as new and the actions
      // still to come are spent on the same game.
      léa.setProgress(u"AA");
      léa.Commence();
    }
    ASSERT_TRUE(léa.hasWayOn()) << toUtf8(léa.caption());
  }
}

INSTANTIATE_TEST_SUITE_P(Jeux, ChaqueJeu, testing::ValuesIn(TousLesJeux()));

using Geste = std::function<void(Joueuse&)>;

/// Where "N O N" answers a mistake: one mistake made twice within a double click, another, what
/// each costs with the moves that make it, and what the right answers then earn.
struct Refus {
  std::string nom;
  std::vector<JeuDEssai> jeux;
  Geste doublée, autre;
  int coût;
  std::optional<int> gain;  ///< None where it depends on the draw.
  Geste début = [](Joueuse& léa) { léa.Commence(); };
  /// Plays the right answers, then anything, which must count no more.
  Geste fin = [](Joueuse& léa) {
    léa.Gagne();
    EXPECT_TRUE(léa.sees(u"Pour continuer, clique ici."));
    ToucheATout(léa);
  };
};

void PrintTo(const Refus& cas, std::ostream* sortie) {
  *sortie << cas.nom;
}

template <class... Gestes>
Geste Puis(Gestes... gestes) {
  // The fold over the comma plays the gestures from left to right. They are captured by copy,
  // since the result outlives this call and is played more than once.
  return [=](Joueuse& léa) { (gestes(léa), ...); };
}
/// Enter after a double click chooses the line again.
auto DeuxFois(Text ligne) {
  return Puis(Choisit(ligne), [](Joueuse& léa) { léa.press(Key::Enter); });
}
auto DoubleClic(Text texte) {
  return [texte](Joueuse& léa) { léa.doubleClick(texte); };
}
auto DoubleClicEn(Point place) {
  return [place](Joueuse& léa) { léa.doubleClick(place); };
}
auto ClicEn(Point place) {
  return [place](Joueuse& léa) { léa.click(place); };
}

/// The live letter buttons that are not `bonne`, with different letters.
std::vector<Sight> AutresLettres(const Joueuse& léa, TextView bonne) {
  // One button for each letter, so that the first and the second of the list are two different
  // mistakes even if the board shows a letter twice.
  std::vector<Sight> boutons;
  for (const Sight& vu : léa.sights(Kind::Button)) {
    const auto déjà = [&](const Sight& autre) { return autre.text == vu.text; };
    if (vu.enabled && length(vu.text) == 1 && vu.text != bonne &&
        std::ranges::none_of(boutons, déjà)) {
      boutons.push_back(vu);
    }
  }
  return boutons;
}

/// The place of a letter in the first row of the alphabet where nothing is found.
Point DansLAlphabet(const Joueuse& léa, char16_t lettre) {
  // Each letter is 166 wide and Rang counts from 1, so A is clicked at 166 - 83 = 83, the middle
  // of its column, and B at 249.
  const Rect alphabet = léa.find(kAlphabet).at;
  return {alphabet.left + 166 * Rang(lettre) - 83, alphabet.centre().y};
}

std::vector<Refus> LesRefus() {
  using enum Sorte;
  // Item 3, in the zone from 1500, 3000 to 2250, 3900.
  const JeuDEssai question = AvecMot(Pendu, u"SEL", u"00103100200150260Où est le sel ?");
  const Geste commence = [](Joueuse& léa) { léa.Commence(); };
  const auto pion = [](int numéro) {
    // The counter is looked up when the gesture is played, as there is no board yet when the table
    // is built.
    return [numéro](Joueuse& léa) { léa.click(léa.Imprimés().at(numéro).at.centre()); };
  };
  // Each first gesture gives the same wrong answer twice at once, for a single charge. In
  // Syllabes, the first press empties the assembly, so the second one judges an empty word, and
  // must still pass for the same mistake. In Revers, 2 is for turning a counter and 5 for the
  // refusal. Tirettes has to move a strip before its other mistake, and moves it back so that the
  // right answer can follow.
  return {
      {"UnDeTrop",
       {{UnDeTrop, {u"thym", u"sauge"}, {u"sel"}, {u"Il sale."}}},
       DeuxFois(u"   thym"),
       Choisit(u"   sauge"),
       5,
       10},
      {"Qcm", {{Qcm, {u"a", u"b", u"c"}, {u"3"}}}, DeuxFois(u"  a"), Choisit(u"  b"), 3, 10},
      {"Syllabes",
       {{Syllabes, {u"or", u"os"}, {u"or", u"os"}, Liste(2)}},
       Puis(Choisit(u"  os"), Clique(u"LE MOT EST ENTIER"), Clique(u"LE MOT EST ENTIER")),
       Puis(Choisit(u"  or"), Choisit(u"  os"), Clique(u"LE MOT EST ENTIER")),
       5,
       20},
      {"MeliMelo", {AvecMot(MéliMélo, u"MER")}, DoubleClic(u"E"), Clique(u"R"), 5, 30},
      {"Segments", {AvecMot(Segments, u"MER")}, Tape(u"xx"), Tape(u"y"), 5, 30},
      {"Vertical",
       {{VerticalDébut, Liste(3), {u"MER"}, {u"MAS", u"EAU", u"RAT"}}},
       Tape(u"xx"),
       Tape(u"y"),
       5,
       30},
      {"CalcMent",
       {{CalcMent, Liste(3, u"20 + 6"), {}, Liste(3, u"26")}},
       Tape(u"7\r\r\b"),
       Tape(u"8\r\b"),
       5,
       30},
      {"Gratte",
       {AvecMot(Gratte, u"MER")},
       Tape(u"sel\r\r"),
       Tape(u"vin\r"),
       10,
       10,
       Puis(commence, Clique(u"Quand tu voudras écrire"))},
      {"Tirettes",
       {AvecMot(Tirettes, u"MER")},
       DoubleClic(u"Quand tu auras composé"),
       Puis(Clique(u"→"), Clique(u"Quand tu auras composé"), Clique(u"←")),
       10,
       10},
      {"Secret", {{Secret, {u"LE SEL."}}}, Tape(u"aa\raa\r"), Tape(u"bb\r"), 5, 15},
      {"Grille",
       {{Grille, Liste(4), {u"MER"}, Liste(3, u"Une aide.")}},
       [](Joueuse& léa) { léa.doubleClick(AutresLettres(léa, u"M").at(0).at.centre()); },
       [](Joueuse& léa) { léa.click(AutresLettres(léa, u"M").at(1).at.centre()); },
       5,
       30},
      {"Clignote",
       {AvecMot(Clignote, u"MER")},
       Tape(u"sel\r\r"),
       Tape(u"vin\r"),
       5,
       30,
       Puis(commence, Clique(u"P R E T"), Clique(u"Pour écrire le mot"))},
      {"Revers",
       {AvecMot(Revers, u"MER")},
       Puis(pion(0), DoubleClic(u"LE  MOT  EST  CONSTRUIT.")),
       Puis(pion(2), Clique(u"LE  MOT  EST  CONSTRUIT.")),
       2 + 5,
       std::nullopt},
      {"Zigzags",
       {AvecMot(Zigzags, u"MER")},
       [](Joueuse& léa) { léa.doubleClick(DansLAlphabet(léa, u'A')); },
       [](Joueuse& léa) { léa.click(DansLAlphabet(léa, u'B')); },
       5,
       20},
      {"Crible", {AvecMot(Crible, u"MER")}, Tape(u"sel\r\r"), Tape(u"vin\r"), 10, 30},
      {"Tranches",
       {AvecMot(Tranches, u"MER")},
       Tape(u"sel\r\r"),
       Tape(u"vin\r"),
       20,
       80,
       Puis(commence, Clique(u"Pour écrire le mot"))},
      {.nom = "Revision",
       .jeux = {AvecMot(Pendu, u"A")},
       .doublée = DeuxFois(u"  vague"),
       .autre = Choisit(u"  phare"),
       .coût = 5,
       .gain = 30,
       .début =
           [](Joueuse& léa) {
             // The revision opens only when the theme's games are done, so its one game is won
             // first. The 30 points are for three words at 10 each.
             léa.Commence();
             léa.Gagne();
             léa.Continue();
             léa.click(u"OK");
           },
       .fin = [](Joueuse& léa) { léa.Révise(); }},
      {.nom = "Image",
       .jeux = {question, AvecMot(Pendu, u"A")},
       .doublée = DoubleClicEn({1400, 3500}),
       .autre = ClicEn({4000, 3500}),
       .coût = 5,
       .gain = 5,
       .début =
           [](Joueuse& léa) {
             // The question on the picture comes after a game, so the first game is won and its
             // panel left by the last click.
             léa.Commence();
             léa.Gagne();
             léa.click(u"Pour continuer");
           },
       .fin =
           [](Joueuse& léa) {
             // 2000, 3500 lies inside the target, which runs from 1500 to 2250 across and from
             // 3000 to 3900 down. The clicks at 1400 and 4000 fall outside it, and like the wrong
             // number typed after them they come too late to cost anything.
             léa.click(Point{2000, 3500});
             léa.doubleClick(Point{1400, 3500});
             léa.click(Point{4000, 3500});
             léa.type(u"4\r");
             léa.waits(500ms);
             EXPECT_EQ(léa.caption(), u"zivu - 4 - Choix du jeu");
           }},
  };
}

class ChaqueRefus : public testing::TestWithParam<Refus> {};

TEST_P(ChaqueRefus, ChargesEachDifferentMistakeAndTakesTheRightAnswerDuringTheNon) {
  const Refus& cas = GetParam();
  Joueuse léa(cas.jeux);
  cas.début(léa);
  // Not always 0: the revision and the picture question start with the points of the game won
  // before them.
  const int départ = léa.Points();
  cas.doublée(léa);
  EXPECT_EQ(léa.Points(), départ - cas.coût);
  // Just past the time of a double click, the same mistake is a new answer and is charged again.
  léa.waits(kDoubleClickTime + 50ms);
  cas.doublée(léa);
  EXPECT_EQ(léa.Points(), départ - 2 * cas.coût);
  // Made straight after the last one, but it is a different answer, so it is charged without any
  // wait.
  cas.autre(léa);
  EXPECT_EQ(léa.Points(), départ - 3 * cas.coût);
  EXPECT_TRUE(léa.sees(u"N O N"));
  léa.screenshot("zivu-refus-" + cas.nom);
  // The right answers begin while "N O N" still shows, and must be taken all the same.
  cas.fin(léa);
  if (cas.gain) {
    // For Crible, three mistakes at 10 and a word of three letters at 10 each bring the pupil back
    // to where she started.
    EXPECT_EQ(léa.Points(), départ - 3 * cas.coût + *cas.gain);
  }
}

INSTANTIATE_TEST_SUITE_P(Jeux, ChaqueRefus, testing::ValuesIn(LesRefus()));

TEST(Jeux, AWrongAnswerIsTheSameOnlyWithinADoubleClick) {
  const std::tuple<Choix, Duration, bool> essais[] = {
      {Point{1000, 1000}, 0ms, false},
      {Point{1040, 970}, 300ms, true},  // The hand slipped.
      {Point{1200, 1000}, 400ms, false},
      {Text(u"SEL"), 500ms, false},
      {Text(), 700ms, true},  // Enter again, on the box that it emptied.
      {Text(u"SEL"), 1300ms, false},
      {2, 1400ms, false},
      {2, 1500ms, true},
      {2, 2000ms, false},  // 500 ms after the last repeat, but 600 after the answer that counted.
      {2, 2400ms, true},
  };
  DernierRefus refus;
  // The rows share one DernierRefus, so their order matters: each row that is no repeat becomes
  // the answer that the next ones are compared with.
  for (const auto& [choix, quand, répète] : essais) {
    EXPECT_EQ(refus.Répète(choix, quand), répète) << quand.count();
  }
  refus.Oublie();
  // The same line as in the last rows, but nothing is left to compare it with.
  EXPECT_FALSE(refus.Répète(2, 1600ms));
}

// "N O N" goes out on its own. An answer typed while it shows, and Entered just after it went out,
// is judged at once.
TEST(Jeux, AnAnswerEnteredAsTheNonGoesOutIsJudged) {
  struct Cas {
    std::string nom;
    std::vector<JeuDEssai> jeux;
    Geste début;
    Text faux;
    Geste juste;  ///< Types the right answer, without Enter.
    int points;   ///< What both answers bring.
  };
  // The pair depends on the shift that the game drew at random, so it can be asked for only while
  // the game is on.
  const auto premièrePaire = [](Joueuse& léa) { léa.type(léa.PaireSecrète(u'L')); };
  const Cas cas[] = {
      {"CalcMent",
       {{Sorte::CalcMent, Liste(3, u"20 + 6"), {}, Liste(3, u"26")}},
       [](Joueuse& léa) { léa.Commence(); },
       u"7\r",
       Tape(u"\b26"),
       -5 + 10},
      {"Secret",
       {{Sorte::Secret, {u"LE SEL."}}},
       [](Joueuse& léa) { léa.Commence(); },
       u"aa\r",
       premièrePaire,
       -5 + 5},
      {"Crible",
       {AvecMot(Sorte::Crible, u"MER")},
       [](Joueuse& léa) { léa.Commence(); },
       u"sel\r",
       Tape(u"MER"),
       -10 + 30},
      {"Image",
       {AvecMot(Sorte::Pendu, u"SEL", u"00103100200150260Où est le sel ?"),
        AvecMot(Sorte::Pendu, u"A")},
       [](Joueuse& léa) {
         léa.Commence();
         léa.Gagne();
         léa.click(u"Pour continuer");
       },
       u"4\r",
       Tape(u"3"),
       -5 + 5},
  };
  for (const Cas& un : cas) {
    SCOPED_TRACE(un.nom);
    Joueuse léa(un.jeux);
    un.début(léa);
    const int départ = léa.Points();
    léa.type(un.faux);
    ASSERT_TRUE(léa.sees(u"N O N"));
    léa.waits(200ms);
    un.juste(léa);
    // Enter falls 600 ms after the mistake, 200 waited above and 400 here, when "N O N" has just
    // gone out.
    léa.pressAhead(Key::Enter, 400ms);
    // The right answer must count in full: for Crible, -10 and then 3 times 10 give 20.
    EXPECT_EQ(léa.Points(), départ + un.points);
  }
}

TEST(Jeux, TirettesChargesEachDoubleClickOfPressesKeptUp) {
  Joueuse léa({AvecMot(Sorte::Tirettes, u"MER")});
  léa.Commence();
  for (int appui = 0; appui < 4; ++appui) {
    if (appui > 0) léa.waits(450ms);
    léa.click(u"Quand tu auras composé");
  }
  // The presses fall at 0, 450, 900 and 1350 ms. The second is a repeat of the first. The third
  // comes 900 ms after the answer that counted, so it is charged, and the fourth repeats it: two
  // charges of 10.
  EXPECT_EQ(léa.Points(), -20);
}

TEST(Jeux, SecretTakesEnterAgainOnTheBoxAWrongPairEmptiedAsThatPair) {
  Joueuse léa({{Sorte::Secret, {u"LE SEL."}}});
  léa.Commence();
  // A letter never stands for itself, as the shift is from 1 to 8 one way or the other, so a pair
  // of equal letters is wrong whatever the draw.
  léa.type(u"aa\r");
  // The wrong pair has emptied the box. So soon after it, Enter on the empty box passes for the
  // same answer, with neither a charge nor a typing error.
  léa.pressAhead(Key::Enter, 100ms);
  léa.screenshot("zivu-secret-redit");
  EXPECT_FALSE(léa.seesMessage());
  EXPECT_EQ(léa.Points(), -5);
  léa.type(u"bb\r");
  EXPECT_EQ(léa.Points(), -10);
  EXPECT_TRUE(léa.sees(u"N O N"));

  // One letter is another answer, and the empty box Entered later is no repeat.
  léa.type(u"d\r");
  EXPECT_EQ(léa.caption(), u"ERREUR DE FRAPPE");
  léa.click(u"OK");
  léa.type(u"\b");
  léa.waits(kDoubleClickTime + 50ms);
  léa.type(u"\r");
  EXPECT_EQ(léa.caption(), u"ERREUR DE FRAPPE");
  léa.click(u"OK");
  EXPECT_EQ(léa.Points(), -10);
}

TEST(Jeux, ADoubleClickOnAButtonCountsOnce) {
  const std::tuple<JeuDEssai, TextView, int> cas[] = {
      {AvecMot(Sorte::Crible, u"MER"), u"une lettre de plus", -10},
      {AvecMot(Sorte::Tranches, u"MER"), u"une tranche de plus", -10},
      {{Sorte::Syllabes, {u"or", u"os"}, {u"or", u"os"}, Liste(2)}, u"LE MOT EST ENTIER", 10},
  };
  for (const auto& [jeu, bouton, points] : cas) {
    Joueuse léa({jeu});
    léa.Commence();
    if (jeu.sorte == Sorte::Syllabes) léa.doubleClick(u"  or");
    léa.doubleClick(bouton);
    // A second click that counted would show: -20 for the two that sell a glimpse, and 5 for
    // Syllabes, where the emptied assembly would be refused for 5.
    EXPECT_EQ(léa.Points(), points) << toUtf8(bouton);
  }
}

TEST(Jeux, QcmMultWantsEveryAnswerAndSkipsAnEmptyWinPanel) {
  Joueuse léa({{Sorte::QcmMult, {u"a", u"b", u"c", u"-"}, {u"1", u"0", u"1", u"2"}, {}, u"000"},
               AvecMot(Sorte::Pendu, u"A")});
  léa.Commence();
  // The first "a" turns its mark from "1" to "2", so the second one is without effect and pays
  // nothing more.
  for (const TextView ligne : {u"  a", u"  a", u"  b", u"  b"}) léa.doubleClick(ligne);
  léa.click(u"Quand la liste sera complète");
  EXPECT_TRUE(léa.sees(u"Non, il en manque."));
  léa.Gagne();
  // The progress is written without a call to Continue, since this block has nothing to show after
  // the win.
  EXPECT_EQ(léa.progress(), u"ABBA/ 10");
}

TEST(Jeux, PenduShowsOnePlacePerKey) {
  Joueuse léa({AvecMot(Sorte::Pendu, u"MERE")});
  léa.Commence();
  léa.type(u"eee");
  EXPECT_TRUE(léa.sees(u"Plus de E dans le mot à trouver."));
  // Two E are uncovered for 10 each, and the third key finds none left to uncover and costs 3.
  EXPECT_EQ(léa.Points(), 17);
}

TEST(Jeux, MotVertiIgnoresAKeyOnARowAlreadyFound) {
  Joueuse léa({{Sorte::VerticalFin, Liste(2), {u"OR"}, {u"LOTO", u"MER"}}});
  léa.Commence();
  // The first O is right and leaves row 0 chosen, which is now found. The second O and the X
  // therefore fall on a finished row, and neither earns nor costs anything.
  léa.type(u"oox");
  EXPECT_EQ(léa.find(u"LOT").text, u"LOT");
  EXPECT_EQ(léa.Points(), 10);
}

TEST(Jeux, TheRedColumnLiesExactlyOnALetterOfEachStrip) {
  Joueuse léa({AvecMot(Sorte::Tirettes, u"W")});
  léa.Commence();
  léa.click(u"←");
  for (int pas = 0; pas <= 15; ++pas) {
    const Sight tirette = léa.Sur(kYellow).front(), colonne = léa.Sur(kRed).back();
    // The column starts on letter 14 of the strip and each press brings it one letter nearer the
    // start. It reaches letter 0 after 14 presses, and the fifteenth must change nothing.
    const int place = std::max(14 - pas, 0);
    EXPECT_EQ(colonne.control->at().left, tirette.control->at().left + 288 * place);
    EXPECT_EQ(colonne.text, slice(tirette.text, place, 1));
    léa.click(u"→");
  }
}

TEST(Jeux, ClignoteChargesEachLetterThatBlinksToItsEnd) {
  Joueuse léa({AvecMot(Sorte::Clignote, u"CRABE")});
  léa.Commence();
  léa.click(u"P R E T");
  // Two letters have blinked to their end, and the third, the A of CRABE, is showing.
  léa.waits(2020ms);
  EXPECT_EQ(léa.Sur(kBlack).front().text, u"A");
  EXPECT_FALSE(léa.sees(u"ABANDON"));
  léa.click(u"Pour écrire le mot");
  léa.waits(10s);
  // 1 for the first letter and 2 for the second. The ten seconds spent on the answer add nothing,
  // so the blinking has stopped.
  EXPECT_EQ(léa.Points(), -3);
  léa.screenshot("zivu-clignote-reponse");
  léa.click(u"Pour revoir le clignotement");
  léa.waits(5s);
  léa.type(u"sel\r");
  // Seen again in full, the five letters cost 1 + 2 + 3 + 4 + 5 = 15, and the wrong word 5.
  EXPECT_EQ(léa.Points(), -3 - 15 - 5);
}

TEST(Jeux, ReversChargesEachTurnButNoClickBesideACounter) {
  Joueuse léa({AvecMot(Sorte::Revers, u"A")});
  léa.Commence();
  const Sight pion = léa.Imprimés().at(0);
  // Beside the counter, so this click must not turn it. The sum at the end would show the charge.
  léa.click(pion.at.moved(350, 0).centre());
  // The second half of a double click finds the counter turned, and leaves it so.
  for (const Duration écart : {80ms, 400ms}) {
    léa.doubleClick(pion.at.centre(), écart);
    EXPECT_NE(léa.Imprimés().at(0).text, pion.text) << écart.count();
    léa.click(pion.at.centre());
    EXPECT_EQ(léa.Imprimés().at(0).text, pion.text);
  }
  léa.Gagne();
  // Each pass of the loop turns the counter twice, so four turns at 2 cost 8. If the counter began
  // with its wrong side up, winning takes one more turn.
  EXPECT_EQ(léa.Points(), 20 - 8 - (pion.text == u"A" ? 0 : 2));
}

TEST(Jeux, AttrapeReplaysALetterThatWentBy) {
  Joueuse léa({AvecMot(Sorte::Attrape, u"ZA")});
  léa.Commence();
  léa.waits(10s);
  EXPECT_EQ(léa.caption(), u"TU AS LAISSE PASSER LA BONNE LETTRE.");
  léa.click(u"OK");
  léa.Gagne();
  // The letter missed costs 5, but it comes round again, so both letters still earn their 10.
  EXPECT_EQ(léa.Points(), -5 + 20);
}

TEST(Jeux, TheRulesAreDemonstratedBeforeTheGame) {
  Joueuse léa({AvecMot(Sorte::Attrape, u"MER"), AvecMot(Sorte::Zigzags, u"MER")});
  for (const auto& [jeu, bouton] : {std::pair(1, u"Pour voir les lettres"), {2, u"Pour ouvrir"}}) {
    léa.setProgress(u"AA");
    léa.VaALaGrille();
    léa.OuvreJeu(jeu);
    léa.screenshot("zivu-choix");
    léa.click(u"REGLE DU JEU");
    léa.click(bouton);
    léa.waits(6s);
    léa.screenshot("zivu-regle-" + std::to_string(jeu));
    // The demonstration has its own letters and word, not those of MER, the word to be found.
    EXPECT_TRUE(léa.sees(jeu == 1 ? u"la bonne lettre est le K" : u"HIVER"));
    léa.click(u"RETOUR");
    léa.click(u"ANNULATION");
    léa.click(u"Oui");
    EXPECT_EQ(léa.caption(), u"Zivu - 1 - Accueil");
  }
}

TEST(Jeux, DactyloCountsItsDelayFromTheLastLetterTyped) {
  Joueuse léa({AvecMot(Sorte::Dactylo, u"MER")});
  léa.Commence();
  léa.click(u"Quand tu seras prêt(e)");
  léa.waits(2s);
  léa.type(u"x");
  léa.waits(2s);
  léa.type(u"1 ");
  // Three wrong keys at 5 each. Four seconds have passed with no charge for being late, so the X,
  // though wrong, started the delay again.
  EXPECT_EQ(léa.Points(), -15);
  léa.waits(4s);
  léa.screenshot("zivu-dactylo-tard");
  // Two delays have run out in the six seconds since the X. Had the 1 or the space started the
  // count again, only four seconds would have gone by, too few for two.
  EXPECT_EQ(léa.Points(), -15 - 9 - 9);
  EXPECT_EQ(léa.machine.beeps, 2);
  EXPECT_FALSE(léa.find(u"VOIR LE LEXIQUE").enabled);
}

TEST(Jeux, CribleEndsWithoutPointsOnceEveryLetterIsGiven) {
  Joueuse léa({AvecMot(Sorte::Crible, u"OR")});
  léa.Commence();
  léa.click(u"une lettre de plus");
  léa.click(u"Ecris le mot complet");
  léa.click(u"OK");
  EXPECT_TRUE(léa.sees(u"Pour continuer"));
  // Two charges of 10 and no gain: a word that is given whole ends the game with kToutFourni,
  // which is worth 0.
  EXPECT_EQ(léa.Points(), -20);
}

TEST(Jeux, TranchesSellsSevenSlicesAndNeedsNoScratchFile) {
  Joueuse léa({AvecMot(Sorte::Tranches, u"BEQUILLE")});
  léa.Commence();
  EXPECT_EQ(Picture::load(léa.folder, u"TEMPzvu.BMP").size().width, 8 * 600);

  const std::filesystem::path brouillon = léa.folder.pathOf(u"TEMPzvu.BMP");
  std::filesystem::remove(brouillon);
  // A folder that is not empty now bears the name of the scratch file, so the file cannot be
  // written, and the game must do without it.
  std::filesystem::create_directories(brouillon / "obstacle");
  léa.setProgress(u"AA");
  léa.Commence();
  // One slice of the eight shows from the start, so seven clicks sell one each. The eighth only
  // brings the message, and is not charged.
  for (int i = 0; i < 8; ++i) léa.click(u"une tranche de plus");
  EXPECT_EQ(léa.caption(), u"LE MOT EST COMPLET");
  léa.click(u"OK");
  léa.type(u"sel\rbequille");
  léa.waits(500ms);
  léa.screenshot("zivu-tranches-toutes");
  léa.type(u"\r");
  // Seven slices at 10, one wrong word at 20, then 80 for the word, accepted though typed in small
  // letters: -10 in all.
  EXPECT_EQ(léa.Points(), -70 - 20 + 80);
}

}  // namespace

}  // namespace zivu
