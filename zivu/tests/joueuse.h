#pragma once

#include "shell/testing/eleve.h"
#include "zivu/rules/globales.h"

namespace zivu {

/// A game as a theme file holds it.
struct JeuDEssai {
  Sorte sorte;
  Liste a{}, b{}, c{};
  Text fin = u"010";  ///< Lexicon entry 1, no picture question.
};

/// A game that needs nothing but its word.
JeuDEssai AvecMot(Sorte sorte, Text mot, Text fin = u"010");

/// Writes "mer.zvu": these games on a grid four cells wide, a revision of three words, a lexicon.
void EcritThème(const Folder& dossier, const std::vector<JeuDEssai>& jeux);

/// Léa, who knows the answers but plays by the screen.
class Joueuse : public Eleve {
 public:
  /// With the shipped themes.
  Joueuse() = default;
  /// With a catalogue of two themes, of which the second, "La mer", holds these games.
  explicit Joueuse(const std::vector<JeuDEssai>& jeux);

  int Points() const { return state<Globales>().gPoints; }
  const Séance& SéanceEnCours() const { return state<Globales>().séance; }

  void VaALaGrille(TextView titre = u"La mer");
  void CliqueCase(Case place);
  void OuvreJeu(int numéro);
  /// From the start of the program to the board of its first game.
  void Commence();
  /// Goes past whatever a game shows before its board.
  void SePrépare();
  /// Plays the board without a mistake, up to the win panel.
  void Gagne();
  /// From the win panel back to the grid, clicking the picture's zone if asked to.
  void Continue();
  void Révise();

  /// What the controls of that kind show, of that colour.
  std::vector<Sight> Sur(Color fond, Control::Kind sorte = Control::Kind::Label) const;
  /// The pictures' printed letters, from left to right.
  std::vector<Sight> Imprimés() const;
  /// What decodes that letter of the secret message: the letter that shows in its place, then it.
  Text PaireSecrète(char16_t lettre) const;

 private:
  Sorte SorteEnCours() const;
  /// Presses the button that opens the answer box, unless the box is open already.
  void Ouvre(TextView bouton);
  void Assemble(TextView mot, const Liste& syllabes);
  void Décode(TextView message);
  void Aligne(TextView mot);
  void Attrape(char16_t lettre);
};

}  // namespace zivu
