#pragma once

#include "kela/rules/globales.h"
#include "shell/testing/eleve.h"

namespace kela {

/// Léa, who knows the sentence that was drawn and finds everything else on the screen.
class EleveKela : public Eleve {
 public:
  /// Makes this series the catalogue's second and last theme, "Essai".
  void install(const SerieDePhrases& series) const;
  /// From the welcome form to an exercise's instructions, with every exercise at that level.
  void open(TextView title, Exercice exercise, int level);
  /// From the instructions to the first sentence.
  void begin();
  /// Plays the sentence, or the group, without a fault.
  void solve();
  /// Solves sentence after sentence, and says no to another after that many, as far as the results.
  void play(int sentences = kPhrasesMax + 1);

  const Séance& session() const { return *state<Globales>().séance; }
  /// The stars of Mots effacés that the box with the focus lies on, as the sentence has them.
  Text wordUnderTheBox() const;

 private:
  void rebuild();
  void finish();
  void fillIn();
  void copyFlashes();
  void decode();
  void unmixWords();
  void unmixSentences();
  void answer();

  std::vector<Sight> live(Control::Kind kind) const;
  Text textAfter(TextView heading) const;
};

/// Sentences without variants or intruders.
SerieDePhrases SeriesOf(TypeSerie type, const std::vector<Text>& sentences);

}  // namespace kela
