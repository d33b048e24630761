/*
 * Chooses the next sentences of one exercise and keeps the score. àVenir_ holds indexes into
 * série_; TirePhrase and TireGroupe take from it once Assemble has found a variant that suits.
 * TireQuestions works differently: it walks the series in order, with gNbPhrasesFaites as its
 * index. Sentences drawn replace enCours_, which phrase() reads, so a draw must have succeeded
 * before phrase() is called.
 */
#include "kela/rules/seance.h"

#include <algorithm>
#include <numeric>

namespace kela {

Séance::Séance(SerieDePhrases série, Exercice exercice, int niveau, Random& hasard)
    : série_(std::move(série)),
      exercice_(exercice),
      niveau_(niveau),
      àVenir_(série_.modèles.size()) {
  std::iota(àVenir_.begin(), àVenir_.end(), 0);
  if (série_.gTypeSerie == TypeSerie::Vrac) hasard.shuffle(àVenir_);
}

std::optional<Phrase> Séance::Assemble(int gNumPhrase, Random& hasard,
                                       const Critère& convient) const {
  const Modèle& modèle = série_.modèles[gNumPhrase];
  // A copy is shuffled, so the series keeps its order. The first variant that suits is taken.
  std::vector<Text> variantes = modèle.gVariantes;
  hasard.shuffle(variantes);
  for (const Text& variante : variantes) {
    Phrase phrase = modèle.Avec(variante);
    if (phrase.Présentable() && (!convient || convient(phrase))) return phrase;
  }
  return std::nullopt;
}

bool Séance::TirePhrase(Random& hasard, const Critère& convient) {
  while (!àVenir_.empty()) {
    const std::optional<Phrase> phrase = Assemble(àVenir_.front(), hasard, convient);
    // Removed even when no variant suits, so a rejected sentence is not tried again.
    àVenir_.erase(àVenir_.begin());
    if (!phrase) continue;
    enCours_ = {*phrase};
    ++compteurs.gNbPhrasesFaites;
    return true;
  }
  return false;
}

const Modèle* Séance::TireQuestions() {
  if (compteurs.gNbPhrasesFaites == série_.gNbPhrases()) return nullptr;
  // The index is used before it is raised. The pointer is into série_, so it must not outlive this
  // Séance.
  return &série_.modèles[compteurs.gNbPhrasesFaites++];
}

bool Séance::TireGroupe(Random& hasard, int nombre, const Critère& convient) {
  constexpr int kRéserve = 3, kLongueurDébut = 3;
  // With ten sentences in groups of three, the count goes 3, 6, 9; from 7 on, no new group starts.
  if (compteurs.gNbPhrasesFaites >= série_.gNbPhrases() - kRéserve) return false;

  std::vector<Phrase> groupe;
  const Critère seDistingue = [&](const Phrase& phrase) {
    // "Le chat" and "Le chien" both begin with "Le ", so they cannot share a group.
    return convient(phrase) && std::ranges::none_of(groupe, [&](const Phrase& autre) {
             return autre.gPhrase.compare(0, kLongueurDébut, phrase.gPhrase, 0, kLongueurDébut) ==
                    0;
           });
  };
  if (série_.gTypeSerie == TypeSerie::Vrac) hasard.shuffle(àVenir_);
  for (auto numéro = àVenir_.begin(); numéro != àVenir_.end();) {
    const std::optional<Phrase> phrase = Assemble(*numéro, hasard, seDistingue);
    if (phrase) groupe.push_back(*phrase);
    // The last sentence of a group is not asked, so it may come back in another.
    if (std::ssize(groupe) == nombre) {
      // Returning here skips the erase below, which is what leaves the last sentence in àVenir_: a
      // group of three counts as three but removes two.
      enCours_ = std::move(groupe);
      compteurs.gNbPhrasesFaites += nombre;
      return true;
    }
    numéro = phrase ? àVenir_.erase(numéro) : std::next(numéro);
  }
  return false;
}

Text Séance::Score() const {
  const bool enGroupes = exercice_ == Exercice::PhrasesMélangées;
  const Text score = u" Niveau " + Str(niveau_) + u"        Phrase " +
                     Str(enGroupes ? compteurs.phrasesDemandées : compteurs.gNbPhrasesFaites) +
                     u"/" + Str(série_.gNbPhrases()) + u"        Coups réussis=" +
                     Str(compteurs.gCoupsReussis) + u"        Coups joués=" +
                     Str(compteurs.gCoupsJoues);
  if (exercice_ == Exercice::FinirUnePhrase || exercice_ == Exercice::MotsMélangés) return score;
  return score + (enGroupes ? u"      Retards " : u"        Aides ") + Str(compteurs.gAides);
}

RaisonFin Séance::AuBout() const {
  return série_.gTypeSerie == TypeSerie::Histoire ? RaisonFin::HistoireFinie
                                                  : RaisonFin::PlusDePhrases;
}

RaisonFin Séance::EnRoute() const {
  return série_.gTypeSerie == TypeSerie::Histoire ? RaisonFin::HistoireInachevée : RaisonFin::Arrêt;
}

}  // namespace kela
