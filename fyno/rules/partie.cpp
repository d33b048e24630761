/*
 * Keeps the state of one game: the active slot, the words found, the cost of the hints and the
 * clock. Propose, AchèteIndice and AchèteMot work on the active slot and throw if there is none.
 */
#include "fyno/rules/partie.h"

#include <algorithm>

namespace fyno {
namespace {

constexpr int kSecondesParMot = 20;
constexpr int kGainParMot = 1, kPrixDuMot = 10, kPrixDeLAbandon = 50;

}  // namespace

Partie::Partie(Fiche fiche, Histoire histoire, Progression progression)
    : fiche_(std::move(fiche)),
      histoire_(std::move(histoire)),
      progression_(progression),
      trouvés_(histoire_.mots.size()) {
  // Three missing words give 3 x 20 = 60 seconds.
  if (fiche_.gNiveau() == 2) gTemps_ = kSecondesParMot * histoire_.NbMots();
}

// Asking for a found slot, or one past the last, leaves none active; it does not look for another.
void Partie::Active(int numéro) {
  CaseActive_.reset();
  if (numéro < histoire_.NbMots() && !Trouvé(numéro)) CaseActive_ = numéro;
}

void Partie::PasseUneSeconde() {
  if (gTemps_) --*gTemps_;
}

void Partie::Abandonne() {
  progression_.Perd(kPrixDeLAbandon);
  progression_.Note(fiche_.gNumTexte, Etat::Abandonné);
}

Essai Partie::Propose(TextView MotTape) {
  if (MotTape != MotCourant().réponse) return Essai::Faux;
  progression_.Gagne(kGainParMot);
  trouvés_[*CaseActive_] = true;
  // Comes after the word is marked as found. After the last slot none is active, even if earlier
  // ones are still open.
  Active(*CaseActive_ + 1);
  const auto NbMotsTrouves = std::ranges::count(trouvés_, true);
  return NbMotsTrouves == histoire_.NbMots() ? Essai::HistoireFinie : Essai::Trouvé;
}

Text Partie::AchèteIndice(int rang) {
  const Indice& indice = MotCourant().indices.at(rang);
  gAchats_ += indice.PrixIndice;
  return indice.TexteIndice;
}

Text Partie::AchèteMot() {
  progression_.Perd(kPrixDuMot);
  return MotCourant().réponse;
}

}  // namespace fyno
