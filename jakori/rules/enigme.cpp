/*
 * Runs the hidden-digit game on one written operation. The constructor picks the clue digit and
 * counts the rest; Joue then uncovers one digit in one column until trouvés_ reaches àChercher_.
 */
#include "jakori/rules/enigme.h"

namespace jakori {

Enigme::Enigme(Pose pose) : pose_(std::move(pose)) {
  DevoileChiffreAide();
}

void Enigme::DevoileChiffreAide() {
  // Downwards, so that a tie goes to the higher digit.
  for (int chiffre = 9; chiffre >= 0; --chiffre) {
    int nombre = 0;
    for (int colonne = 0; colonne < kNbColonnes; ++colonne) nombre += Compte(colonne, chiffre);
    àChercher_ += nombre;
    if (nombre > nbAide_) {
      nbAide_ = nombre;
      chiffreAide_ = chiffre;
    }
  }
  àChercher_ -= nbAide_;
  for (auto& colonne : essais_) colonne.set(chiffreAide_);
}

Enigme Enigme::Tire(Sorte sorte, Random& hasard) {
  for (;;) {
    Enigme énigme(Pose::Tire(sorte, hasard));
    // From level 3 the clue may not exceed 30% of the digits left to find: 5 against 15 is redrawn
    // (50 > 45), 4 against 16 is kept.
    const bool tropAidée = 10 * énigme.NbAide() > 3 * énigme.NbACherche();
    if (sorte.gNiveau <= 2 || !tropAidée) return énigme;
  }
}

Enigme::Coup Enigme::Joue(int colonne, int chiffre) {
  ++coups_;
  if (Essayé(colonne, chiffre)) return {Verdict::Inutile};
  // Marking the try keeps the same digits from being added to trouvés_ twice.
  essais_[colonne].set(chiffre);
  const int dévoilés = Compte(colonne, chiffre);
  trouvés_ += dévoilés;
  return {dévoilés > 0 ? Verdict::Présent : Verdict::Absent, dévoilés};
}

int Enigme::Compte(int colonne, int chiffre) const {
  int nombre = 0;
  for (int ligne = 0; ligne < kNbLignes; ++ligne) {
    if (pose_.Chiffre(ligne, colonne) == chiffre) ++nombre;
  }
  return nombre;
}

}  // namespace jakori
