#pragma once

#include <variant>

#include "shell/rules/nombres.h"

namespace davo {

using namespace shell;

/// Why an entry of the calculation stage is refused.
enum class Refus {
  Impossible,
  PasUneOpération,
  ParenthèseManquante,
  RésultatAttendu,
  MauvaiseOpération,
  MauvaiseConversion,
};

using Lecture = std::variant<double, Refus>;

/// A text box's filter: digits, decimal marks and operators.
char16_t ToucheDeCalcul(char16_t touche);

/// A sum of several terms, or one other operation. Any term may be such an operation in brackets.
Lecture LitOpération(TextView saisie);
/// A number alone.
Lecture LitConversion(TextView saisie);

}  // namespace davo
