#pragma once

#include "shell/forms/accueil.h"
#include "wumo/forms/feuille.h"

namespace wumo {

/// The welcome form.
class wumo1 : public AvecEtat<Globales, AccueilCommun> {
 public:
  using AvecEtat::AvecEtat;

 private:
  Task Travaille() override;
};

}  // namespace wumo
