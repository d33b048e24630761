/*
 * Keeps the settlement it is given and saves its progression when the form is activated.
 */
#include "fyno/forms/resultats.h"

namespace fyno {

Résultats::Résultats(Programme& programme, Bilan bilan)
    : Feuille(programme, {.caption = u"FYNO - Résultats", .back = kNavy}),
      bilan_(std::move(bilan)) {}

Task Résultats::activate() {
  co_await Sauve(bilan_.progression);
}

}  // namespace fyno
