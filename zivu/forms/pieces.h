#pragma once

// The looks and the small controls that zivu's screens are made of.

#include <variant>

#include "zivu/forms/feuille.h"

namespace zivu {

inline constexpr int kLargeur = kDesignScreen.width;
inline constexpr int kHauteurConsigne = 1440;
inline constexpr Color kVertClair = bgr(0x80FF80);
/// The palette's grey is too light under bright letters, and its blue too dark on black.
inline constexpr Color kGrisSombre = rgb(0x484848), kBleuClair = rgb(0x4D7DFF);

/// A text centred on a coloured ground.
Look Panneau(Rect place, Text texte, Font police = sansBold(12), Color fond = kCyan,
             Color encre = kBlack);
/// The rules of a game, across the top, in a size at which their lines stay whole if they can.
Look Consigne(Text texte, Font police = sansBold(12), int hauteur = kHauteurConsigne);
Look Cadre(Rect place, Text titre, Color fond = kCyan, Color encre = kBlack);
Look Bouton(Rect place, Text texte, Font police = sansBold(12));
/// A cell for one letter.
Look Lettre(Rect place, Font police, Color fond = kYellow, Color encre = kBlack);

Look Caché(Look look);
Look Bordé(Look look);

/// The first cell of a row that is centred on the screen.
constexpr Rect DébutDeRangée(int nombre, int haut, Size cellule) {
  return {(kLargeur - nombre * cellule.width) / 2, haut, cellule.width, cellule.height};
}

/// Equal controls side by side.
template <class Contrôle>
class Rangée : public std::deque<Contrôle> {
 public:
  Rangée(Container& parent, int nombre, Look look) {
    for (int i = 0; i < nombre; ++i, look.at.left += look.at.width) {
      this->emplace_back(parent, look);
    }
  }

  /// One letter in each, from the first.
  void Ecrit(TextView lettres) {
    for (int i = 0; i < length(lettres); ++i) (*this)[i].setText(lettres.substr(i, 1));
  }
};

/// A button whose every press counts in the score. Pupils double-click out of habit: that is one
/// press, whose second half leaves the keyboard with `saisie`.
class BoutonPayant : public Button {
 public:
  BoutonPayant(Container& parent, Control& saisie, const Look& look) : Button(parent, look) {
    onDoubleClick = [&saisie] { saisie.setFocus(); };
  }
};

/// An answer box that takes letters only, as capitals.
class BoîteAMot : public TextBox {
 public:
  BoîteAMot(Container& parent, const Look& look, int longueur = 30);

  /// Gives the answer and empties the box.
  Text Relève();
};

class BoîteANombre : public TextBox {
 public:
  BoîteANombre(Container& parent, const Look& look);
};

/// A label that shows for a moment, without holding up the pupil.
class Eclair : public Label {
 public:
  Eclair(Container& parent, const Look& look) : Label(parent, Caché(look)) {}

  void Montre(Duration durée = 500ms);

 private:
  Task Eteint(Duration délai);

  Job extinction_{form()};
};

/// The pupil's points and the theme's record.
class Score : public Label {
 public:
  Score(Container& parent, Rect place, Globales& état);

  void Ajoute(int points);

 private:
  void AfficheScore();

  Globales& état_;
};

/// What the pupil chose: a line or a button by its number, what was typed, a place on a picture.
using Choix = std::variant<int, Text, Point>;

/// The last wrong answer. Given again within a double click, by the second half of one or by Enter
/// pressed twice, it is the same answer, which counts once. Any other answer is a new one.
class DernierRefus {
 public:
  /// Whether `choix` is the last wrong answer again, within a double click of when it counted.
  bool Redit(const Choix& choix, Duration quand) const;
  /// Whether `choix`, which is wrong, is the last wrong answer again. If not, it becomes it.
  bool Répète(const Choix& choix, Duration quand);
  /// The game has moved on.
  void Oublie() { choix_.reset(); }

 private:
  std::optional<Choix> choix_;
  Duration quand_{};
};

/// Each item after a few blanks, as lists show them.
Liste EnRetrait(Liste éléments, int blancs = 2);

}  // namespace zivu
