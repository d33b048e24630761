#pragma once

#include "shell/forms/feuille.h"
#include "silda/rules/globales.h"

namespace silda {

using Feuille = AvecEtat<Globales>;

}  // namespace silda
