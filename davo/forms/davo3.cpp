/*
 * Ties each menu entry to its options frame, and the last one to closing the form.
 */
#include "davo/forms/davo3.h"

namespace davo {

davo3::davo3(Programme& programme)
    : Feuille(programme, {.caption = u"DAVO - 3 - Options pour l'enseignant "}) {
  mnuChoixModTrav.onClick = [this] { Montre(fraModTrav); };
  mnuFixerValRésult.onClick = [this] { Montre(fraFixerValRésult); };
  mnuImprime.onClick = [this] { Montre(fraImprime); };
  mnuRetour.onClick = [this] { unload(); };
}

// Hides the three frames before opening one, so two are not shown together.
void davo3::Montre(Options& cadre) {
  hideAll(fraModTrav, fraFixerValRésult, fraImprime);
  cadre.Ouvre();
}

}  // namespace davo
