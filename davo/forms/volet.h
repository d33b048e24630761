#pragma once

#include "davo/forms/feuille.h"

namespace davo {

/// The colours of the instruction label.
struct Ton {
  Color texte;
  Color fond;
};

inline constexpr Ton kTonNormal{kNavy, kCyan}, kTonErreur{kYellow, kDarkRed};

/// One of the work form's two frames: a statement, instructions, a list to choose from with a mark
/// beside each right choice, and the stage's two helps.
class Volet : public Frame {
 public:
  struct Modèle {
    Color fond;
    Text consignes;
    Text légendeOk;
    Text légendeMots;
    Font policeListe;
    int hauteurLigne;
    int largeurMarques;
    Color couleurMarques;
  };

  /// `stade` must outlive the frame.
  Volet(Feuille& feuille, const Stade& stade, const Modèle& modèle);

  void Ouvre(TextView titre, const std::vector<Text>& énoncé);
  void Dit(TextView texte, Ton ton);
  /// The verdict on a choice.
  void Commente(TextView texte, Ton ton = kTonNormal) { Dit(u"\n\n" + Text(texte), ton); }

 private:
  Task Abandonne();
  void ExpliqueLesMots();
  void BasculeFigure();

  Feuille& feuille_;
  const Stade& stade_;
  bool FigureAffichee = false;

 public:
  Label lblEnoncé;
  Label lblConsignes;
  /// Lower than the model's if the list would not fit otherwise.
  const int hauteurLigne;
  ListBox lstOuiNon;
  ListBox lstChoix;
  PictureBox picAide;
  Button cmdOk;
  Button cmdAidMot;
  Button cmdAidPb;
  Button cmdAbandon;
};

}  // namespace davo
