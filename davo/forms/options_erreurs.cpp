/*
 * Lets the teacher pick how many errors are allowed. Selecting a row changes the shared setting at
 * once; the button then hides the frame and writes the settings to file.
 */
#include "davo/forms/options_erreurs.h"

namespace davo {

OptionsErreurs::OptionsErreurs(Feuille& parent)
    : Options(parent, u" Fixer la valeur des résultats des élèves") {
  for (int erreurs = kMinErreurs; erreurs <= kMaxErreurs; ++erreurs) {
    lstFixerValRésult.add(Str(erreurs));
  }
  lstFixerValRésult.setSpokenName(u"Nombre d'erreurs permises");
  lstFixerValRésult.onSelect = [this](int ligne) {
    // Rows count from 0 and were added from kMinErreurs upwards, so row 2 means kMinErreurs + 2.
    // Filling the list in another order would break this.
    réglages.gErreursPermises = kMinErreurs + ligne;
  };
  cmdFixerValRésult.onClick = [this] {
    hide();
    return EcritSysteme();
  };
}

void OptionsErreurs::Ouvre() {
  lblFixerValRésult.setText(
      u"\n    Un problème se fait en un certain nombre de coups.\n"
      u"   Pour passer au problème suivant, l'élève doit faire un minimum d'erreurs.\n"
      u"   Par défaut, 2 erreurs sont permises, mais vous pouvez souhaiter être plus indulgent.\n"
      u"   Vous pouvez donc augmenter ce nombre d'erreurs autorisées.\n\n"
      u"   Remarque : ce nombre est enregistré et reste le même tant que vous ne le changez pas."
      u"\n\n   Actuellement, le nombre d'erreurs permises est : " +
      Str(réglages.gErreursPermises));
  // No row starts selected: the current number is given by the text above.
  lstFixerValRésult.select(std::nullopt);
  show();
}

}  // namespace davo
