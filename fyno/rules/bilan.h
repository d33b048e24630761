#pragma once

#include "fyno/rules/partie.h"

namespace fyno {

/// The settlement of a finished story.
struct Bilan {
  explicit Bilan(const Partie& partie);

  /// With the story's new letter and the new score.
  Progression progression;
  /// The account given to the pupil.
  Text texte;

 private:
  void CompteLesAchats(int achats, int valeur);
  void CompteLeRetard(int secondes);
  void AnnonceLeScore(TextView annonce);
};

}  // namespace fyno
