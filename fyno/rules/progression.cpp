/*
 * Turns the progress line into states and a score and back, and decides which stories the score
 * leaves open.
 */
#include "fyno/rules/progression.h"

#include <algorithm>

namespace fyno {

// The prefixes are all 13 characters long, hence the double space in the last one.
TextView Préfixe(Etat état) {
  switch (état) {
    case Etat::Abandonné: return u" Abandon   : ";
    case Etat::Exploré: return u" Exploré   : ";
    case Etat::ARefaire: return u" A refaire : ";
    case Etat::Réussi: return u" Réussi    : ";
    case Etat::PasFait: break;
  }
  return u" Pas  fait : ";
}

Progression::Progression(TextView ligne) : gScore_(0) {
  // A line that is too short is filled with blanks, which are no state's letter and so become
  // PasFait.
  std::ranges::transform(padded(ligne, kNbTextes), états_.begin(), [](char16_t lettre) {
    const Etat état{lettre};
    return état >= Etat::PasFait && état <= Etat::Réussi ? état : Etat::PasFait;
  });
  // The score starts from 0, not from the 200 of a new pupil, and goes through Gagne to be held
  // within its limits.
  Gagne(CInt(Val(slice(ligne, kNbTextes))));
}

Text Progression::Ligne() const {
  Text lettres;
  for (const Etat état : états_) lettres += static_cast<char16_t>(état);
  return lettres + Str(gScore_);
}

void Progression::Gagne(int points) {
  gScore_ = std::clamp(gScore_ + points, -32768, 32767);
}

Accès Progression::AccèsA(int gNumTexte) const {
  if (EtatDe(gNumTexte) == Etat::Réussi) return gScore_ > 0 ? Accès::AConfirmer : Accès::Libre;
  return gScore_ < 0 ? Accès::Interdit : Accès::Libre;
}

bool Progression::Renfloue() {
  // One succeeded story is enough to refuse the gift, since it can be redone. The gift replaces
  // the debt: -5 becomes 20, not 15.
  if (gScore_ >= 0 || std::ranges::count(états_, Etat::Réussi) > 0) return false;
  gScore_ = kCadeau;
  return true;
}

}  // namespace fyno
