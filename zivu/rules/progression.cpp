/*
 * Keeps the progress line well formed: letters that are missing are filled in before "/", so the
 * points after it survive a write.
 */
#include "zivu/rules/progression.h"

#include <algorithm>

namespace zivu {

std::optional<int> Progression::ThèmeCommencé() const {
  for (int thème = 0; thème < nbThemes_; ++thème) {
    if (Lettre(thème) == kEntamé) return thème;
  }
  return std::nullopt;
}

bool Progression::TousFaits(int nbJeux) const {
  for (int jeu = 1; jeu <= nbJeux; ++jeu) {
    if (!JeuFait(jeu)) return false;
  }
  return true;
}

void Progression::Commence(int thème, int nbJeux) {
  ligne_ = padded(slice(ligne_, 0, FinDesLettres()), nbThemes_, kNeuf) + repeated(kNeuf, nbJeux);
  // Leaves no other theme under way, since ThèmeCommencé returns the first it meets. It must come
  // before Ecrit, or it would wipe the new mark.
  std::ranges::replace(ligne_, kEntamé, kNeuf);
  Ecrit(thème, kEntamé);
}

int Progression::FinDesLettres() const {
  return static_cast<int>(std::min(ligne_.find(u'/'), ligne_.size()));
}

void Progression::Ecrit(int place, char16_t lettre) {
  ligne_.insert(FinDesLettres(), repeated(kNeuf, place + 1 - FinDesLettres()));
  ligne_[place] = lettre;
}

}  // namespace zivu
