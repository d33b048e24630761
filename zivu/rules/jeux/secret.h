#pragma once

#include "zivu/rules/jeux/coup.h"

namespace zivu::règles {

/// A message written with a shifted alphabet.
class Secret {
 public:
  static int TireUnDécalage(Random& hasard) {
    const int pas = hasard.between(1, 8);
    return hasard.below(2) == 0 ? pas : -pas;
  }

  Secret(TextView message, int décalage) : décalage_(décalage) { CodeMessage(message); }

  /// A letter that is decoded leaves a blank in the first, and takes the place of its star in the
  /// second.
  const Text& Codé() const { return gMessCode; }
  const Text& Clair() const { return gMessClair; }

  char16_t Décode(char16_t codée) const { return Décale(codée, -décalage_); }
  char16_t PremièreCodée() const { return gMessCode[gMessClair.find(kInconnue)]; }

  Coup Propose(char16_t codée, char16_t claire) {
    if (claire != Décode(codée)) return Faux(5);
    for (size_t i = 0; i < gMessCode.size(); ++i) {
      if (gMessCode[i] != codée) continue;
      gMessCode[i] = u' ';
      gMessClair[i] = claire;
    }
    return Juste(5, gMessClair.find(kInconnue) == Text::npos);
  }

 private:
  static constexpr char16_t kInconnue = u'*';

  static char16_t Décale(char16_t lettre, int pas) {
    return kAlphabet[(lettre - u'A' + pas + length(kAlphabet)) % length(kAlphabet)];
  }

  void CodeMessage(TextView message) {
    for (const char16_t signe : message) {
      gMessCode += isLetter(signe) ? Décale(signe, décalage_) : signe;
      gMessClair += isLetter(signe) ? kInconnue : signe;
    }
  }

  int décalage_;
  Text gMessCode;
  Text gMessClair;
};

}  // namespace zivu::règles
