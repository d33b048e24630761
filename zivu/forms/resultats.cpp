/*
 * Displays the table of records, either by itself or at the end of a theme. `load` reads the
 * catalogue and the records again; at the end of a theme `ClôtLeThème` then compares the points
 * with the record and saves the progress. `MontreLesRecords` comes last, so that a new record
 * appears in the table.
 */
#include "zivu/forms/resultats.h"

#include "zivu/rules/score.h"

namespace zivu {

Résultats::Résultats(Programme& programme, Vue vue)
    : Feuille(programme, {.caption = u"ZIVU - Résultats", .back = kFond}), vue_(vue) {
  lstThèmes.setSpokenName(u"Thèmes");
  lstNoms.setSpokenName(u"Détenteurs des records");
  lstRec.setSpokenName(u"Records");
  // The three lists are the columns of one table.
  lstThèmes.onSelect = lstNoms.onSelect = lstRec.onSelect = [this](int ligne) {
    for (ListBox* colonne : {&lstThèmes, &lstNoms, &lstRec}) colonne->select(ligne);
  };
  cmdRetour.onClick = [this] { unload(); };
  if (vue == Vue::Records) {
    hideAll(fraRésultTH, fin_.fraFinTrav);
    Frame1.moveTo({(kLargeur - Frame1.at().width) / 2, Frame1.at().top});
    cmdRetour.show();
  }
  (vue == Vue::Records ? cmdRetour : fin_.cmdAutrTxt).setFocus();
}

Task Résultats::load() {
  // Another pupil may have set a record since the program started.
  Catalogue catalogue = Catalogue::Lit(suite.dossier);
  // Checked before `état` is changed and before the theme is used as an index: with 12 themes, 11
  // is the last one accepted.
  if (vue_ == Vue::FinDuThème && état.gTheme >= catalogue.gNbThemes()) {
    throw FileError(FileError::Kind::Damaged, Text(kFichierCatalogue));
  }
  état.records = Records::Lit(suite.dossier, catalogue.gNbThemes());
  état.catalogue = std::move(catalogue);
  if (vue_ == Vue::FinDuThème) co_await ClôtLeThème();
  MontreLesRecords();
}

Task Résultats::ClôtLeThème() {
  const int thème = état.gTheme;
  fraRésultTH.setText(état.catalogue.gTitresThemes[thème] + u" - Terminé");
  lblRésultTh.setText(Bilan(suite.gNomEleve, état.gPoints, état.records, thème));
  if (BatLeRecord(état.gPoints, état.records, thème)) {
    // The change is made in a copy, which replaces `état.records` only once it is written, so the
    // table doesn't show a record that failed to be stored.
    Records nouveaux = état.records;
    nouveaux.gRecords[thème] = état.gPoints;
    nouveaux.gNomsRecords[thème] = suite.gNomEleve;
    const bool écrits = co_await Enregistre(Text(kFichierRecords), nouveaux.Lignes());
    if (écrits) état.records = nouveaux;
  }
  Avancement().FinitThème(thème);
  co_await SauveProgression();
}

void Résultats::MontreLesRecords() {
  lstThèmes.setRows(état.catalogue.gTitresThemes);
  for (const Text& nom : état.records.gNomsRecords) lstNoms.add(slice(nom, 0, 15));
  // A record of 0 still adds a row, left blank, which keeps the row numbers of the three lists in
  // step.
  for (const int record : état.records.gRecords) lstRec.add(record == 0 ? u"" : Chiffres(record));
}

}  // namespace zivu
