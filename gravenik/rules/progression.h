#pragma once

#include <optional>

#include "gravenik/rules/globales.h"

namespace gravenik {

inline constexpr TextView kPremièreProgression = u"1";

/// The highest level that a progress line opens, whatever the line holds.
int NiveauAtteint(TextView progression);

/// What a game that did not blow up comes to.
struct Bilan {
  enum class Issue { Abandon, NiveauInférieur, NiveauSupérieur, DernierNiveau };

  Issue issue;
  /// The progress line to save, if there is one.
  std::optional<Text> progression{};
};

Bilan FaitLeBilan(const Globales& partie);

}  // namespace gravenik
