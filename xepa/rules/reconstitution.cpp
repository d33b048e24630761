/*
 * Keeps the state of a rebuilding: the current element, the lines written so far and the score.
 * Each move ends by placing the fixed pieces that follow, so the caller finds a question or the
 * end.
 */
#include "xepa/rules/reconstitution.h"

namespace xepa {

Reconstitution::Reconstitution(Texte texte, int gMaxErreurs)
    : texte_(std::move(texte)), gMaxErreurs(gMaxErreurs) {
  Recommence();
}

Reconstitution::Etape Reconstitution::étape() const {
  if (gElementCourant > gDernierElement) return Etape::Terminée;
  return Question().fins.empty() ? Etape::Choix : Etape::ChoixDeFin;
}

Reconstitution::Réponse Reconstitution::VerifieChoix(int choix) {
  ++gNbReponses_;
  if (choix == Question().gBonChoix) {
    PlaceElement();
    PlaceLesElementsFixes();
    return Réponse::Juste;
  }
  // With a limit of 3, the first two errors give Fausse and the third TropDErreurs; later ones
  // give Fausse again, because TexteMontre stays set. A limit of 0 acts on the first error, like
  // 1.
  if (++gNbErreurs < gMaxErreurs || TexteMontre) return Réponse::Fausse;
  TexteMontre = true;
  return Réponse::TropDErreurs;
}

void Reconstitution::ChoisitFin(int numéro) {
  const Fin& fin = Question().fins.at(numéro);
  gElementCourant = fin.gDebutFin;
  gDernierElement = fin.DernierElement();
  PlaceLesElementsFixes();
}

void Reconstitution::Recommence() {
  gElementCourant = gLigneCourante = 0;
  gDernierElement = texte_.NbElements() - 1;
  lignes_.assign(kRangées, repeated(u' ', kColonnes));
  PlaceLesElementsFixes();
}

std::vector<Text> Reconstitution::gLignesTexte() const {
  return {lignes_.begin(), lignes_.begin() + gLigneCourante + 1};
}

std::vector<Text> Reconstitution::Rangées() const {
  std::vector<Text> rangées(kRangées);
  for (int rang = 0; rang < kLignesDeTitre && rang < gElementCourant; ++rang) {
    rangées[rang] = slice(texte_.éléments[rang].Morceau(), 0, kColonnes);
  }
  for (int ligne = 0; texte_.RangéeDe(ligne) < kRangées; ++ligne) {
    rangées[texte_.RangéeDe(ligne)] = lignes_[ligne];
  }
  return rangées;
}

void Reconstitution::PlaceElement() {
  // Title lines are not written here: Rangées takes them straight from the elements.
  if (gElementCourant >= kLignesDeTitre) {
    for (const auto& [place, morceau] : texte_.DansLesLignes(Question())) {
      gLigneCourante = place.y;
      lignes_.at(place.y).replace(place.x, morceau.size(), morceau).resize(kColonnes);
    }
  }
  ++gElementCourant;
}

void Reconstitution::PlaceLesElementsFixes() {
  while (étape() == Etape::Choix && !Question().OffreUnChoix()) PlaceElement();
}

}  // namespace xepa
