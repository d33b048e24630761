#include "jakori/forms/resultats.h"

namespace jakori {

Résultats::Résultats(Programme& programme, Partie partie)
    : Feuille(programme, {.caption = u"Jakori - Résultats", .back = kFond}), partie_(partie) {}

Task Résultats::load() {
  const std::optional<FileError> tableIllisible = RelitRecords();
  Record& record = état.records[partie_.sorte];
  const Bilan bilan(partie_, suite.gNomEleve, suite.gProgression, record);
  lblRésult.setText(bilan.texte);
  suite.gProgression = bilan.progression;
  co_await SauveProgression();

  if (!bilan.nouveauRecord) co_return;
  record = *bilan.nouveauRecord;
  if (tableIllisible) {
    co_await report(*tableIllisible);
  } else {
    co_await Enregistre(Text(kFichierRecords), état.records.Lignes());
  }
}

// The table is written whole, and a classmate may have set a record since it was read.
std::optional<FileError> Résultats::RelitRecords() {
  try {
    état.records = Records::Lit(suite.dossier);
    return std::nullopt;
  } catch (const FileError& erreur) {
    return erreur;
  }
}

}  // namespace jakori
