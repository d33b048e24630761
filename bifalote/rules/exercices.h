/*
 * Holds the fixed list of exercises, with their texts and levels. An Exercice value serves as the
 * index into kExercices, so the enum and the table must change together and in the same order.
 * Levels count from 1, and the last one is the decimal level.
 */
#pragma once

#include <array>
#include <span>

#include "shell/rules/nombres.h"

namespace bifalote {

using namespace shell;

/// In the order of the list, which is also that of the records' letters.
enum class Exercice {
  Classement,
  Addition,
  Encadrement,
  Ecriture,
  Multiplication,
  Jeu,
  Conversions
};

/// The last level of every exercise that has levels.
inline constexpr int kNiveauDécimal = 5;

// Level n has n + 2 digits here and 3 × n in the table below. The drawing code computes the same
// sizes itself, so a change here needs one there.
inline constexpr std::array<TextView, kNiveauDécimal> kNiveauxCourants{
    u"Entiers de 3 chiffres", u"Entiers de 4 chiffres", u"Entiers de 5 chiffres",
    u"Entiers de 6 chiffres", u"Nombres à virgule"};
inline constexpr std::array<TextView, kNiveauDécimal> kNiveauxParClasses{
    u"Entiers de 3 chiffres", u"Entiers de 6 chiffres", u"Entiers de 9 chiffres",
    u"Entiers de 12 chiffres", u"Nombres à virgule"};

struct FicheExercice {
  TextView texte;
  TextView nomCourt;
  // A span doesn't own its texts; it must point to a table that outlives it, like the two above.
  std::span<const TextView> niveaux{};
  /// What stands for the level where the pupil chooses none.
  TextView niveauUnique{};
};

inline constexpr std::array<FicheExercice, 7> kExercices{{
    {u"CLASSEMENT de nombres par ordre croissant ou décroissant", u"Classement", kNiveauxCourants},
    {u"ADDITION et/ou SOUSTRACTION d'une unité, d'une dizaine, d'une centaine, etc...",
     u"Addition soustraction", kNiveauxCourants},
    {u"Ecriture d'un nombre dans un ENCADREMENT donné", u"Encadrement", kNiveauxCourants},
    {u"Ecriture en CHIFFRES de nombres écrits en lettres", u"Ecriture en chiffres",
     kNiveauxParClasses},
    {u"MULTIPLICATION et/ou DIVISION par 10, 100, 1000",
     u"Multiplication division",
     {},
     u"Entiers, puis nombres à virgule"},
    {u"JEU : découvrir un nombre choisi par l'ordinateur",
     u"Trouver un nombre",
     {},
     u"Entiers jusqu'à 1 000"},
    {u"CONVERSIONS ...", u"Conversions"},
}};

constexpr int LigneDe(Exercice exercice) {
  return static_cast<int>(exercice);
}

constexpr const FicheExercice& FicheDe(Exercice exercice) {
  // The index isn't checked, so the value must be one of the enumerators.
  return kExercices[LigneDe(exercice)];
}

}  // namespace bifalote
