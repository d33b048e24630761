/*
 * Declares the teacher's frame for composing and printing statements. The list of modules feeds
 * the list of statements, which in turn feeds the text box. The problems of the chosen module are
 * kept between two choices, so adding a statement does not load it again.
 */
#pragma once

#include "davo/forms/options.h"
#include "davo/rules/pages.h"

namespace davo {

/// Builds a document out of statements, and prints it.
class OptionsImpression : public Options {
 public:
  explicit OptionsImpression(Feuille& parent);
  void Ouvre() override;

 private:
  // Both places end at 5415, just above the warning at 5490. The large one starts at 0 instead of
  // 3240 and so takes the room of the instructions and of both lists; move one and the other must
  // follow.
  static constexpr Rect kFenêtreRéduite{120, 3240, 9120, 2175};
  static constexpr Rect kFenêtreAgrandie{120, 0, 9120, 5415};

  void ChoisitModule(int ligne);
  void AjouteEnoncé(int ligne);
  void BasculeFenêtre();
  Task LanceImpression();
  TailleImpression Taille() const;
  Font Police() const;

  // In the order of the rows of lstFirstLigne, and empty until a module has been chosen.
  std::vector<Probleme> ModuleImprime;
  // The statements added so far, end to end; while it is empty, LanceImpression does nothing.
  Text DocumentImprime;
  bool FenetreAgrandie = false;

  Label lblImprime{*this, {.at = {120, 300, 9120, 1080}, .font = sans(8.25)}};
  ListBox lstModules{*this,
                     {.at = {120, 1380, 3120, 1785}, .font = sans(9), .back = kCyan},
                     {.columns = 2, .rowHeight = 340}};
  ListBox lstFirstLigne{*this,
                        {.at = {3360, 1380, 5880, 1785}, .font = sans(8.25), .back = kGreen}};
  TextBox txtDocument{*this,
                      {.at = kFenêtreRéduite, .font = courier(9.75)},
                      {.multiLine = true, .scrollBar = true}};
  Label lblAvertis{
      *this,
      {.at = {120, 5490, 9120, 330},
       .text = u"ATTENTION : si vous changez le texte, pressez ENTREE à la fin des lignes "
               u"modifiées.",
       .font = sansBold(8.25),
       .fore = kYellow,
       .back = kDarkRed,
       .align = Align::Middle,
       .border = true}};
  ComboBox cboPolice{*this, {.at = {120, 6045, 2400, 390}}, ComboBox::Entry::Editable};
  ComboBox cboTaille{*this, {.at = {2640, 6045, 960, 390}}};
  Button cmdAgrandirFen{*this,
                        {.at = {3840, 5940, 2880, 600},
                         .text = u"Agrandir la fenêtre texte",
                         .font = sansBold(9.75)}};
  Button cmdImprime{
      *this,
      {.at = {6840, 5940, 2400, 600}, .text = u"Lancer l'impression", .font = sansBold(9.75)}};
};

}  // namespace davo
