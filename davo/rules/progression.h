#pragma once

#include <array>
#include <optional>

#include "davo/rules/reglages.h"

namespace davo {

/// A pupil's next problem in the automatic mode, and in each module.
class Progression {
 public:
  static Text PremièreValeur() { return repeated(u'A', kMaxModules + 2); }

  /// Whatever is missing or impossible in the line starts from the first problem.
  Progression(TextView ligne, Reglages réglages);
  Text Ligne() const;

  /// Starts every module anew if the teacher has reset them since; tells whether it did.
  bool SuitLaRemiseAZéro();

  /// These three give nothing when all is done.
  std::optional<Repère> ProchainAutomatique() const;
  std::optional<Repère> ProchainDuModule(int module) const;
  std::optional<Repère> Prochain() const;

  /// Moves past that problem, in the current mode only.
  void Réussit(Repère repère);

 private:
  Reglages réglages_;
  int automatique_;
  std::array<int, kMaxModules> rangs_;
  char16_t génération_;
};

}  // namespace davo
