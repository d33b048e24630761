/*
 * Draws a conversion table and plays the explanation in it: the question's digits slide up into
 * their columns, zeros are added if needed, and the answer's units are marked. Lines and headings
 * are drawn on the picture, while the digits are labels held in two deques. Anime keeps references
 * to these labels through its waits, so Efface must not be called again before it ends.
 */
#include "bifalote/forms/tableau.h"

namespace bifalote {
namespace {

constexpr int kGauche = 300, kHaut = 500, kBasDesTitres = 1000, kBas = 1500;
// A heading keeps at least this much black between itself and the lines on either side.
constexpr int kMargeDesTitres = 100;
constexpr double kTailleDesTitres = 20, kPlusPetiteTaille = 12, kPasDeTaille = 0.5;
// The tops of a digit: in the question, on its way, and in the table.
constexpr int kHautQuestion = 3000, kHautTrajet = 2000, kHautCase = 1200;
constexpr Duration kImage = 20ms, kPause = 700ms;
constexpr Color kNeutre = QBColor(15), kEnCours = QBColor(12), kTrouvé = QBColor(10);

}  // namespace

// policeDesTitres_ is worked out from famille_, mesures_ and Unites, so it must stay declared
// after them.
Tableau::Tableau(PictureBox& picConv, int famille, NomsDesUnites unités)
    : picConv(picConv),
      famille_(FamilleDe(famille)),
      mesures_(MesuresDe(famille)),
      Unites(std::move(unités)),
      policeDesTitres_(PoliceDesTitres()) {}

// Sizes left out keep the defaults of Mesures: family 5 has columns of 800 but the usual labels of
// 495.
Tableau::Mesures Tableau::MesuresDe(int famille) {
  switch (famille) {
    case 5: return {800};
    case 7: return {500, 455, 145, 20};
    case 8: return {400, 300, 0, 16};
    default: return {1000};
  }
}

void Tableau::DessineTableau() {
  const int groupe = famille_.colonnesParUnité;
  picConv.drawBox({kGauche, kHaut, famille_.NbColonnes() * mesures_.colonne, kBasDesTitres - kHaut},
                  kWhite);
  for (int i = 0; i <= famille_.NbColonnes(); ++i) {
    const int x = kGauche + i * mesures_.colonne;
    picConv.drawLine({x, i % groupe == 0 ? kHaut : kBasDesTitres}, {x, kBas}, kWhite);
  }
  picConv.setFont(policeDesTitres_);
  for (int place = 1; place <= famille_.nbPlaces; ++place) {
    const Text& nom = Unites[place];
    const Point milieu = Titre(place).centre();
    picConv.print({milieu.x - textWidth(nom, policeDesTitres_) / 2,
                   milieu.y - lineHeight(policeDesTitres_) / 2},
                  nom);
  }
}

Rect Tableau::Titre(int place) const {
  const int largeur = famille_.colonnesParUnité * mesures_.colonne;
  return {kGauche + (place - 1) * largeur, kHaut, largeur, kBasDesTitres - kHaut};
}

Font Tableau::PoliceDesTitres() const {
  // The usual size, unless one of the family's names would then come too near the lines.
  const int place = Titre(1).width - 2 * kMargeDesTitres;
  Font police = courierBold(kTailleDesTitres);
  for (int unité = 1; unité <= famille_.nbPlaces; ++unité) {
    // The size never goes up again from one name to the next, so the font ends up fitting the
    // widest name, or stops at 12 if even that is too wide.
    while (textWidth(Unites[unité], police) > place && police.size > kPlusPetiteTaille) {
      police = police.withSize(police.size - kPasDeTaille);
    }
  }
  return police;
}

void Tableau::Efface() {
  picConv.clear();
  lblChif.clear();
  lblChifDbl.clear();
}

Task Tableau::Anime(Conversion conversion) {
  Form& feuille = picConv.form();
  const Explication explication(conversion);
  const auto& chiffres = explication.chiffres;
  Efface();
  DessineTableau();

  // The question is laid out in label widths: with 495, two digits stand at 100 and 595, the unit
  // at 1090, "en" at 2575 and the target unit at 3565.
  Point plume{100, kHautQuestion};
  const auto écrit = [&](TextView texte, int largeur) -> Label& {
    Label& étiquette = Etiquette(lblChifDbl, plume, texte, largeur);
    plume.x += largeur * mesures_.étiquette;
    return étiquette;
  };
  for (const auto& chiffre : chiffres) {
    const Point coin = plume;
    écrit(chiffre.texte, 1);
    // This second label on the same spot is the one that moves; the one in lblChifDbl stays in the
    // question.
    Etiquette(lblChif, coin, chiffre.texte);
  }
  Label& source = écrit(Unites[conversion.UniteSource], 3);
  écrit(u"en", 2);
  Label& cible = écrit(Unites[conversion.UniteCible], 3);

  // The units digit goes first, into the column of its unit; the others follow from it.
  Label& unités = lblChif[explication.unités];
  unités.setBack(kEnCours);
  source.setBack(kEnCours);
  co_await feuille.wait(kPause);
  co_await Range(unités, conversion.ColonneSource());
  for (int i = 0; i < std::ssize(chiffres); ++i) {
    if (i != explication.unités) co_await Range(lblChif[i], chiffres[i].colonne);
  }

  // The units digit is written again bare, without any comma it carried, before the answer's own
  // mark is set.
  Ecrit(unités, Chiffres(conversion.Valeur.Chiffre(0)));
  unités.setBack(kNeutre);
  source.setBack(kNeutre);
  cible.setBack(kEnCours);
  co_await feuille.wait(kPause);
  for (const auto& zéro : explication.zéros) {
    Etiquette(lblChif, Case(zéro.colonne), zéro.texte);
    co_await feuille.wait(kPause);
  }

  // The digits stand in consecutive columns, so with the first in column 3, a mark in column 4 is
  // label 1. If zeros were added, the last of them takes the mark.
  Label& marque = explication.zéros.empty()
                      ? lblChif[explication.marque.colonne - chiffres.front().colonne]
                      : lblChif.back();
  Ecrit(marque, explication.marque.texte);
  marque.setBack(kTrouvé);
  cible.setBack(kTrouvé);
}

// Column 3 of width 1000 gives 3000 - 300 = 2700, inside the column that runs from 2300 to 3300.
Point Tableau::Case(int colonne) const {
  return {mesures_.colonne * colonne - mesures_.retraitEtiquette, kHautCase};
}

Label& Tableau::Etiquette(std::deque<Label>& groupe, Point coin, TextView texte, int largeur) {
  const int hauteur = lineHeight(courierBold(mesures_.police));
  // Adding at the end of a deque moves no element, so the references that Anime holds outlast the
  // labels added later.
  Label& étiquette = groupe.emplace_back(
      picConv, Look{.at = {coin.x, coin.y, largeur * mesures_.étiquette, hauteur},
                    .back = kNeutre,
                    .align = Align::Middle});
  Ecrit(étiquette, texte);
  return étiquette;
}

void Tableau::Ecrit(Label& étiquette, TextView texte) const {
  // A digit and its comma are set closer together, to share a label meant for one character.
  const Font police = courierBold(mesures_.police);
  const Size serrée{mesures_.étiquette * 9 / 20, lineHeight(police)};
  étiquette.setFont(texte.ends_with(u',') ? police.withCell(serrée) : police);
  étiquette.setText(texte);
}

// Goes up, across, then up again: at 2000 the digit passes between the table, which ends at 1500,
// and the question at 3000.
Task Tableau::Range(Label& chiffre, int colonne) {
  const Point arrivée = Case(colonne);
  const Point auDessus{chiffre.at().left, kHautTrajet}, enFace{arrivée.x, kHautTrajet};
  co_await Glisse(chiffre, auDessus, 240ms);
  co_await Glisse(chiffre, enFace, 560ms);
  co_await Glisse(chiffre, arrivée, 240ms);
}

Task Tableau::Glisse(Label& étiquette, Point arrivée, Duration durée) {
  const Rect départ = étiquette.at();
  const int images = static_cast<int>(durée / kImage);
  // Each position is reckoned from the start, not from the last one, so rounding does not add up
  // and the last image lands exactly on arrivée. A move of 240 ms has 12 images; from 3000 to
  // 2000, the first is at 2917.
  for (int image = 1; image <= images; ++image) {
    co_await picConv.form().wait(kImage);
    étiquette.moveTo({départ.left + (arrivée.x - départ.left) * image / images,
                      départ.top + (arrivée.y - départ.top) * image / images});
  }
}

}  // namespace bifalote
