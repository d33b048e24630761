/*
 * Corrupts files in a repeatable way to see how their readers cope. Damaged applies one to three
 * random edits, and ExpectSurvivesDamage puts the result in place of a shipped file in a temporary
 * folder and runs the reader on it.
 */
#include "shell/testing/damage.h"

#include <array>
#include <cstdlib>
#include <fstream>

#include "shell/testing/eleve.h"

namespace shell {
namespace {

constexpr std::array kIntruders{"",  "0",  "-1", "1", "7",   "99", "32767", "99999999999",
                                ",", "\"", "/",  " ", "\r\n"};

void DamageOnce(std::string& bytes, Random& random) {
  const size_t place = random.below(static_cast<int>(bytes.size()));
  // On the first line rfind gives npos, and npos + 1 is 0.
  const size_t lineStart = bytes.rfind('\n', place) + 1;
  const size_t lineLength =
      std::min(bytes.find_first_of("\r\n", lineStart), bytes.size()) - lineStart;
  const size_t digit = bytes.find_first_of("0123456789", place);
  switch (random.below(8)) {
    case 0: bytes.resize(place); break;
    case 1: bytes[place] = static_cast<char>(random.below(256)); break;
    case 2: bytes.erase(place, random.between(1, 12)); break;
    case 3: bytes.insert(place, random.pick(kIntruders)); break;
    case 4: bytes.replace(lineStart, lineLength, random.pick(kIntruders)); break;
    // The two extra bytes take the "\r\n"; erase stops at the end of the string by itself.
    case 5: bytes.erase(lineStart, lineLength + 2); break;
    case 6: bytes.insert(place, random.between(1, 300), bytes[place]); break;
    default:
      if (digit != std::string::npos) bytes[digit] = static_cast<char>('0' + random.below(10));
  }
}

}  // namespace

int Setting(const char* variable, int usual) {
  const char* value = std::getenv(variable);
  return value ? std::atoi(value) : usual;
}

std::string Damaged(std::string bytes, Random& random) {
  // An edit can empty the bytes, and DamageOnce needs at least one to choose a place.
  for (int left = random.between(1, 3); left > 0 && !bytes.empty(); --left)
    DamageOnce(bytes, random);
  return bytes;
}

void ExpectSurvivesDamage(TextView file, const std::function<void(const Folder&)>& use) {
  const TemporaryFolder folder;
  folder.linkFilesOf(SHIPPED_DATA);
  const std::string sound = folder.readBytes(file);
  // The sound file must pass first, or a failure below would say nothing about the damage.
  ASSERT_NO_THROW(use(folder));

  Random random(1);
  for (int i = 0, cases = Setting("TASSEIN_DAMAGE_CASES", 100); i < cases; ++i) {
    // Removed first, so that the stream creates a new file and does not write into the one
    // linkFilesOf put there.
    folder.remove(file);
    std::ofstream(folder.pathOf(file), std::ios::binary) << Damaged(sound, random);
    try {
      use(folder);
    } catch (const FileError& error) {
      EXPECT_FALSE(error.file().empty());
    } catch (const std::exception& other) {
      FAIL() << toUtf8(file) << ", case " << i << ": " << other.what();
    }
  }
}

}  // namespace shell
