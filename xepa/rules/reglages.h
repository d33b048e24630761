#pragma once

#include <optional>

#include "shell/rules/suite.h"

// The teacher's error limit, which the settings file keeps.

namespace xepa {

using namespace shell;

ReglagesProgramme FormeDesRéglages();
int MaxErreursDe(const std::vector<Text>& réglages);

/// The limit that these digits give; none if there are none, or if it is too large.
std::optional<int> MaxErreursSaisi(TextView chiffres);
/// Stores the digits as typed, and leaves the other settings as they are.
void EcritMaxErreurs(const Folder& dossier, TextView chiffres);

}  // namespace xepa
