#pragma once

#include <optional>
#include <vector>

#include "shell/rules/suite.h"

namespace kivodesk {

using namespace shell;

inline constexpr int kLongueurMaxNom = 24;

/// The pupils of a class: whoever has a results file. Operations may throw a FileError.
class Classe {
 public:
  explicit Classe(const Folder& dossier) : suite_({}, dossier, 0) {}

  void Charge();
  /// In alphabetical order.
  const std::vector<Text>& Elèves() const { return élèves_; }
  /// The pupil who has just asked for another program, if there is one.
  const std::optional<Text>& ElèveQuiContinue() const { return continue_; }

  /// Why a new pupil cannot have this name; nothing if it will do.
  std::optional<Text> Objection(TextView nom) const;
  void Ajoute(const Text& nom);
  /// Leaves what a program expects to find.
  void Active(const Text& nom) const;
  /// The pupil who was to go on has left: whoever comes next must not be taken for them.
  void Libère();

 private:
  void LitElèveActif();

  Suite suite_;
  std::vector<Text> élèves_;
  std::optional<Text> continue_;
};

}  // namespace kivodesk
