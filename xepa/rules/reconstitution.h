#pragma once

#include "xepa/rules/texte.h"

namespace xepa {

/// A text being rebuilt. Fixed pieces take their place by themselves, so it always stands at a
/// question for the pupil, or at its end.
class Reconstitution {
 public:
  enum class Etape { Choix, ChoixDeFin, Terminée };
  enum class Réponse { Juste, Fausse, TropDErreurs };

  Reconstitution(Texte texte, int gMaxErreurs);

  const Texte& texte() const { return texte_; }
  Etape étape() const;
  /// The element that asks the question.
  const Element& Question() const { return texte_.éléments.at(gElementCourant); }

  /// Too many errors is answered only once.
  Réponse VerifieChoix(int choix);
  void ChoisitFin(int numéro);
  /// Back to the first element, on empty lines. The score goes on.
  void Recommence();

  int gNbReponses() const { return gNbReponses_; }
  int gNbJustes() const { return gNbReponses_ - gNbErreurs; }
  /// The lines of the story up to the one being written, each of the full width.
  std::vector<Text> gLignesTexte() const;
  /// Every row of the screen, from the title down.
  std::vector<Text> Rangées() const;

 private:
  void PlaceElement();
  void PlaceLesElementsFixes();

  Texte texte_;
  int gMaxErreurs;
  int gNbReponses_ = 0;
  int gNbErreurs = 0;
  bool TexteMontre = false;

  int gElementCourant = 0;
  int gDernierElement = 0;
  std::vector<Text> lignes_;
  int gLigneCourante = 0;
};

}  // namespace xepa
