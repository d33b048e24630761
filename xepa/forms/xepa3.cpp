/*
 * Runs the game in which the pupil puts the eaten lines back. The damaged text is shown first; a
 * click on the alert replaces it with a list of the same rows. Each right row is restored and the
 * next line proposed, until virus is beaten and the closing frame can be opened.
 */
#include "xepa/forms/xepa3.h"

namespace xepa {
namespace {

void Sous(const Control& dessus, Control& dessous) {
  dessous.moveTo({dessus.at().left, dessus.at().bottom() + 180});
}

}  // namespace

xepa3::xepa3(Programme& programme) : Feuille(programme, u"Xepa - 3 - Attaque du virus") {
  AfficheRangées(virus.Lignes());
  lstLignesMange.setRows(virus.Lignes());
  lstLignesMange.setSpokenName(u"Lignes mangées");
  fin.fraFinTrav.hide();
  fin.cmdAutrTxt.setText(u"Un autre texte");

  cmdConsigne1.onClick = [this] { MontreLaListe(); };
  lstLignesMange.onChoose = [this](int rang) { VerifieLigne(rang); };
  lstLignesMange.onEnter = [this] { beep(); };
  lstLignesMange.onDoubleClick = [this] { beep(); };
  cmdBravo.onClick = [this] { fin.fraFinTrav.show(); };
}

void xepa3::MontreLaListe() {
  cmdConsigne1.hide();
  AfficheRangées({});
  lstLignesMange.resize(
      {lstLignesMange.at().width, lstLignesMange.heightFor(lstLignesMange.count() + 2)});
  // The order matters: the list takes its height first, then each label is set 180 below the
  // control above it.
  Sous(lstLignesMange, lblConsigne2);
  Sous(lblConsigne2, lblAfficheLigne);
  showAll(lstLignesMange, lblConsigne2, lblAfficheLigne);
  lstLignesMange.setFocus();
  LigneSuivante();
}

void xepa3::VerifieLigne(int rang) {
  if (!virus.VerifieLigne(rang)) return beep();
  // Only the row just found has changed, so it alone is read again from virus.
  lstLignesMange.setRow(rang, virus.Lignes()[rang]);
  LigneSuivante();
}

void xepa3::LigneSuivante() {
  if (!virus.Vaincu()) return lblAfficheLigne.setText(u"\r" + virus.LigneAPlacer());
  hideAll(lblConsigne2, lblAfficheLigne);
  cmdBravo.show();
  cmdBravo.setFocus();
}

}  // namespace xepa
