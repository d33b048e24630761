/*
 * Prepares a sentence to be shown in timed groups, then has it rebuilt word by word from a
 * shuffled list. MotsPlaces is both the number of words placed and the index of the next one
 * expected.
 */
#include "kela/rules/reconstitution.h"

#include <algorithm>

namespace kela {
namespace {

constexpr ParNiveau<int> kLimiteGroupe{{1, 8, 10, 12, 14, 16, 18, 18, 18}};
constexpr ParNiveau<float> kDureeGroupe{{3, 2.5, 2, 1.5, 1.3, 1.1, 0.9, 0.7, 0.5}};

}  // namespace

std::vector<Text> Groupes(const Phrase& phrase, int LimiteGroupe) {
  std::vector<Text> groupes;
  for (const Mot& mot : phrase.gMots) {
    // The blank counts: with a limit of 8, "Le chat " fills a group and "dort." opens another.
    if (groupes.empty() || length(groupes.back()) + length(mot.texte) + 1 > LimiteGroupe) {
      groupes.emplace_back();
    }
    groupes.back() += mot.texte + u' ';
  }
  return groupes;
}

Reconstitution::Reconstitution(const Phrase& phrase, int niveau, Random& hasard)
    : mots_(phrase.gMots),
      groupes_(Groupes(phrase, kLimiteGroupe[niveau])),
      liste_(phrase.gIntrus),
      durée_(kDureeGroupe[niveau]),
      vitesse_(niveau) {
  for (const Mot& mot : mots_) liste_.push_back(mot.texte);
  hasard.shuffle(liste_);
}

void Reconstitution::Accélère() {
  durée_ = std::max(durée_ - 0.3F, 0.5F);
  vitesse_ = std::min(vitesse_ + 1, 10);
}

Coup Reconstitution::VerifieMot(int rang, Compteurs& compteurs) {
  Text& choisi = liste_.at(rang);
  if (choisi.empty() || MotsPlaces == mots_.size()) return Coup::Ignoré;
  // Comparing texts lets either copy of a repeated word be taken. The one chosen is then emptied,
  // and ignored from then on.
  if (!compteurs.Joue(choisi == mots_[MotsPlaces].texte)) return Coup::Faux;
  reconstruite_ += u' ' + std::exchange(choisi, {});
  return ++MotsPlaces == mots_.size() ? Coup::PhraseTerminée : Coup::Juste;
}

}  // namespace kela
