/*
 * Plays the exercises without a fault, taking the sentence from the session and the rest from the
 * screen. A test calls install() if it brings its own series, then open(), begin() and play(). For
 * every sentence or group play() calls solve(), which chooses a routine by the session's exercise.
 * That routine must leave the end-of-sentence message on the screen, because play() then answers
 * it with Oui or Non.
 */
#include "eleve_kela.h"

#include <algorithm>

namespace kela {
namespace {

using Kind = Control::Kind;

// Indexed by the exercise's number less one, so the order must follow the enum. QuestionsDeSens
// has no entry, and open() never looks it up.
constexpr TextView kNames[] = {
    u"Reconstitution", u"Finir une phrase", u"Mots effacés",     u"Flash",
    u"Décodage",       u"Mots mélangés",    u"Phrases mélangées"};

}  // namespace

SerieDePhrases SeriesOf(TypeSerie type, const std::vector<Text>& sentences) {
  SerieDePhrases series{type};
  for (const Text& text : sentences) series.modèles.push_back({.début = text, .gVariantes = {u""}});
  return series;
}

void EleveKela::install(const SerieDePhrases& series) const {
  write(u"essai.klx", series.Lignes());
  // Perdu names a file that is not written here, which gives the tests a theme whose file is
  // absent.
  write(kCatalogue,
        LignesDuCatalogue({{u"absent", u"Perdu"}}, {u"essai", u"Essai", series.gTypeSerie}));
}

void EleveKela::open(TextView title, Exercice exercise, int level) {
  // Level 4 gives fifteen E, then an A for a line that holds no record yet.
  setProgress(repeated(u'A' + level, 15) + u'A');
  startWork();
  doubleClick(u"  " + Text(title));
  if (exercise != Exercice::QuestionsDeSens) doubleClick(kNames[static_cast<int>(exercise) - 1]);
  click(u"OK");
}

void EleveKela::begin() {
  if (session().gExercice() == Exercice::Flash) {
    click(u"Pour voir les mots");
    waits(1200ms);
  }
  click(u"Pour continuer");
}

void EleveKela::solve() {
  switch (session().gExercice()) {
    case Exercice::Reconstitution: return rebuild();
    case Exercice::FinirUnePhrase: return finish();
    case Exercice::MotsEffacés: return fillIn();
    case Exercice::Flash: return copyFlashes();
    case Exercice::Décodage: return decode();
    case Exercice::MotsMélangés: return unmixWords();
    case Exercice::PhrasesMélangées: return unmixSentences();
    case Exercice::QuestionsDeSens: return answer();
  }
}

void EleveKela::play(int sentences) {
  // Tested before solving, since a series too small for a group is over before its first sentence.
  while (caption() != u"EXERCICE TERMINE") {
    solve();
    // play(1) stops here after one sentence. With play(2) on a series of one, the Oui below brings
    // the final caption and the loop ends.
    if (--sentences == 0) return click(u"Non");
    click(u"Oui");
  }
  click(u"OK");
}

std::vector<Sight> EleveKela::live(Kind kind) const {
  std::vector<Sight> found = sights(kind);
  std::erase_if(found, [](const Sight& sight) { return !sight.enabled; });
  return found;
}

Text EleveKela::textAfter(TextView heading) const {
  const Text text = find(heading).text;
  return text.substr(text.find(heading) + heading.size());
}

void EleveKela::rebuild() {
  waits(72s);
  const Phrase phrase = session().phrase();
  for (const Mot& word : phrase.gMots) doubleClick(u' ' + word.texte);
}

void EleveKela::finish() {
  const Phrase phrase = session().phrase();
  // The screen counts words from 1: if it asks for word 3, the loop starts at gMots[2].
  const int first = CInt(Val(textAfter(u"Choisis le mot No")));
  for (int i = first - 1; i < phrase.gNbMots(); ++i) doubleClick(phrase.gMots[i].texte);
}

Text EleveKela::wordUnderTheBox() const {
  const Sight label = find(u"PHRASE  A  COMPLETER");
  const Rect box = live(Kind::TextBox).at(0).at;
  const int row = CInt((box.top - label.at.top) / 240.0);
  const int column = CInt((box.left - label.at.left) / 120.0);
  const int count = box.width / 120;

  const std::vector<Text> lines = splitLines(label.text);
  // Stars, apostrophes and hyphens are all that may lie under the box; a letter there means that
  // it is misplaced.
  EXPECT_EQ(lines.at(row).substr(column, count).find_first_not_of(u"*'-"), Text::npos);
  int position = column;
  for (int i = 2; i < row; ++i) position += length(lines[i]);
  return session().phrase().gPhrase.substr(position, count);
}

void EleveKela::fillIn() {
  while (!seesMessage()) {
    paste(wordUnderTheBox());
    press(Key::Enter);
    ASSERT_TRUE(sees(u"OUI"));
    waits(700ms);
  }
}

void EleveKela::copyFlashes() {
  click(u"Quand tu seras prêt(e)");
  while (!seesMessage()) {
    // Read before the wait, because the piece is gone after it.
    const Text piece = sights(Kind::Label).back().text.substr(1);
    waits(1500ms);
    paste(piece);
    press(Key::Enter);
    if (session().compteurs.gCoupsReussis != session().compteurs.gCoupsJoues) {
      // An exception leaves play() too, where a failed assertion would leave only this method and
      // let the game go on.
      throw std::runtime_error("refused: " + toUtf8(piece));
    }
  }
  for (const Text& line : CoupeEnLignes(session().phrase().gPhrase)) EXPECT_TRUE(sees(line));
}

void EleveKela::decode() {
  const Text sentence = session().phrase().gPhrase;
  // Without the line breaks and indents, a sign has the same place here as its letter has in the
  // sentence. In "Papa part." a sign first found at place 1 stands for a.
  const Text coded = replaced(textAfter(u"D E C O D E R :"), u"\n\n  ", u"");
  for (const Sight& button : live(Kind::Button)) {
    if (button.text.size() != 1 || (button.text >= u"A" && button.text <= u"Z")) continue;
    click(*button.control);
    click(upper(sentence.substr(coded.find(button.text), 1)));
  }
}

void EleveKela::unmixWords() {
  const Phrase phrase = session().phrase();
  for (const Mot& word : phrase.gMots) {
    const Text bare = word.texte.substr(0, word.texte.find_first_of(kSéparateurs));
    const Sight box = live(Kind::TextBox).at(0);
    if (box.text == bare || box.text == word.texte) {
      click(*box.control);
    } else {
      click(u"CHANGER DE MOT");
      doubleClick(bare);
    }
  }
}

void EleveKela::unmixSentences() {
  const std::vector<Phrase> group = session().groupe();
  // The last sentence is left out: the exercise is over once the others are rebuilt.
  for (const Phrase& phrase : std::span(group).first(group.size() - 1)) {
    for (const Mot& word : phrase.gMots) doubleClick(u"  " + word.texte);
    click(u"OK");
  }
}

void EleveKela::answer() {
  const Modèle& model =
      state<Globales>().série.modèles.at(session().compteurs.gNbPhrasesFaites - 1);
  EXPECT_TRUE(sees(model.début));
  click(u"Pour voir la question");
  for (const Question& question : model.questions) {
    if (sees(u"\n" + question.texte)) return doubleClick(question.gReponses.front());
  }
}

}  // namespace kela
