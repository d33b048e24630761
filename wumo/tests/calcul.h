/*
 * Gives the tests a second way to reach a result, from the written text and not from the operands.
 */
#pragma once

#include <cmath>

#include "platform/base/text.h"

namespace wumo {

using namespace platform;

/// Works out an operation from its text alone, as a pupil does: brackets first, then from the left.
inline double Calcule(TextView texte) {
  // Brackets are not nested, so the first pair is replaced by its value: "( 5 - 3 ) + ( 7 - 2 )"
  // becomes "2 + ( 7 - 2 )", then "2 + 5".
  if (const size_t fin = texte.find(u')'); fin != TextView::npos) {
    const size_t début = texte.find(u'(');
    const int valeur = static_cast<int>(Calcule(texte.substr(début + 1, fin - début - 1)));
    return Calcule(Text(texte.substr(0, début)) + fromUtf8(std::to_string(valeur)) +
                   Text(texte.substr(fin + 1)));
  }
  if (texte.starts_with(u"Racine de")) return std::sqrt(Calcule(texte.substr(9)));
  // Splitting at the last sign makes the rest a left operand: 9 + 2 - 3 is worked out as (9 + 2) -
  // 3.
  const size_t signe = texte.find_last_of(u"+-x:");
  const double droite = std::stoi(toUtf8(texte.substr(signe + 1)));
  if (signe == TextView::npos) return texte.ends_with(u"au carré") ? droite * droite : droite;
  const double gauche = Calcule(texte.substr(0, signe));
  switch (texte[signe]) {
    case u'+': return gauche + droite;
    case u'-': return gauche - droite;
    case u'x': return gauche * droite;
    default: return gauche / droite;
  }
}

}  // namespace wumo
