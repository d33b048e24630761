/*
 * Runs the exercise of completing a sentence word by word. The constructor gives the opening
 * words, TireCandidats draws the choices for a word, and VerifieMot moves on when the right one is
 * chosen. trouvés_ is both the number of words known and the index of the next one, while
 * TireCandidats takes a number counted from 1, such as MotCourant returns.
 */
#include "kela/rules/finir_une_phrase.h"

#include <algorithm>

namespace kela {
namespace {

constexpr ParNiveau<int> kMotsDonnes{{6, 6, 5, 4, 4, 3, 3, 2, 1}};
constexpr ParNiveau<size_t> kNbCandidats{{3, 3, 3, 4, 4, 4, 5, 5, 6}};
constexpr ParNiveau<size_t> kNbMotsLongs{{5, 5, 4, 4, 4, 3, 3, 3, 2}};
constexpr size_t kMotLongMax = 12;

}  // namespace

// At least one word is left to find: where the level gives 6 words, a sentence of 4 gives only 3.
FinirUnePhrase::FinirUnePhrase(const Phrase& phrase, int niveau)
    : mots_(phrase.gMots),
      niveau_(niveau),
      trouvés_(std::min(kMotsDonnes[niveau], phrase.gNbMots() - 1)) {
  for (int i = 0; i < trouvés_; ++i) texte_ += mots_[i].texte + u' ';
}

std::vector<Text> FinirUnePhrase::MotsLongs() const {
  std::vector<Text> longs;
  for (const Mot& mot : mots_) {
    if (mot.texte.size() <= kMotLongMax) longs.push_back(mot.texte);
  }
  std::ranges::stable_sort(longs, std::greater(), &Text::size);
  longs.resize(kNbMotsLongs[niveau_]);
  for (Text& mot : longs) {
    // The last mark becomes a blank instead of being removed, so the word keeps its length.
    if (const size_t marque = mot.find_last_of(kMarques); marque != Text::npos) mot[marque] = u' ';
  }
  return longs;
}

std::vector<Text> FinirUnePhrase::TireCandidats(int MotCandidats, std::vector<Text> MotsBanque,
                                                Random& hasard) const {
  std::vector<Text> Candidats{mots_.at(MotCandidats - 1).texte};
  while (Candidats.size() < kNbCandidats[niveau_]) {
    // Each word drawn leaves this private copy of the bank, beginning with the right answer, so no
    // candidate appears twice. An exhausted bank ends the draw early.
    std::erase(MotsBanque, Candidats.back());
    if (MotsBanque.empty()) break;
    Candidats.push_back(hasard.pick(MotsBanque));
  }
  hasard.shuffle(Candidats);
  return Candidats;
}

Coup FinirUnePhrase::VerifieMot(TextView choisi, Compteurs& compteurs) {
  if (trouvés_ == std::ssize(mots_)) return Coup::Ignoré;
  if (!compteurs.Joue(choisi == mots_[trouvés_].texte)) return Coup::Faux;
  texte_ += u' ' + mots_[trouvés_].texte;
  return ++trouvés_ == std::ssize(mots_) ? Coup::PhraseTerminée : Coup::Juste;
}

}  // namespace kela
