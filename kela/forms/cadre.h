#pragma once

#include "kela/forms/feuille.h"

namespace kela {

/// What the eight exercises share: instructions, then sentence after sentence, then the results.
class Cadre : public Feuille {
 protected:
  /// What an exercise changes in the frame.
  struct Réglages {
    Text titre;
    Rect placeOuiNon{7080, 5100, 2400, 900};
    Rect placeAbandon{7080, 6090, 2400, 570};
    double duréeOuiNon = 0.7;
    bool bipSiFaux = true;
    Text question = u"Veux-tu faire une autre phrase ?";
    Text titreQuestion = u"PHRASE TERMINEE";
    Ajustement ajustement = Ajustement::AvecPolices;
  };

  enum class Verdict { Non, Oui, MotJuste };

  Cadre(Programme& programme, Réglages réglages);

  /// Takes the next sentence and shows it. False when none is left.
  virtual bool Présente() = 0;
  /// The question whether to abandon is about to cover the exercise: what the pupil may only
  /// glimpse must not stay in view under it.
  virtual void Interrompt() {}
  /// The pupil has thought better of abandoning.
  virtual void Reprend() {}

  void AfficheScore();
  /// Run it as `verdict`, so that a later verdict takes its place.
  Task MontreOuiNon(Verdict lequel);
  void EffaceVerdict();
  /// Shows the score, then says no to a wrong move, or offers another sentence after the last.
  Task Conclut(Coup coup);
  Task ProposeLaSuite();

  /// A label of the instructions, in the forms' fixed-pitch font.
  static Look Explication(Rect place, Color encre, std::optional<Color> fond = {});
  /// The lines of a sentence with an empty line between them, each after the margin.
  static Text Aérée(const std::vector<Text>& lignes, TextView marge = {});

  Séance& séance = *état.séance;
  Compteurs& compteurs = séance.compteurs;
  const int gNiveau = séance.gNiveau();
  Job verdict{*this};

  /// An exercise's own controls stand in one of these two, of which one is in view.
  Frame fraModeEmploi{*this, {.at = {0, 0, 9600, 6780}, .border = false}};
  Frame fraExercice{*this, {.at = {0, 0, 9600, 6780}, .border = false, .visible = false}};

  Button cmdContinuer{*this,
                      {.at = {3000, 6090, 3600, 570},
                       .text = u"Pour continuer, clique ici.",
                       .font = sansBold(9.75)}};
  Button cmdAbandon{*this, {.text = u"Abandon", .font = sansBold(9.75), .visible = false}};

 private:
  Task PhraseSuivante();
  Task Abandonne();
  void Termine(RaisonFin raison);

  const Réglages réglages_;

  Label lblOuiNon{*this, {.align = Align::Middle, .visible = false}};
  Label lblScore{*this,
                 {.at = {0, 6780, 9600, 420},
                  .font = timesBold(12),
                  .fore = kWhite,
                  .back = kBlue,
                  .align = Align::MiddleLeft}};
};

}  // namespace kela
