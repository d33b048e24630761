#pragma once

#include <functional>
#include <optional>

#include "kela/rules/serie.h"

namespace kela {

/// The number of an exercise is also its position in the progress line.
enum class Exercice {
  Reconstitution = 1,
  FinirUnePhrase,
  MotsEffacés,
  Flash,
  Décodage,
  MotsMélangés,
  PhrasesMélangées,
  QuestionsDeSens,
};

inline constexpr int kNiveauMax = 9;

/// A table with a value for each level.
template <class Valeur>
struct ParNiveau {
  constexpr const Valeur& operator[](int niveau) const { return valeurs.at(niveau - 1); }
  std::array<Valeur, kNiveauMax> valeurs;
};

enum class RaisonFin { HistoireInachevée = 1, HistoireFinie, PlusDePhrases, Arrêt };

/// What came of a move.
enum class Coup { Ignoré, Faux, Juste, PhraseTerminée };

struct Compteurs {
  /// Counts a move, and gives back whether it was right.
  bool Joue(bool juste) {
    ++gCoupsJoues;
    gCoupsReussis += juste;
    return juste;
  }

  int gNbPhrasesFaites = 0;
  int gCoupsJoues = 0;
  int gCoupsReussis = 0;
  int gAides = 0;  ///< In Phrases mélangées, the late answers.
  /// Phrases mélangées shows more sentences than it asks.
  int phrasesDemandées = 0;
};

/// One exercise on one series: which sentence comes next, and how the pupil is doing.
class Séance {
 public:
  using Critère = std::function<bool(const Phrase&)>;

  Séance(SerieDePhrases série, Exercice exercice, int niveau, Random& hasard);

  /// Takes the next sentence, passing over those that do not suit. False when none is left.
  bool TirePhrase(Random& hasard, const Critère& convient = {});
  /// Takes the next sentence of a series of questions. Null when none is left.
  const Modèle* TireQuestions();
  /// Takes that many sentences that begin differently. False when the series is over.
  bool TireGroupe(Random& hasard, int nombre, const Critère& convient);

  const Phrase& phrase() const { return enCours_.front(); }
  const std::vector<Phrase>& groupe() const { return enCours_; }

  Exercice gExercice() const { return exercice_; }
  int gNiveau() const { return niveau_; }
  Text Score() const;
  /// Why it ends, when the sentences run out and when the pupil wants no more.
  RaisonFin AuBout() const;
  RaisonFin EnRoute() const;

  Compteurs compteurs;

 private:
  std::optional<Phrase> Assemble(int gNumPhrase, Random& hasard, const Critère& convient) const;

  SerieDePhrases série_;
  Exercice exercice_;
  int niveau_;
  /// The sentences still to come, the next one first.
  std::vector<int> àVenir_;
  std::vector<Phrase> enCours_;
};

}  // namespace kela
