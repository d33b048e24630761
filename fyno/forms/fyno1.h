/*
 * Gives the shared welcome form the line of a fresh Progression as its first value.
 */
#pragma once

#include "fyno/rules/progression.h"
#include "shell/forms/accueil.h"

namespace fyno {

/// The welcome form.
class fyno1 : public AccueilCommun {
 public:
  using AccueilCommun::AccueilCommun;

 private:
  Text PremièreValeur() const override { return Progression().Ligne(); }
};

}  // namespace fyno
