/*
 * Shows the error limit to the teacher and takes a new one. ActionDuMaître opens the entry frame,
 * and Enter in its box runs ChangeMaxErreurs, which checks the digits, writes them and then
 * updates the shared limit.
 */
#include "xepa/forms/xepa1.h"

#include "xepa/rules/reglages.h"

namespace xepa {

xepa1::xepa1(Programme& programme) : AvecEtat(programme) {
  mnuChangeMaxErr.onClick = [this] { SaisieCodeMaitre(); };
  txtNewNbrErr.setSpokenName(u"Nombre maximum d'erreurs");
  txtNewNbrErr.filter = ChiffreSeul;
  txtNewNbrErr.onEnter = [this] { return ChangeMaxErreurs(); };
  txtNewNbrErr.onEscape = [this] { Montre(cmdVersTravail); };
}

void xepa1::LitDonnées() {
  état.gMaxErreurs = MaxErreursDe(suite.réglages);
}

// The work form reads the progress line itself.
Task xepa1::Travaille() {
  Affiche(kEcranTravail);
  co_return;
}

Task xepa1::ActionDuMaître() {
  // French keeps the singular for 0 and 1, so the plural begins at 2.
  fraNewNbrErr.setText(
      Str(état.gMaxErreurs) +
      (état.gMaxErreurs >= 2 ? u" erreurs sont permises." : u" erreur est permise.") +
      u" Ecrivez le nouveau nombre. (ESC=retour)");
  Montre(fraNewNbrErr);
  txtNewNbrErr.clear();
  txtNewNbrErr.setFocus();
  co_return;
}

Task xepa1::ChangeMaxErreurs() {
  const Text chiffres = txtNewNbrErr.text();
  const std::optional<int> maximum = MaxErreursSaisi(chiffres);
  if (!maximum) co_return beep();
  const auto écrit = [&] { EcritMaxErreurs(suite.dossier, chiffres); };
  const bool enregistré = co_await Insiste(*this, écrit);
  // The shared limit changes only once the write has succeeded; otherwise the former limit stays
  // in force.
  if (enregistré) état.gMaxErreurs = *maximum;
  Montre(cmdVersTravail);
}

}  // namespace xepa
