/*
 * Draws the staircase, the climber and the bomb in one picture box. Positions are worked out in
 * unscaled twips, nearly all from Marche, and pass through ALEchelle just before they are drawn.
 * The climber's place, the bomb's state and the burnt length of the fuse are kept as members; a
 * change to one of them is followed by Dessine, which repaints everything. Sparks and blast are
 * painted over that picture by Explose.
 */
#include "gravenik/forms/escalier.h"

#include <algorithm>

namespace gravenik {
namespace {

constexpr int kPixel = kTwipsPerPixel;
constexpr Rect kPlace{7320, 0, 2280, 5760};

constexpr int kPlafond = 37 * kPixel;
constexpr int kLargeurEtage = 144 * kPixel;
constexpr int kGaucheTrappe = 88 * kPixel, kDroiteTrappe = 123 * kPixel;
// The last step spans pixels 117 to 123, so it ends at the right edge of the trap, open from 88 to
// 123.
constexpr int kDernièreMarche = 117 * kPixel;
constexpr int LargeurMarche = 6 * kPixel;

// The climber, from the left end of his foot.
constexpr int kPied = 45, kJambe = 75, kCarrure = 60;
constexpr Size kTête{30, 45};
// The body juts out on the left of the foot. At the foot of the longest staircases the floor begins
// too near the left wall, one pixel thick, for it: there the climber stands a little further right.
constexpr int kDégagement = 4 * kPixel;
// The body's left side is at x + 22 - 30, so this x puts it 5 pixels in: one for the wall and four
// clear.
constexpr int kPiedLePlusAGauche = kPixel + kDégagement + kCarrure / 2 - kPied / 2;

constexpr int kRayonBombe = 200;
constexpr int kAxeBombe = kPlace.width - 2 * kRayonBombe;
constexpr int kLongueurMèche = 800;
// 18 sparks of 45 twips burn 810, just enough to use up the 800 of the fuse.
constexpr int kNbEtincelles = 18, kPasEtincelle = 45, kCôtéEtincelle = 60;
// The last radius is 70 * 90 = 6300, more than the 6195 or so between opposite corners of the
// picture, so the blast covers it all.
constexpr int kNbOndes = 70, kPasOnde = 90;

}  // namespace

Escalier::Escalier(Feuille& feuille, const Niveau& niveau)
    : picEsc(feuille, {.at = kPlace, .fore = kWhite, .back = kBlack}),
      feuille_(feuille),
      niveau_(niveau) {
  picEsc.setSpokenName(u"Escalier");
}

void Escalier::PlaceGrimpeur(int étage, int marches) {
  grimpeur_ = Marche(étage, marches);
  grimpeur_.x = std::max(grimpeur_.x, kPiedLePlusAGauche);
  // One pixel up, so that the foot rests on the line of the step instead of hiding it.
  grimpeur_.y -= kPixel;
  Dessine();
}

void Escalier::MontreBombe(Bombe::Etat état) {
  bombe_ = état;
  Dessine();
}

Task Escalier::Explose() {
  MontreBombe(Bombe::Etat::Explosée);
  for (int étincelle = 0; étincelle < kNbEtincelles; ++étincelle) {
    const Point bout = BoutDeLaMèche();
    const Rect feu = Rect::between(bout, {bout.x + kCôtéEtincelle, bout.y - kCôtéEtincelle});
    picEsc.fillBox(ALEchelle(feu), kYellow);
    co_await feuille_.Attendre(0.05);
    mècheBrûlée_ += kPasEtincelle;
    // Repainting removes the spark just shown and draws the fuse 45 twips shorter.
    Dessine();
    co_await feuille_.Attendre(0.05);
  }
  for (int onde = 1; onde <= kNbOndes; ++onde) {
    Disque({kPlace.width, PiedEscalier()}, onde * kPasOnde, kYellow);
    co_await feuille_.Attendre(0.015);
  }
}

// Counts down from the ceiling, so the top of the staircase stays put whatever the level. With 4
// floors of 10 steps, step 3 of floor 2 has 7 steps left above it on its floor and 2 * 10 + 7 = 27
// step heights up to the ceiling; its left end is at pixel 117 - 7 * 6 = 75. The last step of a
// floor is level with step 0 of the next.
Point Escalier::Marche(int étage, int marche) const {
  const int restantes = niveau_.NbMarches - marche;
  const int sousLePlafond = (kNbEtages - étage) * niveau_.NbMarches + restantes;
  return {kDernièreMarche - restantes * LargeurMarche,
          kPlafond + sousLePlafond * niveau_.HauteurMarche * kPixel};
}

int Escalier::PiedEscalier() const {
  return Marche(1, 0).y - kPixel;
}

Point Escalier::BoutDeLaMèche() const {
  return {kAxeBombe - kLongueurMèche + mècheBrûlée_, PiedEscalier() - kPixel};
}

// Goes through an empty rectangle, so that points and boxes are scaled by the same rule.
Point Escalier::ALEchelle(Point point) const {
  const Rect place = ALEchelle(Rect{point.x, point.y, 0, 0});
  return {place.left, place.top};
}

void Escalier::Dessine() {
  picEsc.clear();
  // DessineBombe leaves the pen at 3, which would thicken the next staircase.
  picEsc.setPenWidth(1);
  DessineEscalier();
  DessineGrimpeur();
  if (bombe_ != Bombe::Etat::Cachée) DessineBombe(bombe_ == Bombe::Etat::Visible ? kDarkRed : kRed);
}

void Escalier::DessineEscalier() {
  const int sol = Marche(1, 0).y;
  // Half a pen's width in, so that the left wall is as thick as the others.
  const int gauche = kPixel / 2;
  Trait({gauche, kPlafond}, {gauche, sol});
  Trait({gauche, sol}, {kLargeurEtage, sol});
  Trait({kLargeurEtage, sol}, {kLargeurEtage, kPlafond});

  for (int étage = 1; étage <= kNbEtages; ++étage) {
    // The ceiling of a floor is level with its last step, and is drawn in two pieces to leave the
    // trap open.
    const int plafond = Marche(étage, niveau_.NbMarches).y;
    Trait({gauche, plafond}, {kGaucheTrappe, plafond});
    Trait({kDroiteTrappe, plafond}, {kLargeurEtage, plafond});
    for (int marche = 1; marche <= niveau_.NbMarches; ++marche) {
      const Point bord = Marche(étage, marche);
      Trait(bord, {bord.x + LargeurMarche, bord.y});
    }
  }
}

void Escalier::DessineGrimpeur() {
  const auto [GrimpeurX, GrimpeurY] = grimpeur_;
  const int axe = GrimpeurX + kPied / 2;
  const int hanches = GrimpeurY - kJambe;
  // The body is 20 twips high for each unit of HauteurMarche, so the climber grows with the steps.
  const int épaules = hanches - 20 * niveau_.HauteurMarche;

  Trait(grimpeur_, {GrimpeurX + kPied, GrimpeurY});
  Trait({axe, GrimpeurY}, {axe, hanches});
  picEsc.drawBox(ALEchelle(Rect{axe - kCarrure / 2, épaules, kCarrure, hanches - épaules}));
  picEsc.drawBox(
      ALEchelle(Rect{axe - kTête.width / 2, épaules - kTête.height, kTête.width, kTête.height}));
}

void Escalier::DessineBombe(Color couleur) {
  // Raised by its radius, the disc rests on the floor. The fuse drops from its centre to just
  // above the floor, then runs left.
  const Point centre{kAxeBombe, PiedEscalier() - kRayonBombe};
  const Point coude{kAxeBombe, BoutDeLaMèche().y};
  Disque(centre, kRayonBombe, couleur);
  picEsc.setPenWidth(3);
  Trait(centre, coude, couleur);
  Trait(coude, BoutDeLaMèche(), couleur);
}

void Escalier::Trait(Point de, Point à, Color couleur) {
  picEsc.drawLine(ALEchelle(de), ALEchelle(à), couleur);
}

void Escalier::Disque(Point centre, int rayon, Color couleur) {
  picEsc.fillCircle(ALEchelle(centre), CInt(rayon * feuille_.suite.gEchelleX), couleur);
}

}  // namespace gravenik
