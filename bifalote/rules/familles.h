#pragma once

#include <array>

#include "shell/rules/champs.h"

namespace bifalote {

using namespace shell;

/// Units that convert into one another. They stand in slots, from 1 for the largest.
struct Famille {
  bool AUneUnité(int place) const { return place >= 1 && place <= nbPlaces && place != placeVide; }
  int NbColonnes() const { return nbPlaces * colonnesParUnité; }
  /// The table's column, from 1, for the units digit of a measure in that slot's unit.
  int ColonneDe(int place) const { return place * colonnesParUnité; }

  TextView texte;
  int nbPlaces;
  int colonnesParUnité = 1;
  int placeVide = 0;
};

inline constexpr std::array<Famille, 8> kFamilles{{
    {u"Longueur (m,dm,cm,mm)                   Facile", 4},
    {u"Masse    (kg,hg,dag,g)                  Facile", 4},
    {u"Capacité (l,dl,cl,ml)                   Facile", 4},
    {u"Longueur (km,hm,dam,m,dm,cm,mm)         Moyen", 7},
    {u"Masse    (t,q,kg,hg,dag,g,dg,cg,mg)     Moyen", 10, 1, 3},
    {u"Capacité (m3,hl,dal,l,dl,cl,ml)         Moyen", 7},
    {u"Aire     (km2,hm2,dam2,m2,dm2,cm2,mm2)  Difficile", 7, 2},
    {u"Volume   (km3,hm3,dam3,m3,dm3,cm3,mm3)  Difficile", 7, 3},
}};

/// Families are numbered from 1.
constexpr const Famille& FamilleDe(int numéro) {
  return kFamilles.at(numéro - 1);
}

inline constexpr TextView kFichierUnites = u"ListUnit.bfw";

/// The names of one family's units.
class NomsDesUnites {
 public:
  static NomsDesUnites Lit(const Folder& dossier, int famille);
  const Text& operator[](int place) const { return noms_.at(place - 1); }

 private:
  std::array<Text, 10> noms_;
};

}  // namespace bifalote
