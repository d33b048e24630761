/*
 * Draws a problem's help figure and the conversion table on a canvas. A figure is described in
 * text cells, columns and rows, which Coin turns into twips; its elements are painted first and
 * its labels after them. The table is laid out directly in twips, and ColonneDuTableau gives the
 * borders of a column both to the drawing here and to callers that must place something in it.
 */
#include "davo/forms/dessins.h"

namespace davo {
namespace {

constexpr Size kCase{106, 240};
constexpr int kPremièreLigne = 12;
constexpr int kHautDuTableau = 360, kBasDuTableau = 1080;

// Row kPremièreLigne is the top of the image: column 10, row 14 gives x = 10 * 106 = 1060 and y =
// (14 - 12) * 240 = 480. A smaller row gives a negative y.
Point Coin(int colonne, int ligne) {
  return {colonne * kCase.width, (ligne - kPremièreLigne) * kCase.height};
}

Point Plus(Point point, int dy) {
  return {point.x, point.y + dy};
}

Rect Cases(Point coin, int colonnes, int lignes) {
  return Rect::between(coin, {coin.x + colonnes * kCase.width, coin.y + lignes * kCase.height});
}

// The codes are those of the arrows in the DOS character set.
void DessineMarque(Canvas& image, Point coin, int code) {
  // A blank draws nothing. The default case takes kBas and any other code: both start 50 above the
  // corner, but kBas runs 310 down and the others 100.
  constexpr int kBas = 25, kDroite = 26, kGauche = 27, kBlanc = 32;
  const Point pointe = Plus(coin, -50);
  switch (code) {
    case kDroite: return image.print(coin, u">");
    case kGauche: return image.print(coin, u"<");
    case kBlanc: return;
    default: return image.drawLine(pointe, Plus(pointe, code == kBas ? 310 : 100));
  }
}

void DessineElément(Canvas& image, const Figure::Elément& élément) {
  using enum Figure::Sorte;
  // The five numbers change meaning with the kind of element: p1 is a row for Verticale, a column
  // for Horizontale and a height in rows for Pavé. Check the case below before reusing one.
  const auto [p1, p2, p3, p4, p5] = élément.paramètres;
  // Colours outside 1 to 14 fall back to white, so 0 does not give black here. CadrePlein goes
  // round this and passes p5 as it is.
  const Color couleur = p5 >= 1 && p5 <= 14 ? QBColor(p5) : kWhite;
  const Rect cadre = Rect::between(Coin(p1, p3), Coin(p2, p4));

  switch (élément.sorte) {
    case Verticale: return image.drawLine(Coin(p3, p1), Coin(p3, p2), couleur);
    case Horizontale: return image.drawLine(Coin(p1, p3), Coin(p2, p3), kWhite);
    case Pavé: return image.fillBox(Cases(Coin(p3, p2), p4, p1), couleur);
    case Cadre:
    case AutreCadre: return image.drawBox(cadre, kWhite);
    case Marque: return DessineMarque(image, Coin(p2, p1), p3);
    case Caractères: return image.print(Plus(Coin(p2, p1), -180), repeated(Chr(p4), p3));
    case CadrePlein: return image.fillBox(cadre, QBColor(p5));
    case CadresEnLigne:
      for (int i = 0; i < p5; ++i) image.drawBox(cadre.moved(i * cadre.width, 0));
      return;
    case CadresEnPile:
      for (int i = 0; i < p5; ++i) image.drawBox(cadre.moved(0, i * cadre.height));
      return;
    case Carrés:
      // Squares are two columns wide and start p4 + 3 columns apart, which leaves p4 + 1 empty
      // between them: p1 = 5 and p4 = 1 give columns 5, 9 and 13.
      for (int i = 0; i < p3; ++i) image.fillBox(Cases(Coin(p1 + i * (p4 + 3), p2), 2, 1), couleur);
      return;
  }
}

int ChiffresParUnité(int tableau) {
  constexpr int kAires = 4, kAiresDesChamps = 5, kVolumes = 6;
  if (tableau == kAires || tableau == kAiresDesChamps) return 2;
  return tableau == kVolumes ? 3 : 1;
}

}  // namespace

void DessineFigure(Canvas& image, const Figure& figure) {
  image.clear();
  image.setFont(courier(9));
  for (const Figure::Elément& élément : figure.éléments) DessineElément(image, élément);
  for (const auto& [texte, ligne, colonne] : figure.étiquettes) {
    image.print(Coin(colonne, ligne), texte);
  }
}

// Column 2 runs from 2400 + 2 * 600 = 3600 to 4200. No upper limit is checked, and DessineTableau
// relies on that to find the right-hand border.
Rect ColonneDuTableau(int rang) {
  constexpr int kGauche = 2400, kLargeur = 600;
  return Rect::between({kGauche + rang * kLargeur, kHautDuTableau},
                       {kGauche + (rang + 1) * kLargeur, kBasDuTableau});
}

void DessineTableau(Canvas& image, const std::vector<Text>& entêtes, int numéro) {
  constexpr Font kPolice = courier(10);
  constexpr int kHautDesEntêtes = 480, kSousEntêtes = 780;
  const int chiffres = ChiffresParUnité(numéro);
  const auto verticale = [&image](int x, int haut) {
    image.drawLine({x, haut}, {x, kBasDuTableau});
  };

  image.clear();
  image.setFont(kPolice);
  image.print({100, 100}, u" Utilise ce tableau de conversion");
  for (int rang = 0; rang < std::ssize(entêtes); ++rang) {
    const Rect colonne = ColonneDuTableau(rang);
    // Centred: a heading of three characters stands 120 twips from either border, and one of
    // four, such as "10kg" or "x 60", still keeps 60.
    const int marge = (colonne.width - textWidth(entêtes[rang], kPolice)) / 2;
    image.print({colonne.left + marge, kHautDesEntêtes}, entêtes[rang]);
    verticale(colonne.left, kHautDuTableau);
    // Splits the column into one strip per digit, below the headings only: with 3 digits the lines
    // stand 200 and 400 from the left border, and with 1 digit there are none.
    for (int i = 1; i < chiffres; ++i) {
      verticale(colonne.left + i * colonne.width / chiffres, kSousEntêtes);
    }
  }
  const int gauche = ColonneDuTableau(0).left;
  // The left border of the column after the last is the right border of the table.
  const int droite = ColonneDuTableau(static_cast<int>(entêtes.size())).left;
  verticale(droite, kHautDuTableau);
  for (const int y : {kHautDuTableau, kSousEntêtes}) image.drawLine({gauche, y}, {droite, y});
}

}  // namespace davo
