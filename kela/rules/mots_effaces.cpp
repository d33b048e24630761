/*
 * Chooses the words to erase and follows the pupil as they are typed back. The constructor stars
 * the words and cuts the sentence into lines; Tape and DonneUneLettre then move LettresTapees
 * through the current word, and Valide goes on to the next one once it is whole. There must be a
 * current word for this, as mot throws without one, so a sentence with nothing to erase does not
 * suit the class.
 */
#include "kela/rules/mots_effaces.h"

#include <algorithm>

namespace kela {
namespace {

constexpr ParNiveau<int> kLongueurEffacee{{2, 3, 3, 4, 4, 5, 5, 6, 6}};
constexpr ParNiveau<size_t> kNbEffaces{{3, 4, 5, 5, 6, 6, 7, 7, 8}};
constexpr int kLongueurEffaceeMax = 14;
constexpr char16_t kRetourArrière = u'\b';

}  // namespace

std::vector<Mot> MotsAEffacer(const Phrase& phrase, int niveau) {
  std::vector<Mot> mots = phrase.gMots;
  std::erase_if(mots, [&](const Mot& mot) {
    return length(mot.texte) < kLongueurEffacee[niveau] ||
           length(mot.texte) > kLongueurEffaceeMax || !CommenceParUneMinuscule(mot.texte);
  });
  // Too few words means trying the level below: level 9 wants 8 words of at least 6 characters,
  // level 8 only 7. Level 1 takes whatever there is.
  if (mots.size() < kNbEffaces[niveau] && niveau > 1) return MotsAEffacer(phrase, niveau - 1);

  // The shortest words are kept, then put back in sentence order, which is the order of typing.
  std::ranges::stable_sort(mots, {}, [](const Mot& mot) { return mot.texte.size(); });
  mots.resize(std::min(mots.size(), kNbEffaces[niveau]));
  std::ranges::sort(mots, {}, &Mot::position);
  for (Mot& mot : mots) {
    // A final mark is dropped from the word, so it stays visible and need not be typed.
    if (mot.texte.back() < u'a') mot.texte.pop_back();
  }
  return mots;
}

MotsEffacés::MotsEffacés(const Phrase& phrase, int niveau)
    : MotsEffaces(MotsAEffacer(phrase, niveau)) {
  Text masquée = phrase.gPhrase;
  // Apostrophes and hyphens inside a word remain visible, yet Tape still expects them.
  for (const Mot& mot : MotsEffaces) {
    std::replace_if(
        masquée.begin() + mot.position, masquée.begin() + mot.fin(),
        [](char16_t signe) { return signe != u'\'' && signe != u'-'; }, u'*');
  }
  lignes_ = CoupeEnLignes(masquée);
}

MotsEffacés::Place MotsEffacés::PlaceDuMot() const {
  int ligne = 0, position = mot().position;
  while (position >= length(lignes_[ligne])) position -= length(lignes_[ligne++]);
  return {ligne + 1, position + 1, length(mot().texte)};
}

Coup MotsEffacés::Tape(char16_t touche, Compteurs& compteurs) {
  // A backspace then leaves by the next test, so correcting costs no move.
  if (touche == kRetourArrière && LettresTapees > 0) --LettresTapees;
  if (touche < u' ') return Coup::Ignoré;
  if (Entier()) {
    // A key typed after the last letter counts as a failed move, though the word does not change.
    compteurs.Joue(false);
    return Coup::Ignoré;
  }
  if (!compteurs.Joue(touche == mot().texte[LettresTapees])) return Coup::Faux;
  ++LettresTapees;
  return Coup::Juste;
}

void MotsEffacés::DonneUneLettre(Compteurs& compteurs) {
  if (Entier()) return;
  ++LettresTapees;
  ++compteurs.gAides;
}

Coup MotsEffacés::Valide(Compteurs& compteurs) {
  if (!Entier()) {
    compteurs.Joue(false);
    return Coup::Faux;
  }
  LettresTapees = 0;
  return ++MotEnCours == std::ssize(MotsEffaces) ? Coup::PhraseTerminée : Coup::Juste;
}

}  // namespace kela
