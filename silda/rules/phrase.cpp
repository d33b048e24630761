/*
 * Puts words in the gap of a sentence, and cuts the sentence, its gap widened to dots, into three
 * lines of the screen.
 */
#include "silda/rules/phrase.h"

namespace silda {

Text Phrase::Avec(TextView bouchon) const {
  Text texte = TextePhrase;
  const size_t place = texte.find(kTrou);
  return place == Text::npos ? texte : texte.replace(place, kTrou.size(), bouchon);
}

MiseEnPage::MiseEnPage(const Phrase& phrase, int largeurTrou) : LargeurTrou(largeurTrou) {
  // The gap is widened before the cut: dots hold no blank, so it stays whole on one line.
  CoupePhrase(ElargitTrou(phrase));
  CherchePlaceTrou();
}

Text MiseEnPage::ElargitTrou(const Phrase& phrase) const {
  return phrase.Avec(repeated(u'.', LargeurTrou));
}

void MiseEnPage::CoupePhrase(TextView texte) {
  // The blank at a cut ends one line and opens the next, so there always is one to cut at.
  Text reste = u" " + Text(texte) + u" ";
  for (const int ligne : {0, 1}) {
    // The opening blank is always found: before a word of 80 letters the cut is at 0, the line is
    // a lone blank and the word moves on.
    const size_t coupure = reste.rfind(u' ', kColonnes - 1);
    LignesPhrase[ligne] = reste.substr(0, coupure + 1);
    reste.erase(0, coupure);
  }
  LignesPhrase.back() = reste;
}

void MiseEnPage::CherchePlaceTrou() {
  for (int ligne = 0; ligne < std::ssize(LignesPhrase); ++ligne) {
    const size_t place = LignesPhrase[ligne].find(kTrou);
    if (place == Text::npos) continue;
    LigneTrou = ligne;
    ColonneTrou = static_cast<int>(place);
    return;
  }
}

bool MiseEnPage::Tient() const {
  const int sansBlancFinal = length(LignesPhrase.back()) - 1;
  return sansBlancFinal <= kColonnes;
}

Text MiseEnPage::DansLeTrou(Text mot) const {
  // Column 0 holds the added blank.
  if (LigneTrou == 0 && ColonneTrou == 1 && !mot.empty()) mot[0] = upper(mot[0]);
  return mot;
}

}  // namespace silda
