#pragma once

#include "shell/forms/feuille.h"
#include "zivu/rules/globales.h"

namespace zivu {

using Feuille = AvecEtat<Globales>;

}  // namespace zivu
