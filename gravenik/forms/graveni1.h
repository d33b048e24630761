/*
 * Declares the welcome form, which takes its look from AccueilCommun and overrides the work done
 * there.
 */
#pragma once

#include "gravenik/forms/feuille.h"
#include "shell/forms/accueil.h"

namespace gravenik {

/// The welcome form.
class graveni1 : public AvecEtat<Globales, AccueilCommun> {
 public:
  using AvecEtat::AvecEtat;

 private:
  Task Travaille() override;
};

}  // namespace gravenik
