#pragma once

#include "platform/testing/driver.h"
#include "platform/testing/temporary_folder.h"
#include "shell/forms/programme.h"

namespace shell {

/// Léa, at the keyboard of the program under test. Her class folder holds the shipped data, which a
/// test may replace or remove before `start`, and her results file is empty.
class Eleve : public Driver {
 public:
  explicit Eleve(Description description = DécritProgramme());
  ~Eleve() override { stop(); }

  /// Starts the program, anew if it was running, as far as its welcome form.
  void start(std::uint64_t seed = 1, Here here = Here::current());
  /// Presses the work button, and waits for its animation.
  void pressWorkButton(Here here = Here::current());
  void startWork(std::uint64_t seed = 1, Here here = Here::current()) {
    start(seed, here);
    pressWorkButton(here);
  }

  /// Writes a file of the class folder, one value a line.
  void write(TextView name, const std::vector<Text>& lines) const {
    EcritLignes(folder, name, lines);
  }
  /// Gives Léa a results file that holds this program's section alone.
  void setProgress(TextView line) const;
  /// The progress line that her results file holds, byte for byte.
  Text progress() const;
  Text results() const { return folder.read(u"Léa.res"); }

  Suite& suite() const { return programme_->suite; }
  template <class Globales>
  Globales& state() const {
    return programme_->Etat<Globales>();
  }

  TemporaryFolder folder;

 private:
  Description description_;
  std::shared_ptr<Programme> programme_;
};

/// The folder of the data as shipped, for tests of the rules.
Folder ShippedData();

}  // namespace shell
