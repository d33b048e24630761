/*
 * Cuts a sentence into short pieces and uncovers them one by one as the pupil types them. The
 * constructor fills Morceaux according to the level, and a right answer in Propose copies the
 * piece from phrase_ over its stars and advances Courant. After the last piece Propose ignores
 * answers, but Morceau throws, so it must not be called then.
 */
#include "kela/rules/flash.h"

#include <algorithm>
#include <span>

namespace kela {
namespace {

// A limit of 0 lets no word fit, so those levels show one word at a time.
constexpr ParNiveau<int> kLongueurMax{{0, 0, 0, 0, 12, 15, 18, 21, 24}};
constexpr ParNiveau<double> kDureeFlash{{1.5, 1.2, 1, 0.9, 1.5, 1.2, 0.8, 0.8, 0.8}};

/// How many of these words make the next piece: those that fit, each with a blank, and unless they
/// end the sentence, no further than their first mark.
size_t MotsDuMorceau(std::span<const Mot> mots, int LongueurMax) {
  // With a limit of 12, "le petit chat dort" counts 3, then 9, then 14, so the piece is "le
  // petit".
  size_t nombre = 0;
  for (int longueur = 0; nombre < mots.size(); ++nombre) {
    longueur += length(mots[nombre].texte) + 1;
    if (longueur > LongueurMax) break;
  }
  if (nombre == mots.size()) return nombre;
  for (size_t i = 0; i < nombre; ++i) {
    if (kMarques.find(mots[i].texte.back()) != TextView::npos) return i + 1;
  }
  // At least one word is taken even if it is too long; otherwise the constructor's loop would not
  // advance.
  return std::max<size_t>(nombre, 1);
}

}  // namespace

Text Masque(Text texte) {
  // The range takes in accented letters and "œ" as well as plain ones.
  std::ranges::replace_if(
      texte, [](char16_t signe) { return signe >= u'A' && signe <= u'—'; }, u'*');
  return texte;
}

Flash::Flash(const Phrase& phrase, int niveau)
    : phrase_(phrase.gPhrase), masquée_(Masque(phrase_)), niveau_(niveau) {
  for (std::span<const Mot> reste = phrase.gMots; !reste.empty();) {
    const auto mots = reste.first(MotsDuMorceau(reste, kLongueurMax[niveau]));
    Text texte;
    for (const Mot& mot : mots) texte += mot.texte + u' ';
    Morceaux.push_back({trimmed(texte), mots.front().position, mots.back().fin()});
    reste = reste.subspan(mots.size());
  }
}

double Flash::DureeFlash() const {
  return kDureeFlash[niveau_];
}

Text Flash::AvecUneLettre(Text réponse, Compteurs& compteurs) const {
  const size_t LettresTapees = réponse.size();
  // An answer already as long as the piece gets no letter, and no help is counted.
  if (LettresTapees >= Morceau().size()) return réponse;
  ++compteurs.gAides;
  return réponse + Morceau()[LettresTapees];
}

Coup Flash::Propose(TextView réponse, Compteurs& compteurs) {
  if (Courant == Morceaux.size()) return Coup::Ignoré;
  const auto& [texte, début, fin] = Morceaux[Courant];
  if (!compteurs.Joue(réponse == texte)) return Coup::Faux;
  // The same length is put back, so the positions of the later pieces stay right.
  masquée_.replace(début, fin - début, phrase_, début, fin - début);
  return ++Courant == Morceaux.size() ? Coup::PhraseTerminée : Coup::Juste;
}

}  // namespace kela
