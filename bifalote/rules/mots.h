#pragma once

#include "bifalote/rules/nombre.h"

// Numbers and their ranks in French, in the traditional spelling.

namespace bifalote {

/// "deux cent mille", "trois unités et cinq centièmes". Up to twelve digits and three decimals.
Text EnLettres(const Nombre& nombre);

/// "dizaines", "centaines de mille", "dixièmes".
Text NomDuRang(int rang);
/// "une dizaine", "un dixième"; from the hundredths to the hundreds.
Text UnDuRang(int rang);
/// The name of a group of three digits: "unités" for 0, then "mille", "millions", "milliards".
Text NomDeLaClasse(int classe);

}  // namespace bifalote
