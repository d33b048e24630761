#pragma once

#include "platform/base/text.h"

namespace shell {

using namespace platform;

/// The number text: a leading blank or a minus sign, and no zero before the point (" 12", " .5",
/// "-3"). A double keeps 15 significant digits and a float 7.
Text Str(int nombre);
Text Str(long long nombre);
Text Str(double nombre);
Text Str(float nombre);
/// The number text without its leading blank.
Text Chiffres(long long nombre);

/// The decimal number that a text begins with, blanks aside; 0 if there is none.
double Val(TextView texte);
/// Rounds down. Like `CInt`, it stops at a thousand million either way, whatever it is given.
int Int(double nombre);
/// Rounds to the nearest whole number, a half to the even one.
int CInt(double nombre);

}  // namespace shell
