/*
 * Builds and runs a pane with a statement, instructions, a list to choose from beside its column
 * of marks, and four buttons. The layout is worked out from top to bottom from the number of lines
 * in the statement, and the rows shrink to fit the room left. The word help replaces the
 * instructions, while the figure takes the place of the lists until it is closed. What OK and a
 * choice in the list do is not set here.
 */
#include "davo/forms/volet.h"

#include <algorithm>

#include "davo/forms/dessins.h"

namespace davo {
namespace {

constexpr Rect kPlace{112, 60, 9375, 7080};
constexpr int kMarge = 240, kLargeur = 8895, kHautEnoncé = 360, kBasDesListes = 6270;
constexpr int kBordsDeListe = 60, kPlusPetiteLigne = 180;
constexpr TextView kAidePourLeProblème = u"Aide pour le problème";

Look Enoncé(int nbLignes) {
  const double taille = nbLignes <= 3 ? 12 : nbLignes == 4 ? 10 : 9;
  return {.at = {kMarge, kHautEnoncé, kLargeur, 240 * nbLignes + 480},
          .font = courier(taille),
          .back = kBleuPâle,
          .align = Align::Middle,
          .border = true};
}

Look Bouton(int rang, TextView légende, bool actif = true) {
  // Four equal steps across the width: (8895 + 120) / 4 = 2253, so a button is 2133 wide and the
  // last ends at 9132, just inside the right edge at 9135.
  constexpr int kEcart = 120, kPas = (kLargeur + kEcart) / 4;
  return {.at = {kMarge + rang * kPas, 6360, kPas - kEcart, 615},
          .text = Text(légende),
          .font = sansBold(9.75),
          .enabled = actif};
}

int Sous(const Control& contrôle) {
  return contrôle.at().bottom() + kMarge;
}

// Gives the height asked for, or less if the rows would not fit. With haut = 3135, 10 rows leave
// (6270 - 3135 - 60) / 10 = 307; 20 rows would leave 153 and get the minimum, 180. An empty list
// counts as one row, which avoids a division by zero. voulue must be at least kPlusPetiteLigne, as
// std::clamp requires.
int HauteurLigne(int voulue, int nbLignes, int haut) {
  const int possible = (kBasDesListes - haut - kBordsDeListe) / std::max(nbLignes, 1);
  return std::clamp(possible, kPlusPetiteLigne, voulue);
}

}  // namespace

// Each place is read from the control above it: lblConsignes from lblEnoncé, hauteurLigne from
// lblConsignes, and both lists take hauteurLigne. Members are built in the order of their
// declaration in the class, not of this list, so the declarations must keep this order.
Volet::Volet(Feuille& feuille, const Stade& stade, const Modèle& modèle)
    : Frame(feuille, {.at = kPlace, .font = sansBold(9.75), .back = modèle.fond, .visible = false}),
      feuille_(feuille),
      stade_(stade),
      lblEnoncé(*this, Enoncé(static_cast<int>(stade.énoncé.size()))),
      lblConsignes(*this, {.at = {kMarge, Sous(lblEnoncé), kLargeur, kTailleTableau.height},
                           .text = modèle.consignes,
                           .back = kCyan,
                           .align = Align::Centre,
                           .border = true}),
      hauteurLigne(HauteurLigne(modèle.hauteurLigne, static_cast<int>(stade.entrées.size()),
                                Sous(lblConsignes))),
      lstOuiNon(*this, {.font = modèle.policeListe, .fore = modèle.couleurMarques},
                {.rowHeight = hauteurLigne}),
      lstChoix(*this, {.font = modèle.policeListe}, {.rowHeight = hauteurLigne}),
      picAide(*this, {.fore = kYellow, .back = kBlack, .visible = false}),
      cmdOk(*this, Bouton(0, modèle.légendeOk)),
      cmdAidMot(*this, Bouton(1, modèle.légendeMots, stade.offreMots)),
      cmdAidPb(*this, Bouton(2, kAidePourLeProblème, stade.offreFigure)),
      cmdAbandon(*this, Bouton(3, u"Abandon")) {
  // An empty mark is added for each choice, so that row n of one list stands beside row n of the
  // other; both also share the same row height.
  for (const Entrée& entrée : stade.entrées) {
    lstChoix.add(entrée.texte);
    lstOuiNon.add(u"");
  }
  constexpr int kLargeurChoix = 5900;
  const int haut = Sous(lblConsignes);
  // Rows held at the minimum height can need more room than there is, so the lists stop at
  // kBasDesListes, above the buttons.
  const int hauteur = std::min(lstChoix.heightFor(lstChoix.count()), kBasDesListes - haut);
  const int gauche = (kPlace.width - modèle.largeurMarques - kLargeurChoix) / 2;
  lstOuiNon.place({gauche, haut, modèle.largeurMarques, hauteur});
  lstChoix.place({lstOuiNon.at().right(), haut, kLargeurChoix, hauteur});
  // Centred, and raised when the statement is long: its top is never below 6270 - 3000 = 3270, so
  // the figure stays clear of the buttons.
  picAide.place({(kPlace.width - kTailleFigure.width) / 2,
                 std::min(haut, kBasDesListes - kTailleFigure.height), kTailleFigure.width,
                 kTailleFigure.height});
  lstChoix.setSpokenName(u"Liste à choisir");
  lstOuiNon.setSpokenName(u"Choix justes");
  picAide.setSpokenName(u"Aide");

  // A key pressed in the list gives the instructions their normal colours again; their text stays.
  lstChoix.onKey = [this](char16_t) { lblConsignes.setColors(kTonNormal.texte, kTonNormal.fond); };
  // The marks are only there to be read: a selection would hide their colour.
  lstOuiNon.onSelect = [this](int) { lstOuiNon.select(std::nullopt); };
  cmdAidMot.onClick = [this] { ExpliqueLesMots(); };
  cmdAidPb.onClick = [this] { BasculeFigure(); };
  cmdAbandon.onClick = [this] { return Abandonne(); };
}

void Volet::Ouvre(TextView titre, const std::vector<Text>& énoncé) {
  setText(titre);
  // The box was sized from stade.énoncé when the pane was built and is not resized here, so énoncé
  // needs to fit in that number of lines.
  lblEnoncé.setText(join(énoncé, u"\n"));
  show();
  lstChoix.setFocus();
}

void Volet::Dit(TextView texte, Ton ton) {
  lblConsignes.setText(texte);
  lblConsignes.setColors(ton.texte, ton.fond);
}

Task Volet::Abandonne() {
  const bool oui = co_await feuille_.confirm(u"Es-tu sûr(e) de vouloir abandonner?", u"ABANDON ?");
  if (oui) feuille_.unload();
}

void Volet::ExpliqueLesMots() {
  Text texte = u"\n";
  for (const Text& explication : stade_.mots) texte += u"   " + explication + u"\n";
  Dit(texte, {kNavy, kGreen});
}

void Volet::BasculeFigure() {
  FigureAffichee = !FigureAffichee;
  // Drawn anew each time it is shown, since picAide may have been used for another drawing in
  // between.
  if (FigureAffichee) DessineFigure(picAide, stade_.figure);
  picAide.setVisible(FigureAffichee);
  lstChoix.setVisible(!FigureAffichee);
  lstOuiNon.setVisible(!FigureAffichee);
  // While the figure hides the lists, cmdAidPb is the one button left active, and it brings them
  // back.
  cmdOk.setEnabled(!FigureAffichee);
  cmdAbandon.setEnabled(!FigureAffichee);
  // Enabled again only if this stage offers word help, as at construction.
  cmdAidMot.setEnabled(!FigureAffichee && stade_.offreMots);
  cmdAidPb.setText(FigureAffichee ? u"Retour" : kAidePourLeProblème);
}

}  // namespace davo
