/*
 * Converts the record table from its file and back to lines: for each kind in gNumRecord order,
 * the holder's name, then the move count.
 */
#include "jakori/rules/records.h"

namespace jakori {

Records Records::Lit(const Folder& dossier) {
  Records records;
  if (!dossier.exists(kFichierRecords)) return records;
  Champs champs(dossier, kFichierRecords);
  for (Record& record : records.table_) {
    record.détenteur = champs.Texte();
    // The upper bound is 900 itself, which marks a kind without a record.
    record.coups = champs.Entier(1, Record::kAucun);
  }
  return records;
}

std::vector<Text> Records::Lignes() const {
  std::vector<Text> lignes;
  for (const Record& record : table_) {
    lignes.push_back(EnChamp(record.détenteur));
    lignes.push_back(Str(record.coups));
  }
  return lignes;
}

}  // namespace jakori
