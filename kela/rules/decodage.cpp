/*
 * Hides letters of a sentence behind signs and checks the pupil's guesses. The constructor draws
 * the letters and pairs each with a sign, and PhraseCodée rebuilds the display from the pairs not
 * yet solved. ChoisitSigne has to come before Aide or Propose, which do nothing without a choice;
 * the choice survives a wrong guess and is cleared by a right one.
 */
#include "kela/rules/decodage.h"

#include <algorithm>

namespace kela {
namespace {

constexpr TextView kVoyelles = u"aioue", kConsonnes = u"srntlmbcdfgpvhjq";
constexpr ParNiveau<int> kNbVoyelles{{1, 1, 1, 2, 2, 2, 3, 3, 3}};
// The last level may draw 3 vowels and 8 consonants, and those 11 letters use up all 11 signs of
// kSignes. A higher total would read past the drawn signs.
constexpr ParNiveau<int> kNbConsonnes{{2, 3, 4, 4, 5, 6, 6, 7, 8}};

Text Présentes(TextView lettres, TextView phrase) {
  Text présentes(lettres);
  // The search is for small letters only, so a letter that appears just as a capital is not drawn.
  std::erase_if(présentes, [&](char16_t lettre) { return phrase.find(lettre) == TextView::npos; });
  return présentes;
}

Text Tire(Text parmi, int nombre, Random& hasard) {
  hasard.shuffle(parmi);
  // substr stops at the end of the text, so a sentence with too few letters simply gives fewer.
  return parmi.substr(0, nombre);
}

}  // namespace

bool Décodage::Convient(const Phrase& phrase) {
  return !Présentes(Text(kVoyelles) + Text(kConsonnes), phrase.gPhrase).empty();
}

Décodage::Décodage(const Phrase& phrase, int niveau, Random& hasard) : phrase_(phrase.gPhrase) {
  Text lettres = Tire(Présentes(kVoyelles, phrase_), kNbVoyelles[niveau], hasard);
  lettres += Tire(Présentes(kConsonnes, phrase_), kNbConsonnes[niveau], hasard);
  const Text signes = Tire(Text(kSignes), length(lettres), hasard);
  for (int i = 0; i < length(lettres); ++i) codes_.push_back({lettres[i], signes[i]});
}

Text Décodage::PhraseCodée() const {
  Text codée = phrase_;
  for (char16_t& caractère : codée) {
    // Looking up the small form also hides capitals: once "p" is coded, "P" shows the same sign.
    const auto code = std::ranges::find(codes_, lower(caractère), &Code::lettre);
    if (code != codes_.end() && !code->décodé) caractère = code->signe;
  }
  return codée;
}

void Décodage::ChoisitSigne(int rang) {
  // A solved sign cannot be chosen again, and the earlier choice then stands.
  if (!codes_.at(rang).décodé) choisi_ = rang;
}

std::optional<Text> Décodage::Aide(Compteurs& compteurs) const {
  if (!choisi_) return std::nullopt;
  ++compteurs.gAides;
  const Code& code = codes_[*choisi_];
  return code.signe + Text(u" = ") + upper(code.lettre);
}

Coup Décodage::Propose(char16_t capitale, Compteurs& compteurs) {
  if (!choisi_) return Coup::Ignoré;
  Code& code = codes_[*choisi_];
  if (!compteurs.Joue(capitale == upper(code.lettre))) return Coup::Faux;
  code.décodé = true;
  choisi_.reset();
  return std::ranges::all_of(codes_, &Code::décodé) ? Coup::PhraseTerminée : Coup::Juste;
}

}  // namespace kela
