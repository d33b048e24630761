/*
 * Loads a text from its file and works out where its pieces go. ChargeTexte reads the fields
 * strictly in order, checking counts and ranges on the way, then finds the line spacing and
 * verifies that everything fits. Two layouts come from the same elements: DansLesLignes gives the
 * lines used for rebuilding, and Entier the rows of the whole text. Both cut an element through
 * Découpe.
 */
#include "xepa/rules/texte.h"

#include <algorithm>
#include <ranges>

namespace xepa {
namespace {

constexpr int kMaxElements = 65, kMaxChoix = 5, kMaxFins = 2;
/// A count of proposals above this one announces endings instead.
constexpr int kChoixDeFin = 90;
constexpr int kInterligneSimple = 10;
constexpr int kPremièreLigneEcran = 3;
constexpr int kRangéesImprimables = 24;

// A cut of 5 leaves the first five characters at the element's column and sends the rest to column
// 0 of the following row.
std::vector<Fragment> Découpe(const Element& élément, int rangée, int rangéeSuivante) {
  const Text morceau = élément.Morceau();
  const Point place{élément.gColonne, rangée};
  if (élément.gCoupure == 0) return {{place, morceau}};
  return {{place, slice(morceau, 0, élément.gCoupure)},
          {{0, rangéeSuivante}, slice(morceau, élément.gCoupure)}};
}

Text SansBlancsRépétés(Text texte) {
  const auto deuxBlancs = [](char16_t a, char16_t b) { return a == u' ' && b == u' '; };
  // std::unique keeps the first blank of each run and moves the kept characters forward; erase
  // then drops the leftover tail.
  texte.erase(std::unique(texte.begin(), texte.end(), deuxBlancs), texte.end());
  return texte;
}

// An ending lies after its choice, so that every way through the text goes forward.
std::vector<Fin> LitFins(Champs& champs, int gNbFins, int rang, int nbElements) {
  champs.Exige(gNbFins <= kMaxFins, u"Un texte a trop de fins.");
  champs.Saute();
  std::vector<Fin> fins(gNbFins);
  for (Fin& fin : fins) {
    fin.offre = champs.Donnée();
    // The file counts from 1. For a choice at rank 9, its tenth element, an ending may start at 11
    // at the earliest, stored as 10.
    fin.gDebutFin = champs.Entier(rang + 2, nbElements) - 1;
    // The bound keeps the ending inside the text: with 40 elements and a start at 30, at most 10
    // remain, the last being 39.
    fin.gLongueurFin = champs.Entier(1, nbElements - fin.gDebutFin);
  }
  return fins;
}

Element LitElement(Champs& champs, int rang, int nbElements) {
  Element élément;
  const int gNbChoix = champs.Entier(0);
  // A count of 92 announces 92 - 90 = 2 endings.
  if (gNbChoix > kChoixDeFin) {
    élément.fins = LitFins(champs, gNbChoix - kChoixDeFin, rang, nbElements);
    return élément;
  }
  champs.Exige(gNbChoix <= kMaxChoix, u"Un élément a trop de choix.");
  élément.gChoix.resize(gNbChoix);
  for (Text& choix : élément.gChoix) choix = champs.Donnée();
  if (élément.OffreUnChoix()) {
    élément.gBonChoix = champs.Entier(1, gNbChoix) - 1;
  } else {
    // Fixed text has a field at this place too; it must be passed over or the next reads would be
    // shifted.
    champs.Saute();
  }
  élément.gCoupure = champs.Entier(0);
  élément.gColonne = champs.Entier(1, kColonnes) - 1;
  // After the title, rows start at 3, so that the line computed in DansLesLignes is not negative.
  élément.gLigneEcran = champs.Entier(rang < kLignesDeTitre ? 1 : kPremièreLigneEcran);
  if (gNbChoix != 1) élément.gAidesChoix.resize(gNbChoix);
  for (Text& aide : élément.gAidesChoix) aide = champs.Donnée();
  return élément;
}

// A double-spaced text leaves the even rows empty.
int FacteurDe(const std::vector<Element>& éléments) {
  const auto occupe = [&](int ligneEcran, int premiers) {
    return std::ranges::count(std::views::take(éléments, premiers), ligneEcran,
                              &Element::gLigneEcran) > 0;
  };
  return occupe(4, 10) || occupe(6, 20) ? 1 : 2;
}

bool TientALEcran(const Texte& texte) {
  for (const Element& élément : std::views::drop(texte.éléments, kLignesDeTitre)) {
    // The last fragment is the lowest one, so testing it covers an element cut in two.
    if (texte.RangéeDe(texte.DansLesLignes(élément).back().place.y) >= kRangées) return false;
  }
  return std::ranges::all_of(texte.Entier(), [](const Fragment& fragment) {
    return fragment.place.y < kRangéesImprimables;
  });
}

}  // namespace

std::vector<Fragment> Texte::DansLesLignes(const Element& élément) const {
  const int ligne = (élément.gLigneEcran - kPremièreLigneEcran) / (gInterligneSimple ? 1 : 2);
  return Découpe(élément, ligne, ligne + 1);
}

std::vector<Fragment> Texte::Entier() const {
  std::vector<Fragment> fragments;
  for (int rang = 0, dernier = NbElements() - 1; rang <= dernier;) {
    const Element& élément = éléments[rang++];
    if (!élément.fins.empty()) {
      // Jumps to the last ending and stops at its end, leaving out the others. The loop finishes
      // because an ending starts after its choice.
      rang = élément.fins.back().gDebutFin;
      dernier = élément.fins.back().DernierElement();
      continue;
    }
    const int haut = élément.gLigneEcran * gHauteurLigne;
    // With a height of 1, an element on screen row 5 is printed at row 4, counted from 0; its
    // remainder goes to row 5 if single-spaced, to row 6 if double-spaced.
    const int suite = gInterligneSimple ? haut : haut + gHauteurLigne;
    for (Fragment& fragment : Découpe(élément, haut - 1, suite)) {
      fragment.texte = slice(fragment.texte, 0, kColonnes - fragment.place.x);
      fragments.push_back(fragment);
    }
  }
  return fragments;
}

Texte ChargeTexte(const Folder& dossier, TextView clé) {
  Champs champs(dossier, u"textes.xpq");
  champs.Cherche(Text(clé) + u".XPQ");
  champs.Saute(2);

  Texte texte;
  texte.gPreface = SansBlancsRépétés(champs.Donnée());
  texte.gInterligneSimple = champs.Entier() == kInterligneSimple;
  texte.gHauteurLigne = champs.Entier(1, kRangéesImprimables);
  const int nbElements = champs.Entier(kLignesDeTitre + 1, kMaxElements);
  for (int rang = 0; rang < nbElements; ++rang) {
    texte.éléments.push_back(LitElement(champs, rang, nbElements));
  }
  texte.FacteurLignes = FacteurDe(texte.éléments);
  // This check comes last because it relies on the spacing and on FacteurLignes, both of which
  // must be set.
  champs.Exige(TientALEcran(texte), u"Le texte a trop de lignes pour l'écran.");
  return texte;
}

}  // namespace xepa
