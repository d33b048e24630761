/*
 * Keeps a pupil's progress in one text: places 0 to 14 are for level letters, place 15 holds the
 * record count, and records of six characters follow. Both constructors set up the 16 characters
 * of the header, which the other methods index without a check.
 */
#include "kela/rules/progression.h"

#include <algorithm>

#include "shell/rules/lettres.h"

namespace kela {
namespace {

constexpr int kPlaceDuCompte = 15, kEnTête = 16, kTailleEnregistrement = 6;
constexpr int kEnregistrementsMax = 186;

int Place(Exercice exercice) {
  return static_cast<int>(exercice) - 1;
}

}  // namespace

Progression::Progression(Lecteur lecteur)
    : ligne_(repeated(u"ADF"[static_cast<int>(lecteur)], kPlaceDuCompte) + u'A') {}

Progression::Progression(TextView ligne) {
  // A record that was cut short would put every later one out of step.
  const int entiers = std::max(length(ligne) - kEnTête, 0) / kTailleEnregistrement;
  // With 30 characters, 14 follow the header: that is two whole records, so the length becomes 16
  // + 12 = 28.
  ligne_ = padded(ligne, kEnTête + entiers * kTailleEnregistrement, u'A');
  if (ValeurDeLettre(ligne_[kPlaceDuCompte]) < 0) ligne_[kPlaceDuCompte] = EnLettre(entiers);
}

int Progression::Niveau(Exercice exercice) const {
  // A letter with a negative value, or 0, reads as level 1.
  return std::clamp(ValeurDeLettre(ligne_[Place(exercice)]), 1, kNiveauMax);
}

void Progression::EcritNiveau(Exercice exercice, int niveau) {
  ligne_[Place(exercice)] = EnLettre(niveau);
}

bool Progression::AjouteEnregistrement(int gTheme, Exercice exercice, const Compteurs& compteurs) {
  const int compte = ValeurDeLettre(ligne_[kPlaceDuCompte]);
  // Tested before anything is written, so a full line stays as it was.
  if (compte >= kEnregistrementsMax) return false;
  ligne_[kPlaceDuCompte] = EnLettre(compte + 1);
  ligne_ += Text{EnLettre(gTheme + 1), EnLettre(static_cast<int>(exercice))} +
            EnPaire(compteurs.gCoupsReussis) + EnPaire(compteurs.gCoupsJoues);
  return true;
}

}  // namespace kela
