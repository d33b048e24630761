#pragma once

#include <optional>

#include "shell/rules/champs.h"

// What the teachers' editors check before anything reaches a data file.

namespace shell {

/// Why something cannot be accepted, as a French sentence for the teacher; nothing if it can.
using Refus = std::optional<Text>;

/// An exercise or a series, as its catalogue lists it.
struct Fiche {
  Text fichier;
  Text titre;
};

enum class Présence { Exigée, Facultative };

/// What was typed or pasted, without needless blanks, and with a word processor's apostrophes,
/// quotes, dashes and ellipses in the plain forms that a data file keeps.
Text Simplifié(TextView saisie);

/// Whether a text would be read back as it stands from a whole line of a data file. `sujet` opens
/// the reason: "Le titre", "La réponse 2".
Refus RefusDeLaLigne(TextView sujet, TextView texte, int longueurMax,
                     Présence présence = Présence::Exigée);
/// The same for a field, which cannot hold a double quote either.
Refus RefusDuTexte(TextView sujet, TextView texte, int longueurMax,
                   Présence présence = Présence::Exigée);

/// Whether a short name is safe on any system: one to eight plain letters or digits.
Refus RefusDuNomCourt(TextView nom);

}  // namespace shell
