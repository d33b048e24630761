/*
 * Adds a creation menu to the shared welcome form and overrides its pupil and teacher steps.
 */
#pragma once

#include "shell/forms/accueil.h"
#include "silda/forms/feuille.h"

namespace silda {

/// The welcome form.
class silda1 : public AccueilCommun {
 public:
  explicit silda1(Programme& programme);

 private:
  Task Travaille() override;
  Task ActionDuMaître() override;

  Menu mnuCréation{*this, u"&Création d'exercices"};
};

}  // namespace silda
