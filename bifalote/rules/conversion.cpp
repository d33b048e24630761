/*
 * Draws unit conversions, marks the replies and lays out the worked solution in the family's
 * table. Tire picks a source slot, then a target, then a value whose shape suits both. Explication
 * turns the finished conversion into table cells, using the same columns as the answer's shift of
 * the comma. A Conversion remembers whether it has already been answered wrongly, so one object
 * serves for one question.
 */
#include "bifalote/rules/conversion.h"

namespace bifalote {
namespace {

/// A value is 1 to `maximum` of that rank.
struct Forme {
  int maximum;
  int rang;
};

// A count of units of the rank: k9_9 gives 1 to 99 tenths, so 37 stands for 3,7.
constexpr Forme k9{9, 0}, k99{99, 0}, k999{999, 0}, k9999{9999, 0}, k0_9{9, -1}, k9_9{99, -1},
    k99_9{999, -1}, k999_9{9999, -1}, k0_99{99, -2}, k9_99{999, -2}, k99_99{9999, -2},
    k9_999{9999, -3};

using Formes = std::vector<Forme>;

/// What may be asked from one slot: the range of the target slots, and the shapes of the value.
struct Départ {
  // The range may include the source itself or the empty slot; Tire leaves them out.
  int premièreCible;
  int dernièreCible;
  Formes formes;
};

/// By source slot.
std::vector<Départ> Départs(int famille) {
  const Formes aires{k9, k99, k9_9, k0_9, k0_99}, volumes{k9, k9_9, k9_99, k9_999};
  switch (famille) {
    case 4:
    case 6:
      return {{2, 4, {k9, k9_9, k9_99, k9_999}}, {1, 4, {k9, k99, k99_9, k99_99}},
              {1, 4, {k9, k99, k999, k999_9}},   {1, 7, {k9, k99, k0_9, k9_9}},
              {4, 7, {k9, k99, k9_9, k9_99}},    {4, 7, {k9, k99, k9999, k999_9}},
              {4, 6, {k9, k99, k999, k9999}}};
    case 5:
      // The third row is empty because slot 3 of this family has no unit, yet it must stay to keep
      // the later rows at their slot number.
      return {{2, 4, {k9, k9_9, k9_999, k9_999}},
              {4, 5, {k9, k99, k9_99, k99_99}},
              {},
              {1, 7, {k9, k99, k9_9, k9_99}},
              {6, 8, {k9, k99, k9_9, k9_99}},
              {4, 7, {k9, k99, k9999, k999_9}},
              {4, 10, {k9, k99, k999, k9_9}},
              {7, 10, {k9, k99, k9_9, k9_99}},
              {7, 10, {k9, k99, k999, k9_9}},
              {7, 9, {k9, k99, k999, k9999}}};
    case 7:
      return {{2, 3, aires}, {1, 4, aires}, {1, 5, aires}, {2, 6, aires},
              {4, 7, aires}, {4, 7, aires}, {5, 6, aires}};
    case 8:
      return {{2, 2, volumes}, {1, 3, volumes}, {2, 4, volumes}, {3, 5, volumes},
              {4, 6, volumes}, {5, 7, volumes}, {6, 6, volumes}};
    // Three rows for four slots: the smallest unit is never a source, and the targets are all
    // smaller units.
    default: return {{2, 4, {k9}}, {3, 4, {k99}}, {4, 4, {k999}}};
  }
}

// The value has no digit 0, so that every zero of the answer is one the pupil has to supply.
bool Convient(const Nombre& valeur, bool versPlusGrande) {
  // Starting the search at position 1 lets through the leading 0 of 0,5, but 105 is refused.
  if (valeur < Nombre(1) && versPlusGrande) return false;
  return valeur.Texte().find(u'0', 1) == Text::npos;
}

// Most values of any list of shapes suit, so this soon ends.
Nombre TireValeur(const Formes& formes, bool versPlusGrande, Random& hasard) {
  for (;;) {
    const Forme forme = hasard.pick(formes);
    const Nombre valeur(hasard.between(1, forme.maximum), forme.rang);
    if (Convient(valeur, versPlusGrande)) return valeur;
  }
}

/// The units digit, with the comma that follows it.
Text Unités(const Nombre& nombre) {
  return Chiffres(nombre.Chiffre(0)) + (nombre.EstEntier() ? u"" : u",");
}

}  // namespace

Conversion Conversion::Tire(int famille, Random& hasard) {
  const Famille& unités = FamilleDe(famille);
  const std::vector<Départ> départs = Départs(famille);
  int source = hasard.between(1, static_cast<int>(départs.size()));
  // The empty slot passes its turn to the next one, which has a unit and a row of its own.
  if (!unités.AUneUnité(source)) ++source;
  const Départ& départ = départs[source - 1];

  std::vector<int> cibles;
  for (int place = départ.premièreCible; place <= départ.dernièreCible; ++place) {
    if (place != source && unités.AUneUnité(place)) cibles.push_back(place);
  }
  const int cible = hasard.pick(cibles);

  const bool versPlusGrande = cible < source;
  // Area and volume values going to a larger unit are whole: from mm2, in column 14 of 14, a
  // decimal would have no column.
  const bool entière = versPlusGrande && unités.colonnesParUnité > 1;
  const Formes formes = entière ? Formes{k9, k99, k999, k9999} : départ.formes;
  return {famille, source, cible, TireValeur(formes, versPlusGrande, hasard)};
}

Conversion::Essai Conversion::Propose(TextView saisie) {
  if (Nombre::Lit(saisie) == Reponse()) return Essai::Juste;
  // exchange returns the old flag while setting it, so the first mistake gives PremièreErreur and
  // later ones DeuxièmeErreur.
  return std::exchange(déjàFausse, true) ? Essai::DeuxièmeErreur : Essai::PremièreErreur;
}

Explication::Explication(const Conversion& conversion)
    : unités(conversion.Valeur.PremierRang()),
      marque{conversion.ColonneCible(), Unités(conversion.Reponse())} {
  const Nombre& valeur = conversion.Valeur;
  for (int rang = valeur.PremierRang(); rang >= valeur.DernierRang(); --rang) {
    chiffres.push_back({conversion.ColonneSource() - rang,
                        rang == 0 ? Unités(valeur) : Chiffres(valeur.Chiffre(rang))});
  }
  // At most one of these two loops adds zeros. For 5 m in km the digit is in column 4 and the mark
  // in column 1, so zeros go in 3, 2 and 1. For 3,7 m in mm the digits end in column 5, and zeros
  // go in 6 and 7.
  for (int colonne = chiffres.front().colonne - 1; colonne >= marque.colonne; --colonne) {
    zéros.push_back({colonne, u"0"});
  }
  for (int colonne = chiffres.back().colonne + 1; colonne <= marque.colonne; ++colonne) {
    zéros.push_back({colonne, u"0"});
  }
}

}  // namespace bifalote
