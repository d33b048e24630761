/*
 * Reads the records into the shared state, opens the form that lists them, and replaces them with
 * an empty table once the user has confirmed.
 */
#include "jakori/forms/jakori1.h"

#include "jakori/forms/ts_record.h"
#include "jakori/rules/bilan.h"

namespace jakori {

jakori1::jakori1(Programme& programme) : AvecEtat(programme) {
  mnuVoir.onClick = [this] { Ouvre<TsRecord>(); };
  mnuZéro.onClick = [this] { SaisieCodeMaitre(); };
}

void jakori1::LitDonnées() {
  état.records = Records::Lit(suite.dossier);
}

Text jakori1::PremièreValeur() const {
  return repeated(kJamaisJouée, kNbSortes);
}

Task jakori1::ActionDuMaître() {
  const bool oui = co_await confirm(u"Etes-vous sûr(e) de vouloir remettre les records à zéro ?",
                                    u"A T T E N T I O N");
  if (!oui) co_return;
  const Records vides;
  const bool écrits = co_await Enregistre(Text(kFichierRecords), vides.Lignes());
  if (!écrits) co_return;
  // The shared state is emptied last, so a refusal or a failed write leaves the old records in
  // memory.
  état.records = vides;
  co_await message(u"Les records ont été remis à zéro.", u"C'EST FAIT");
}

}  // namespace jakori
