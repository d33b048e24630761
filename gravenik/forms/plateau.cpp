/*
 * Lays out the number cells as labels, colours them by their aspect and draws the barriers in the
 * gaps. Clicks on a label go through Clique, which drops the second half of a double-click before
 * raising onClick. Labels are created in cell order, so a Case is also an index into lblNbres.
 */
#include "gravenik/forms/plateau.h"

namespace gravenik {
namespace {

constexpr Point kCoin{0, 120};
constexpr int kLargeurCase = 375;
constexpr int kEntreCases = 50;
constexpr int kEpaisseurBarrière = 3;
constexpr int kNbEclats = 5;

}  // namespace

Plateau::Plateau(Feuille& feuille, const Niveau& niveau) : feuille_(feuille) {
  // Serves for the layout alone; the numbers come later, from the game given to Montre.
  const Grille grille(niveau);
  for (Case c = 0; c < grille.NbCases(); ++c) {
    const Rect place{kCoin.x + grille.Colonne(c) * (kLargeurCase + kEntreCases),
                     kCoin.y + grille.Ligne(c) * (niveau.hauteurCase + kEntreCases), kLargeurCase,
                     niveau.hauteurCase};
    const Look look{.at = place, .font = timesBold(9.75), .align = Align::Middle};
    Label& étiquette = lblNbres.emplace_back(feuille, look);
    étiquette.onClick = [this, c] { return Clique(c); };
    étiquette.onDoubleClick = [this, c] { doublée_ = c; };
  }
}

Task Plateau::Clique(Case c) {
  // The exchange empties the mark whichever cell is clicked, so one double-click swallows one
  // click at most.
  if (std::exchange(doublée_, std::nullopt) != c) co_await onClick(c);
}

void Plateau::MontreCase(Case c, int nombre, Aspect aspect) {
  Label& étiquette = lblNbres[c];
  // A leading blank would push three digits against the barrier on their right.
  étiquette.setText(Chiffres(nombre));
  switch (aspect) {
    case Aspect::Ordinaire: return étiquette.setColors(kYellow, kBlue);
    case Aspect::Rouge: return étiquette.setColors(kYellow, kRed);
    case Aspect::Violette: return étiquette.setColors(kNavy, kMagenta);
    case Aspect::Atteinte: return étiquette.setColors(kNavy, kGreen);
  }
}

void Plateau::MontreMurs(const std::set<Mur>& murs) {
  for (const Mur& mur : murs) {
    // Grown by half the gap, a cell has its sides midway between its neighbours and itself.
    const Rect cadre = lblNbres[mur.first].at().inset(-kEntreCases / 2, -kEntreCases / 2);
    // Cells are numbered along the rows, so a difference of one means side by side, with the
    // barrier on the right of the first; otherwise it lies below it.
    const bool vertical = mur.second == mur.first + 1;
    const Point début =
        vertical ? Point{cadre.right(), cadre.top} : Point{cadre.left, cadre.bottom()};
    const Point fin{cadre.right(), cadre.bottom()};
    // A barrier already drawn is left alone, so the full set can be passed again after each move.
    lineBarr.try_emplace(mur, feuille_, début, fin, kWhite, kEpaisseurBarrière);
  }
}

Task Plateau::Clignote(Case c) {
  for (int éclat = 0; éclat < kNbEclats; ++éclat) {
    lblNbres[c].setColors(kNavy, kGreen);
    co_await feuille_.Attendre(0.1);
    lblNbres[c].setColors(kYellow, kRed);
    co_await feuille_.Attendre(0.1);
  }
}

}  // namespace gravenik
