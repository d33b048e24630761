/*
 * Keeps a pupil's place as a line of letters: one for the automatic mode, one for each module,
 * then the mark of the last reset seen. The constructor decodes the line, Réussit moves a counter
 * on, and Ligne encodes it all again.
 */
#include "davo/rules/progression.h"

namespace davo {
namespace {

// One past the last problem means that all are done.
int LitNuméro(TextView ligne, int place, int nbProblemes) {
  const int numéro = place < length(ligne) ? NombreDe(ligne[place]) : 1;
  return numéro >= 1 && numéro <= nbProblemes + 1 ? numéro : 1;
}

}  // namespace

// The mark must be taken from réglages_, as the parameter has been moved from by then.
Progression::Progression(TextView ligne, Reglages réglages)
    : réglages_(std::move(réglages)),
      automatique_(LitNuméro(ligne, 0, kMaxModules * kProblemesParModule)),
      génération_(length(ligne) > kMaxModules + 1 ? ligne[kMaxModules + 1] : réglages_.gLettreRaz) {
  for (int i = 0; i < kMaxModules; ++i) rangs_[i] = LitNuméro(ligne, i + 1, kProblemesParModule);
}

Text Progression::Ligne() const {
  Text ligne(1, LettreDe(automatique_));
  for (const int rang : rangs_) ligne += LettreDe(rang);
  return ligne + génération_;
}

// The automatic counter is left alone, and a second call does nothing until the mark changes
// again.
bool Progression::SuitLaRemiseAZéro() {
  if (génération_ == réglages_.gLettreRaz) return false;
  génération_ = réglages_.gLettreRaz;
  rangs_.fill(1);
  return true;
}

std::optional<Repère> Progression::ProchainAutomatique() const {
  // With modules of 8, a counter of 10 means 9 done, and gives problem 2 of module 2.
  const int faits = automatique_ - 1;
  if (faits >= réglages_.gNbModules() * kProblemesParModule) return std::nullopt;
  return Repère{faits / kProblemesParModule + 1, faits % kProblemesParModule + 1};
}

std::optional<Repère> Progression::ProchainDuModule(int module) const {
  if (rangs_[module - 1] > kProblemesParModule) return std::nullopt;
  return Repère{module, rangs_[module - 1]};
}

std::optional<Repère> Progression::Prochain() const {
  return réglages_.ParModule() ? ProchainDuModule(réglages_.gModuleChoisi) : ProchainAutomatique();
}

void Progression::Réussit(Repère repère) {
  if (réglages_.ParModule()) {
    // After problem 8 of a module the rank becomes 9, which ProchainDuModule takes as finished.
    rangs_[repère.module - 1] = repère.rang + 1;
  } else {
    automatique_ = (repère.module - 1) * kProblemesParModule + repère.rang + 1;
  }
}

}  // namespace davo
