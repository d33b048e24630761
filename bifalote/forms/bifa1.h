/*
 * Adapts the shared welcome form by giving it this program's empty progression as its first value.
 */
#pragma once

#include "bifalote/forms/feuille.h"
#include "shell/forms/accueil.h"

namespace bifalote {

/// The welcome form.
class bifa1 : public AccueilCommun {
 public:
  using AccueilCommun::AccueilCommun;

 private:
  Text PremièreValeur() const override { return Text(kProgressionVide); }
};

}  // namespace bifalote
