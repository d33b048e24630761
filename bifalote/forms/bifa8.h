/*
 * Holds the conversion screen: two frames of which one is seen at a time, first the choice of a
 * family, then the question. The question, the table, the answer box and the explained answer
 * share one picture box. The chosen family is kept in état.gNiveau, and each new conversion_ is
 * drawn from it.
 */
#pragma once

#include "bifalote/forms/feuille_exercice.h"
#include "bifalote/forms/tableau.h"

namespace bifalote {

/// Unit conversions, in a family that the pupil chooses first.
class bifa8 : public FeuilleExercice {
 public:
  explicit bifa8(Programme& programme);

 private:
  void ChoisitFamille(int famille);
  void ConversionSuivante();
  void PrepareConversion();
  Task VerifieConversion();
  // Takes the text by value, because it must last while the method waits for the pupil's reply.
  Task Félicite(Text saisie);
  Task ProposeExplication();
  Task ExpliqueConversion();
  /// "47 dm".
  Text Mesure() const;
  /// "47 dm  =  4700 mm", with that text for the answer.
  Text Egalité(TextView réponse) const;

  Frame fraChoixConv{*this,
                     {.at = {240, 240, 9120, 5880},
                      .text = u"Conversions - explications",
                      .font = sansBold(9.75),
                      .back = kBleuPâle}};
  Label lblChoixConv{
      fraChoixConv,
      {.at = {60, 330, 9000, 2040},
       .text = u"\nFaire une CONVERSION, c'est changer l'unité d'une mesure.\n\n"
               u"Exemple : 5 cm à convertir en mm. Tu devras écrire 50, car dans 5 cm il y a 50 mm."
               u"\n\nClique 2 fois sur les unités de ton choix.",
       .font = sans(12),
       .align = Align::Centre}};
  ListBox lstChoixConv{
      fraChoixConv, {.at = {1410, 2460, 6300, 3100}, .font = courier(9.75)}, {.rowHeight = 380}};

  Frame fraConv{*this,
                {.at = {120, 0, 9360, 6180},
                 .text = u"Fais la conversion ci-dessous. (Ecris ta réponse dans le cadre bleu.) ",
                 .font = sansBold(12),
                 .border = false,
                 .visible = false}};
  PictureBox picConv{fraConv, {.at = {120, 480, 9120, 5640}, .fore = kYellow, .back = kBlack}};
  TextBox txtRép{picConv,
                 {.at = {2000, 3000, 4320, 660}, .font = courierBold(24), .back = kCyan},
                 {.maxLength = 14}};
  // Hidden until the explanation ends, so that cmdSuite inside it can't start another conversion
  // while the digits are moving.
  Frame fraRép{picConv, {.at = {1260, 3900, 6600, 1500}, .back = kYellow, .visible = false}};
  Label lblrép{fraRép,
               {.at = {150, 150, 6300, 540},
                .font = courier(14.25),
                .fore = kYellow,
                .back = kBlue,
                .align = Align::Middle}};
  Button cmdSuite{fraRép,
                  {.at = {1500, 810, 3600, 540},
                   .text = u"Pour continuer, clique ici.",
                   .font = sansBold(9.75)}};

  // Empty until a family is chosen. Declared after picConv, to which it keeps a reference, so that
  // it is destroyed first, together with the labels it put there.
  std::optional<Tableau> tableau_;
  Conversion conversion_;
};

}  // namespace bifalote
