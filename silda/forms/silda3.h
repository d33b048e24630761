/*
 * Lays out the pupil's work form and holds the state of the work. The controls for later stages
 * start hidden, on their own or inside a hidden frame, and the methods show them as the work
 * advances. Members are built in the order declared, so the exercise comes before travail and each
 * frame before what it contains.
 */
#pragma once

#include "shell/forms/fin_de_travail.h"
#include "silda/forms/feuille.h"
#include "silda/rules/travail.h"

namespace silda {

/// The work form: the example, the sentences, their revision and the results.
class silda3 : public Feuille {
 public:
  explicit silda3(Programme& programme);

 private:
  void AfficheExemple();
  void ProposeLesMots();

  // Chooses the screen for the current stage; reached from both buttons and after each right
  // answer.
  Task Poursuit();
  Task Répond(int rang);
  // Takes its own copy, which lasts through the wait whatever travail does meanwhile.
  Task Félicite(Phrase phrase);
  Task Corrige(Phrase phrase);
  void AnnonceRevision();
  Task Révise();
  Task AfficheResultats();

  /// Prints the sentence with that text in its gap.
  void AffichePhrase(MiseEnPage page, TextView bouchon, Color couleur);
  void AfficheAide(const Phrase& phrase);
  void AfficheColonnesOuiNon();
  void Annonce(TextView texte);
  // Sentence, right answer and help all use this layout with the same gap width, so they agree on
  // where the gap is.
  MiseEnPage Dispose(const Phrase& phrase) const { return {phrase, exercice.LargeurTrou()}; }

  static constexpr Font kPolice = courierBold(9.75);
  // Its width of 9600 is 80 grid cells, and also limits the help label.
  static constexpr Rect kBandeau{0, 0, 9600, 360};
  static Look Colonne(int gauche, Color encre, Color fond);

  // Refers to the exercise silda2 loaded into the shared état, which must stay in place while this
  // form works on it.
  const Exercice& exercice = état.exercice;
  Travail travail{exercice, suite.hasard};
  /// An answer's verdict is on the screen, and no other is taken.
  Job verdict{*this};

  Label lblTitre{*this,
                 {.at = kBandeau,
                  .text = u"  Explication du travail :",
                  .font = courierBold(12),
                  .fore = kBlue,
                  .back = kLightGrey,
                  .align = Align::MiddleLeft}};
  Button cmdContinue{*this,
                     {.at = {2700, 5400, 4200, 900},
                      .text = u"Pour continuer, clique ici.",
                      .font = sansBold(13.5)},
                     Button::Role::Default};
  Button cmdVersRev{*this,
                    {.at = {3450, 1800, 2700, 1080},
                     .text = u" Pour continuer,     clique ici.",
                     .font = sansBold(13.5),
                     .visible = false},
                    Button::Role::Default};

  // Has no height until ProposeLesMots sizes it from the number of words.
  Frame fraHomo{*this,
                {.at = {360, 3480, 3120, 0},
                 .text = u"Clique 2 fois sur ton choix.",
                 .font = sansBold(9.75),
                 .back = kLightGrey,
                 .visible = false}};
  ListBox lstHomo{fraHomo, {.font = kPolice}};

  Frame fraScore{*this,
                 {.at = {6420, 3480, 2820, 3360},
                  .text = u" Réponse juste ?",
                  .font = sansBold(9.75),
                  .back = kLightGrey,
                  .visible = false}};
  Shape shpOui{fraScore, {.at = {150, 420, 1560, 2760}, .fore = kGrey}};
  Shape shpNon{fraScore, {.at = {1860, 420, 810, 2760}, .fore = kGrey}};
  // The first column counts right answers 1 to 10, the second 11 to 20.
  std::array<ListBox, 2> lstOui{ListBox{fraScore, Colonne(210, kBlue, kGreen)},
                                ListBox{fraScore, Colonne(960, kBlue, kGreen)}};
  ListBox lstNon{fraScore, Colonne(1920, kWhite, kRed)};

  // Its place, size and text are set for each help; an answer without help leaves it alone.
  Label lblRegle{*this,
                 {.font = sans(8.25),
                  .fore = kBlue,
                  .back = bgr(0xFFFF00),
                  .align = Align::Middle,
                  .visible = false}};
  Label lblNon{*this,
               {.at = {3720, 4200, 2580, 1200},
                .text = u" NON",
                .font = sansBold(48).italics(),
                .fore = kYellow,
                .back = kRed,
                .align = Align::MiddleLeft,
                .visible = false}};
  // The constructor hides its frame, and AfficheResultats shows it last.
  FinDeTravail fin{*this, {2400, 2250, 4800, 3600}};
};

}  // namespace silda
