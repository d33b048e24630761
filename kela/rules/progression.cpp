#include "kela/rules/progression.h"

#include <algorithm>

namespace kela {
namespace {

constexpr int kPlaceDuCompte = 15, kEnTête = 16, kTailleEnregistrement = 6;
constexpr int kEnregistrementsMax = 186;

char16_t Lettre(int nombre) {
  return Chr(u'A' + nombre);
}

int Nombre(char16_t lettre) {
  return Asc(lettre) - u'A';
}

Text Paire(int coups) {
  return {Lettre(coups / 100), Lettre(coups % 100)};
}

int Place(Exercice exercice) {
  return static_cast<int>(exercice) - 1;
}

}  // namespace

Progression::Progression(Lecteur lecteur)
    : ligne_(repeated(u"ADF"[static_cast<int>(lecteur)], kPlaceDuCompte) + u'A') {}

Progression::Progression(TextView ligne) {
  // A record that was cut short would put every later one out of step.
  const int entiers = std::max(length(ligne) - kEnTête, 0) / kTailleEnregistrement;
  ligne_ = padded(ligne, kEnTête + entiers * kTailleEnregistrement, u'A');
  if (Nombre(ligne_[kPlaceDuCompte]) < 0) ligne_[kPlaceDuCompte] = Lettre(entiers);
}

int Progression::Niveau(Exercice exercice) const {
  return std::clamp(Nombre(ligne_[Place(exercice)]), 1, kNiveauMax);
}

void Progression::EcritNiveau(Exercice exercice, int niveau) {
  ligne_[Place(exercice)] = Lettre(niveau);
}

bool Progression::AjouteEnregistrement(int gTheme, Exercice exercice, const Compteurs& compteurs) {
  const int compte = Nombre(ligne_[kPlaceDuCompte]);
  if (compte >= kEnregistrementsMax) return false;
  ligne_[kPlaceDuCompte] = Lettre(compte + 1);
  ligne_ += Text{Lettre(gTheme + 1), Lettre(static_cast<int>(exercice))} +
            Paire(compteurs.gCoupsReussis) + Paire(compteurs.gCoupsJoues);
  return true;
}

}  // namespace kela
