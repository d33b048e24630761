#pragma once

#include "shell/forms/feuille.h"

namespace shell {

/// The end-of-work frame. Its buttons stand side by side in a wide frame, and one under the other
/// in a tall one. `cmdAutrTxt` closes the form, unless the program gives it another handler.
struct FinDeTravail {
  FinDeTravail(FeuilleCommune& feuille, Rect place, Color fond = kLightGrey);

  Frame fraFinTrav;
  Button cmdAutrTxt;
  Button cmdAutrEx;
  Button cmdStop;
};

}  // namespace shell
