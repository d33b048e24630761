#pragma once

#include "kela/forms/cadre.h"
#include "kela/rules/mots_effaces.h"

namespace kela {

/// Exercise 3, Mots effacés.
class kela5 : public Cadre {
 public:
  explicit kela5(Programme& programme);

 private:
  void AfficheModeEmploi();
  bool Présente() override;
  void Reprend() override;
  void PlaceReponse();
  Task Tape(char16_t touche);
  Task Valide();
  void Aide();

  Label lblExplic0{fraModeEmploi, Explication({0, 0, 9375, 3495}, kYellow)};
  Label lblExplic1{fraModeEmploi, Explication({120, 1080, 9255, 855}, kBlack, kCyan)};
  Label lblExplic2{fraModeEmploi,
                   {.at = {3960, 3120, 1575, 1500},
                    .font = courierBold(12),
                    .fore = kBlue,
                    .back = kWhite,
                    .align = Align::Centre}};

  Shape bandeau_{fraExercice, {.at = {0, 0, 9600, 2400}, .fore = kCyan, .back = kCyan}};
  /// The answer boxes are placed by the cells of the label, with which they share this corner.
  Frame fraPhrase{fraExercice, {.at = {480, 240, 9000, 2040}, .border = false}};
  Label lblAffPh{fraPhrase, {.at = {0, 0, 9000, 2040}, .font = courier(9.75)}};
  std::deque<TextBox> txtRép;
  Label lblConsigne{fraExercice,
                    {.at = {1800, 2880, 6000, 720},
                     .text = u"\nEcris le mot dans la fenêtre blanche et tape sur ENTREE.",
                     .back = kGreen,
                     .align = Align::Centre}};
  Button cmdAide{fraExercice,
                 {.at = {120, 6090, 3900, 570},
                  .text = u"Pour avoir une lettre, clique ici.",
                  .font = sansBold(9.75)}};

  std::optional<MotsEffacés> jeu_;
  /// The box being typed in; none while a word is being accepted.
  TextBox* réponse_ = nullptr;
};

}  // namespace kela
