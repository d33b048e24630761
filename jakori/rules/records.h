#pragma once

#include "jakori/rules/sorte.h"
#include "shell/rules/champs.h"

namespace jakori {

inline constexpr TextView kFichierRecords = u"records.jkr";

/// The fewest moves in which any pupil has solved a kind. Empty at first.
struct Record {
  static constexpr TextView kPersonne = u"Personne";
  static constexpr int kAucun = 900;

  bool Existe() const { return coups != kAucun; }
  /// The holder's name, cut to what a screen has room for.
  Text NomAffiché() const { return détenteur == kPersonne ? Text() : slice(détenteur, 0, 36); }

  Text détenteur{kPersonne};
  int coups = kAucun;
};

class Records {
 public:
  /// A missing file is an empty table.
  static Records Lit(const Folder& dossier);
  std::vector<Text> Lignes() const;

  Record& operator[](Sorte sorte) { return table_[sorte.gNumRecord()]; }

 private:
  std::array<Record, kNbSortes> table_;
};

}  // namespace jakori
