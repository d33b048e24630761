/*
 * Fills the shared state with the catalogue and the records, and wires the menu that shows or
 * resets the records.
 */
#include "zivu/forms/zivu1.h"

#include "zivu/forms/resultats.h"

namespace zivu {

zivu1::zivu1(Programme& programme) : AvecEtat(programme) {
  mnuVoirRec.onClick = [this] { Ouvre<Résultats>(Résultats::Vue::Records); };
  mnuRecZéro.onClick = [this] {
    fraEcritCode.place({0, 120, 4095, 1695});
    txtEcritCode.moveTo({700, 720});
    SaisieCodeMaitre();
  };
}

void zivu1::LitDonnées() {
  // The catalogue comes first: its theme count says how many records to read.
  état.catalogue = Catalogue::Lit(suite.dossier);
  état.records = Records::Lit(suite.dossier, état.catalogue.gNbThemes());
}

Text zivu1::PremièreValeur() const {
  return repeated(u'A', état.catalogue.gNbThemes());
}

Task zivu1::ActionDuMaître() {
  const bool oui = co_await confirm(u"Souhaitez-vous vraiment remettre les records à zéro ?",
                                    u"A T T E N T I O N");
  if (!oui) co_return;
  const Catalogue catalogue = Catalogue::Lit(suite.dossier);
  const Records vides = Records::Vides(catalogue.gNbThemes());
  // The file is written before the state changes, so a failed write leaves the records in memory
  // as they were.
  const bool écrits = co_await Enregistre(Text(kFichierRecords), vides.Lignes());
  if (!écrits) co_return;
  état.catalogue = catalogue;
  état.records = vides;
  co_await message(u"Les records ont été remis à zéro.", u"");
}

}  // namespace zivu
