#pragma once

#include "shell/rules/champs.h"

namespace shell {

/// The content of a pupil's results file: sections of three lines, "RESULT£", a program's code and
/// its progress line. Whatever is not the program's own is kept byte for byte.
class ResultatsEleve {
 public:
  explicit ResultatsEleve(TextView contenu);

  /// The program's first progress line that is not empty; empty if there is none.
  Text Progression(TextView code) const;
  /// Puts the line into every section of the program, or into a new one if it has none.
  void Remplace(TextView code, TextView progression);
  void AjouteSection(TextView code, TextView progression);
  Text Contenu() const;

 private:
  struct Ligne {
    Text texte;
    Text fin;
  };

  std::vector<size_t> LignesDuCode(TextView code) const;
  bool SuivieDUneProgression(size_t ligneDuCode) const;
  void Insère(size_t place, TextView texte);

  std::vector<Ligne> lignes_;
};

}  // namespace shell
