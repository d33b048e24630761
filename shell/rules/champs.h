#pragma once

#include <vector>

#include "platform/base/files.h"
#include "shell/rules/nombres.h"

namespace shell {

/// Turns the accented letters of data typed under DOS into the Windows ones.
void ConvertitAccents(Text& texte);

/// Reads a text file field by field. A field ends at a comma or a line end, blanks before it are
/// skipped, and double quotes group it. Reading past the end is a FileError that names the file.
class Champs {
 public:
  Champs(const Folder& dossier, TextView nom) : Champs(dossier.label(nom), dossier.read(nom)) {}
  Champs(Text nom, Text contenu) : nom_(std::move(nom)), contenu_(std::move(contenu)) {}

  bool Fini() const { return position_ >= contenu_.size(); }

  Text Texte();
  /// A text, through `ConvertitAccents`.
  Text Donnée();
  /// The rest of the line as it stands, commas and all.
  Text Ligne();
  double Nombre() { return Val(Texte()); }
  /// A value out of these bounds is a FileError.
  int Entier(int minimum = -32768, int maximum = 32767);
  void Saute(int nombre = 1);
  /// Reads on to just after the field that is exactly this key.
  void Cherche(TextView clé);

  /// Throws the FileError of a damaged file; `raison` is a French sentence.
  [[noreturn]] void Refuse(TextView raison) const;
  void Exige(bool condition, TextView raison) const {
    if (!condition) Refuse(raison);
  }

 private:
  Text Jusquà(TextView fins);
  void PasseSéparateur();

  Text nom_;
  Text contenu_;
  size_t position_ = 0;
};

/// The text as `Champs` will read it back: quoted if it must be. It holds no double quote.
Text EnChamp(TextView texte);
/// Each value followed by CR LF.
Text EnLignes(const std::vector<Text>& valeurs);
/// Replaces a file, whole or not at all, by one value a line.
void EcritLignes(const Folder& dossier, TextView nom, const std::vector<Text>& valeurs);

}  // namespace shell
