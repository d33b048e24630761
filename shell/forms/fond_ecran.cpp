/*
 * Paints the banner, then gives way to the screen that `gEcranSuivant` selects. A number absent
 * from `écrans` leaves this form showing.
 */
#include "shell/forms/fond_ecran.h"

namespace shell {

FondEcran::FondEcran(Programme& programme)
    : FeuilleCommune(programme,
                     {.caption = u"Logiciels Tassein", .fore = kYellow, .back = bgr(0xC00000)}) {}

Task FondEcran::activate() {
  setFont(times(72));
  print({0, 500}, programme.description.bannière);
  setFont(times(24));
  print({0, 2500}, u" Un petit instant...");

  const auto& écrans = programme.description.écrans;
  if (const auto suivant = écrans.find(suite.gEcranSuivant); suivant != écrans.end()) {
    // The iterator points into the program's description, so unloading the form does not
    // invalidate it.
    unload();
    open(suivant->second(programme));
  }
  co_return;
}

}  // namespace shell
