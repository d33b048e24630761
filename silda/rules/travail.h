#pragma once

#include "platform/base/random.h"
#include "silda/rules/exercice.h"

namespace silda {

inline constexpr int kJustesDemandées = 20, kMaxRevision = 10;

enum class Etape {
  Phrase,           ///< `PhraseCourante` waits for an answer.
  AnnonceRevision,  ///< The first pass is over, and had errors.
  PlusDePhrases,    ///< The exercise has fewer sentences than a pass takes: no revision follows.
  Resultats,
};

/// One pupil's way through an exercise: the first pass, then the revision of what was missed.
class Travail {
 public:
  Travail(const Exercice& exercice, Random& hasard);

  Etape Où() const;
  const Phrase& PhraseCourante() const;
  /// Tells whether that row is the right answer. If not, the same sentence stays.
  bool VerifieMotManquant(int rang);
  void CommenceRevision();

  /// Both count within the current pass.
  int gNbJustes() const { return justes_; }
  int gNbErreurs() const { return erreurs_; }
  int TotalErreurs() const { return erreurs_ + gErreursPremierPassage; }

 private:
  /// The sentences of the current pass, in the order they come.
  std::vector<Phrase> àFaire_;
  std::vector<Phrase> ListeRevision;
  int justes_ = 0;
  int erreurs_ = 0;
  int gErreursPremierPassage = 0;
  bool ModeRevision = false;
  bool DerniereFausse = false;
};

Text TexteRevision(int erreurs);
Text TexteResultats(int erreurs);

}  // namespace silda
