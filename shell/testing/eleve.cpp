/*
 * Sets up a class folder with a pupil and an empty results file, then drives the program through
 * its forms. The constructor writes these files, so a test can still change them before start.
 */
#include "shell/testing/eleve.h"

#include <algorithm>

namespace shell {

Folder ShippedData() {
  return Folder(SHIPPED_DATA);
}

Eleve::Eleve(Description description) : description_(std::move(description)) {
  folder.linkFilesOf(SHIPPED_DATA);
  write(kEleveActif, {u"Léa", u"CE2", u"1"});
  write(u"Léa.res", {});
  machine.installed = {Text(kLanceur)};
}

void Eleve::start(std::uint64_t seed, Here here) {
  if (!ended()) restart();
  programme_ = Démarre(description_, desktop(), folder, seed);
  settle(here);
}

void Eleve::pressWorkButton(Here here) {
  click(u"Clique ici pour travailler.", here);
  waits(600ms, here);
}

void Eleve::setProgress(TextView line) const {
  write(u"Léa.res", {u"RESULT£", description_.code, Text(line)});
}

Text Eleve::progress() const {
  const std::vector<Text> lines = splitLines(results());
  const auto code = std::ranges::find(lines, description_.code);
  // `code` may be the end or the last line; two lines must remain before code[1] can be read.
  return lines.end() - code >= 2 ? code[1] : Text();
}

}  // namespace shell
