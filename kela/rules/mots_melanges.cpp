/*
 * Mixes some words of a sentence and has the pupil accept or replace each one. nus_ holds the
 * right words without their final marks, cases_ holds what is shown, and courante_ indexes both.
 * cases_ has one more entry than nus_, for the end of the sentence. VerifieMot compares bare words
 * but rebuilds the sentence with its marks.
 */
#include "kela/rules/mots_melanges.h"

#include <algorithm>

namespace kela {
namespace {

constexpr ParNiveau<size_t> kNbMélangés{{3, 3, 4, 4, 5, 5, 6, 6, 7}};
constexpr ParNiveau<bool> kAvecIntrus{{false, true, false, true, false, true, false, true, true}};
constexpr int kMotMélangéMax = 11;

/// Without the marks and digits that end it, unless it is made of nothing else.
Text Nu(const Text& mot) {
  Text nu = mot;
  while (!nu.empty() && nu.back() < u'A') nu.pop_back();
  return nu.empty() ? mot : nu;
}

/// The places of the longest small-lettered words, in sentence order.
std::vector<size_t> PlacesAMélanger(const std::vector<Text>& nus, size_t nombre) {
  std::vector<size_t> places;
  for (size_t i = 0; i < nus.size(); ++i) {
    if (length(nus[i]) <= kMotMélangéMax && CommenceParUneMinuscule(nus[i])) places.push_back(i);
  }
  // The sort is stable, so among words of equal length the earliest in the sentence are kept.
  std::ranges::stable_sort(places, std::greater(), [&](size_t i) { return nus[i].size(); });
  places.resize(std::min(places.size(), nombre));
  std::ranges::sort(places);
  return places;
}

}  // namespace

MotsMélangés::MotsMélangés(const Phrase& phrase, int niveau, const std::vector<Text>& MotsBanque,
                           Random& hasard)
    : mots_(phrase.gMots) {
  for (const Mot& mot : mots_) nus_.push_back(Nu(mot.texte));
  const std::vector<size_t> places = PlacesAMélanger(nus_, kNbMélangés[niveau]);
  for (const size_t place : places) mélange_.push_back(nus_[place]);

  const bool avecIntrus = kAvecIntrus[niveau] && !MotsBanque.empty();
  if (avecIntrus) {
    Text& intrus = mélange_.emplace_back(hasard.pick(MotsBanque));
    // The last case adds its own full stop, so a final mark on the intruder is removed. Reading
    // its last character requires a bank without empty words, as LitBanque returns it.
    if (intrus.back() < u'a') intrus.pop_back();
  }
  // The intruder is shuffled in with the others, so any of them may be left over. With 3 places
  // and an intruder, the first 3 of the 4 words fill the places and the fourth goes before the
  // full stop.
  hasard.shuffle(mélange_);

  cases_ = nus_;
  for (size_t i = 0; i < places.size(); ++i) cases_[places[i]] = mélange_[i];
  cases_.push_back(avecIntrus ? mélange_.back() + u"." : u".");
}

bool MotsMélangés::PeutChanger(Compteurs& compteurs) const {
  // The texts are compared, not the places, so a word that the shuffle put back where it was
  // counts as right. After the last word, at throws.
  if (cases_[courante_] != nus_.at(courante_)) return true;
  compteurs.Joue(false);
  return false;
}

Coup MotsMélangés::VerifieMot(TextView offert, Compteurs& compteurs) {
  if (courante_ == std::ssize(mots_)) return Coup::Ignoré;
  if (!compteurs.Joue(offert == nus_[courante_])) return Coup::Faux;
  reconstruite_ += mots_[courante_].texte + u' ';
  return ++courante_ == std::ssize(mots_) ? Coup::PhraseTerminée : Coup::Juste;
}

}  // namespace kela
