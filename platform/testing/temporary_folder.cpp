/*
 * Makes a uniquely named folder under the system's temporary path and deletes it with its contents
 * on destruction.
 */
#include "platform/testing/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string newFolder() {
  std::string pattern = fs::temp_directory_path() / "tassein-XXXXXX";
  // mkdtemp writes the name it chose over the X's, in place.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
  return pattern;
}

}  // namespace

TemporaryFolder::TemporaryFolder() : TemporaryFolder(newFolder()) {}

TemporaryFolder::~TemporaryFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void TemporaryFolder::linkFilesOf(const std::string& other) const {
  for (const auto& entry : fs::directory_iterator(other)) {
    fs::create_symlink(entry.path(), path_ / entry.path().filename());
  }
}

void TemporaryFolder::remove(TextView name) const {
  fs::remove(pathOf(name));
}

void TemporaryFolder::insertDiskette() const {
  fs::create_directory(path_ + "/.diskette");
  fs::create_directory_symlink(".diskette", path_ + "/a:");
}

void TemporaryFolder::ejectDiskette() const {
  // Only the link goes: the files stay in .diskette, and the next insertion shows them again.
  fs::remove(path_ + "/a:");
}

}  // namespace platform
