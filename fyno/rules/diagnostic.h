#pragma once

#include "fyno/rules/histoire.h"

namespace fyno {

enum class Faute { MajusculeEnTrop, MajusculeOubliée, Orthographe, Terminaison, AutreMot };

/// What is wrong with a word that is not the expected one.
Faute DiagnostiqueMot(TextView MotTape, const Mot& mot);

/// What the pupil is told.
Text Verdict(Faute faute);

}  // namespace fyno
