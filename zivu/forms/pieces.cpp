/*
 * Builds the `Look` values that screens hand to their controls, and implements the small controls
 * themselves, from answer boxes to the score. The look functions work on copies, so they can be
 * nested, as `Lettre` does with `Bordé` and `Panneau`. `DernierRefus` tells a repeated wrong
 * answer from a new one by comparing both the choice and the time.
 */
#include "zivu/forms/pieces.h"

#include <algorithm>
#include <cstdlib>

#include "zivu/rules/score.h"

namespace zivu {

Look Panneau(Rect place, Text texte, Font police, Color fond, Color encre) {
  return {place, std::move(texte), police, encre, fond, Align::Middle};
}

Look Consigne(Text texte, Font police, int hauteur) {
  constexpr int kLargeurUtile = kLargeur - 360;
  constexpr double kPlusForteRéduction = 0.8;
  // Starting from the usable width keeps the ratio at 1 or less, so short lines are not enlarged.
  int largeur = kLargeurUtile;
  for (const Text& ligne : splitLines(texte)) largeur = std::max(largeur, textWidth(ligne, police));
  const double réduction = 1.0 * kLargeurUtile / largeur;
  // The type loses at most a fifth of its size: at a ratio of 0.9, 12 becomes 10.8, but below 0.8
  // it stays at 12 and the lines are wider than the usable width. Monospaced type is not scaled.
  if (police.face != Face::Mono && réduction >= kPlusForteRéduction) police.size *= réduction;
  return Panneau({0, 0, kLargeur, hauteur}, std::move(texte), police);
}

Look Cadre(Rect place, Text titre, Color fond, Color encre) {
  return {place, std::move(titre), sansBold(11), encre, fond};
}

Look Bouton(Rect place, Text texte, Font police) {
  return {place, std::move(texte), police};
}

Look Lettre(Rect place, Font police, Color fond, Color encre) {
  return Bordé(Panneau(place, {}, police, fond, encre));
}

Look Caché(Look look) {
  look.visible = false;
  return look;
}

Look Bordé(Look look) {
  look.border = true;
  return look;
}

BoîteAMot::BoîteAMot(Container& parent, const Look& look, int longueur)
    : TextBox(parent, look, {.maxLength = longueur}) {
  filter = CapitaleSeule;
  setSpokenName(u"Ta réponse");
}

Text BoîteAMot::Relève() {
  Text réponse = text();
  clear();
  return réponse;
}

BoîteANombre::BoîteANombre(Container& parent, const Look& look)
    : TextBox(parent, look, {.maxLength = 3}) {
  filter = ChiffreSeul;
  setSpokenName(u"Ta réponse, en chiffres");
}

void Eclair::Montre(Duration durée) {
  show();
  extinction_.start(Eteint(durée));
}

Task Eclair::Eteint(Duration délai) {
  co_await form().wait(délai);
  hide();
}

Score::Score(Container& parent, Rect place, Globales& état)
    : Label(parent, Bordé(Panneau(place, {}, timesBold(9.75), kLightGrey))), état_(état) {
  AfficheScore();
}

void Score::Ajoute(int points) {
  état_.gPoints += points;
  AfficheScore();
}

void Score::AfficheScore() {
  setText(TexteDuScore(état_.gPoints, état_.records, état_.gTheme));
}

namespace {

/// A hand slips by a few pixels of the designed screen between the two halves of a double click.
bool Proches(Point a, Point b) {
  constexpr int kGlissement = 5 * 15;
  // Each axis is compared on its own, and a shift of exactly 75 still counts as the same place.
  return std::abs(a.x - b.x) <= kGlissement && std::abs(a.y - b.y) <= kGlissement;
}

bool MêmeChoix(const Choix& avant, const Choix& après) {
  const auto* là = std::get_if<Point>(&avant);
  const auto* ici = std::get_if<Point>(&après);
  if (là && ici) return Proches(*là, *ici);
  // A wrong answer empties its box, where Enter pressed again finds nothing.
  const auto* texte = std::get_if<Text>(&après);
  if (texte && texte->empty()) return std::holds_alternative<Text>(avant);
  // Choices of different kinds are unequal, so row 3 is not the typed text "3".
  return avant == après;
}

}  // namespace

bool DernierRefus::Redit(const Choix& choix, Duration quand) const {
  // False when no wrong answer is remembered. A gap of exactly `kDoubleClickTime` is still a
  // repeat.
  return choix_ && quand - quand_ <= kDoubleClickTime && MêmeChoix(*choix_, choix);
}

// The time stays that of the answer counted: presses kept up count once for each double click.
bool DernierRefus::Répète(const Choix& choix, Duration quand) {
  // A repeat returns before `quand_` is touched. If the limit is L, the same wrong answer given at
  // 0, 0.6 L and 1.2 L counts the first and third times.
  if (Redit(choix, quand)) return true;
  choix_ = choix;
  quand_ = quand;
  return false;
}

Liste EnRetrait(Liste éléments, int blancs) {
  // `éléments` is a copy, so the caller's list keeps its words without the blanks.
  for (Text& élément : éléments) élément.insert(0, blancs, u' ');
  return éléments;
}

}  // namespace zivu
