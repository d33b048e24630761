#pragma once

#include "shell/testing/eleve.h"
#include "silda/rules/globales.h"

namespace silda {

/// Léa, who reads the sentence on the screen and knows its answer.
class EleveSilda : public Eleve {
 public:
  void opens(TextView titre) {
    doubleClick(titre);
    click(u"Pour continuer, clique ici.");
  }

  Phrase sentence() const {
    std::vector<Text> printed;
    for (const Sight& sight : sights(Control::Kind::Form)) printed.push_back(trimmed(sight.text));
    const auto words = [](TextView text) { return replaced(replaced(text, u" ", u""), u".", u""); };
    for (const Phrase& phrase : exercise().gPhrases) {
      if (words(phrase.TextePhrase) == words(join(printed, u""))) return phrase;
    }
    throw std::runtime_error("no sentence on the screen: " + toUtf8(join(printed, u"|")));
  }

  /// Chooses the row that comes that far after the right one.
  void chooses(int offset) {
    const int row = (sentence().BonneReponse + offset) % exercise().gNbMotsProposes();
    doubleClick(sights(Control::Kind::List).at(row).at.centre());
  }

  void answersRight(int times = 1) {
    for (int i = 0; i < times; ++i) {
      chooses(0);
      waits(1500ms);
    }
  }

  void answersWrong() {
    chooses(1);
    waits(700ms);
  }

 private:
  const Exercice& exercise() const { return state<Globales>().exercice; }
};

}  // namespace silda
