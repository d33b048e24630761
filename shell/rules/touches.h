#pragma once

#include "shell/rules/nombres.h"

// Filters for a text box: each gives the character to enter, or 0 to drop it.

namespace shell {

/// a to z become capitals; everything else passes.
inline char16_t EnCapitale(char16_t touche) {
  return touche >= u'a' && touche <= u'z' ? upper(touche) : touche;
}

/// Only A to Z pass, and a to z as capitals.
inline char16_t CapitaleSeule(char16_t touche) {
  touche = EnCapitale(touche);
  return touche >= u'A' && touche <= u'Z' ? touche : u'\0';
}

inline char16_t ChiffreSeul(char16_t touche) {
  return isDigit(touche) ? touche : u'\0';
}

}  // namespace shell
