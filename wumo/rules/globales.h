#pragma once

#include "wumo/rules/joueur.h"
#include "wumo/rules/raison_fin.h"

namespace wumo {

/// What wumo's forms share.
struct Globales {
  Joueur joueur;
  int gNiveauChoisi = 1;
  RaisonFin gRaisonFin = RaisonFin::Abandon;
};

}  // namespace wumo
