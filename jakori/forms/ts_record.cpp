/*
 * Reads the records afresh when the form opens and lays them out as three columns of text over
 * striped bands, one row per kind.
 */
#include "jakori/forms/ts_record.h"

namespace jakori {

TsRecord::TsRecord(Programme& programme)
    : Feuille(programme, {.caption = u"Les records", .back = kFond}) {
  cmdRetour.onClick = [this] { unload(); };
}

Task TsRecord::load() {
  état.records = Records::Lit(suite.dossier);
  fillBox(suite.ALEchelle(kTableau), kWhite);

  Text sortes, noms, coups;
  // Bands advance by the height of a text line, so they stay under their rows: row 2 starts at 360
  // + 2 * 210 = 780.
  Rect bande{kTableau.left, kTableau.top + 120, kTableau.width, kPolice.cell.height};
  for (int i = 0; i < kNbSortes; ++i, bande.top += bande.height) {
    const Sorte sorte = Sorte::DuRecord(i);
    const Record& record = état.records[sorte];
    sortes += padded(sorte.Nom(), 15) + u": Niveau " + Str(sorte.gNiveau) + u"\n";
    noms += record.NomAffiché() + u"\n";
    // A missing record still adds its line break; otherwise the scores below would slide up.
    coups += (record.Existe() ? Str(record.coups) : u"") + u"\n";
    if (i % 2 == 0) fillBox(suite.ALEchelle(bande), rgb(0xEAF4FA));
  }
  lblOp.setText(sortes);
  lblNoms.setText(noms);
  lblRec.setText(coups);
  co_return;
}

}  // namespace jakori
