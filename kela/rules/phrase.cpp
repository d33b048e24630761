/*
 * Splits a sentence into positioned words and into screen lines, and decides from both whether it
 * can be shown. The Phrase constructor fills gMots through DecoupePhrase, and Présentable then
 * checks those words and the cut lines.
 */
#include "kela/rules/phrase.h"

#include <algorithm>

namespace kela {

std::vector<Mot> DecoupePhrase(TextView phrase) {
  std::vector<Mot> mots;
  size_t debutMot = 0;
  for (size_t i = phrase.find_first_of(kSéparateurs); i != TextView::npos;
       i = phrase.find_first_of(kSéparateurs, debutMot)) {
    if (i > debutMot) {
      // A colon keeps the blank before it: "chat :" gives one word of six characters. A plain
      // blank adds nothing, and another mark adds itself.
      const size_t marque = phrase.substr(i, 2) == u" :" ? 2 : phrase[i] == u' ' ? 0 : 1;
      mots.push_back(
          {Text(phrase.substr(debutMot, i - debutMot + marque)), static_cast<int>(debutMot)});
    }
    debutMot = i + 1;
  }
  return mots;
}

std::vector<Text> CoupeEnLignes(TextView phrase, int largeur) {
  std::vector<Text> lignes;
  do {
    const TextView début = phrase.substr(0, largeur);
    const size_t séparateur = début.find_last_of(kSéparateurs);
    // With no separator in the width, the word itself is cut, so that each pass shortens the
    // phrase. This needs a width of 1 at least.
    lignes.emplace_back(séparateur == TextView::npos ? début : début.substr(0, séparateur + 1));
    phrase.remove_prefix(lignes.back().size());
  } while (length(phrase) > largeur);
  lignes.emplace_back(phrase);
  return lignes;
}

bool CommenceParUneMinuscule(TextView mot) {
  // isLetter is needed because digits and marks equal their own lowercase.
  return !mot.empty() && isLetter(mot[0]) && lower(mot[0]) == mot[0];
}

bool Phrase::Présentable() const {
  constexpr size_t kLignesMax = 3;
  const auto tropLong = [](const Mot& mot) { return length(mot.texte) > kLongueurMotMax; };
  return !gMots.empty() && std::ranges::none_of(gMots, tropLong) &&
         length(gPhrase) <= kLongueurPhraseMax && CoupeEnLignes(gPhrase).size() <= kLignesMax;
}

}  // namespace kela
