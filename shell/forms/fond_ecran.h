#pragma once

#include "shell/forms/feuille.h"

namespace shell {

/// The start-up form and the dispatcher: it gives way to the screen that `gEcranSuivant` names.
class FondEcran : public FeuilleCommune {
 public:
  explicit FondEcran(Programme& programme);

 private:
  Task activate() override;
};

}  // namespace shell
