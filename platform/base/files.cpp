/*
 * Gives access to the files of one flat folder, with failures raised as a FileError that carries a
 * French sentence. Names pass through pathOf, which checks them, makes sure the drive is there and
 * finds the file whatever its case. Reads then go straight to the file, while writes go through
 * replace, which builds a new file beside the old one and renames it over. LockedFile is the
 * exception: it writes in place under a lock held until it is destroyed.
 */
#include "platform/base/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;
using Kind = FileError::Kind;

constexpr size_t kLargestFile = 32 << 20;
// Counted in UTF-8 bytes, where "é" takes two; common file systems limit names to 255 bytes.
constexpr size_t kLongestNameInBytes = 200;

TextView complaint(Kind kind) {
  switch (kind) {
    case Kind::DriveNotReady: return u"est sur un lecteur qui n'est pas prêt.";
    case Kind::Missing: return u"est introuvable.";
    case Kind::Unreadable: return u"n'a pas pu être lu.";
    case Kind::Damaged: return u"est incomplet ou abîmé.";
    case Kind::NotWritten: return u"n'a pas pu être enregistré.";
    case Kind::UnsafeName: return u"porte un nom qui n'est pas permis.";
  }
  return {};
}

struct Descriptor {
  explicit Descriptor(int opened) : value(opened) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (value >= 0) ::close(value);
  }
  // Gives up the descriptor before closing, so the destructor cannot close it twice. The result
  // matters after a write: some file systems report a failed write only here.
  bool close() { return ::close(std::exchange(value, -1)) == 0; }

  int value;
};

// Another process holds a lock for the length of one save; one that is stuck must not freeze us.
bool lock(int descriptor) {
  // 200 tries with 10 ms between them: about two seconds in all.
  for (int attempt = 0; attempt < 200; ++attempt) {
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK && errno != EINTR) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

bool writeAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

bool syncFolder(const fs::path& path) {
  const Descriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // Some network and FAT drives cannot sync a folder at all.
  return folder.value >= 0 && (::fsync(folder.value) == 0 || errno == EINVAL);
}

bool replace(const fs::path& path, std::string_view bytes) {
  struct stat old {};
  const bool existed = ::stat(path.c_str(), &old) == 0;
  // A rename needs rights on the folder only, so without this test a write-protected file would be
  // replaced.
  if (existed && ::access(path.c_str(), W_OK) != 0) return false;

  // The time keeps apart two machines that share a folder and a process number.
  const auto time = std::chrono::system_clock::now().time_since_epoch().count();
  // In the same folder, because a rename cannot cross file systems. The leading dot makes this a
  // name that isSafeFileName refuses.
  const fs::path beside =
      path.parent_path() / (".new-" + std::to_string(::getpid()) + "-" + std::to_string(time));
  Descriptor file(::open(beside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (file.value < 0) return false;
  if (existed) ::fchmod(file.value, old.st_mode & 0777);  // FAT has no modes: not an error.

  // The order matters: the bytes must be on the disk before the rename, or a power cut could leave
  // the real name on an incomplete file.
  if (lock(file.value) && writeAll(file.value, bytes) && ::fsync(file.value) == 0 && file.close() &&
      ::rename(beside.c_str(), path.c_str()) == 0) {
    return syncFolder(path.parent_path());
  }
  ::unlink(beside.c_str());
  return false;
}

std::string encoded(TextView text, const Text& label) {
  if (auto bytes = toWindows1252(text)) return *bytes;
  throw FileError(Kind::NotWritten, label, u"Il contient un caractère qui n'est pas permis.");
}

}  // namespace

// what_ is built from file_, not from the moved parameter; this relies on file_ being declared
// first in the class.
FileError::FileError(Kind kind, Text file, TextView detail)
    : kind_(kind),
      file_(std::move(file)),
      what_(toUtf8(u"Le fichier « " + file_ + u" » " + Text(complaint(kind)) +
                   (detail.empty() ? u"" : u"\n") + Text(detail))) {}

bool isSafeFileName(TextView name) {
  return !name.empty() && name.front() != u'.' && toUtf8(name).size() <= kLongestNameInBytes &&
         name.find_first_of(u"/\\:*?\"<>|") == TextView::npos &&
         std::ranges::none_of(name, [](char16_t character) { return character < u' '; });
}

Folder Folder::drive(TextView name) const {
  if (name != u"a:") return *this;
  Folder folder(path_ + "/a:");
  folder.drive_ = name;
  return folder;
}

void Folder::requireReady(TextView name) const {
  std::error_code error;
  if (!drive_.empty() && !fs::is_directory(path_, error)) {
    throw FileError(Kind::DriveNotReady, label(name));
  }
}

std::vector<Text> Folder::names() const {
  requireReady({});
  std::vector<Text> names;
  std::error_code error;
  for (fs::directory_iterator entry(path_, error), end; entry != end; entry.increment(error)) {
    names.push_back(fromUtf8(entry->path().filename().native()));
  }
  if (error) throw FileError(Kind::Unreadable, fromUtf8(path_));
  std::ranges::sort(names);
  return names;
}

std::string Folder::pathOf(TextView name) const {
  if (!isSafeFileName(name)) throw FileError(Kind::UnsafeName, label(name));
  requireReady(name);
  std::error_code error;
  const fs::path exact = fs::path(path_) / toUtf8(name);
  // The exact name wins, as a case-sensitive disk may hold "Léa.res" and "LÉA.res" side by side.
  if (fs::exists(exact, error)) return exact;

  const Text wanted = lower(name);
  for (fs::directory_iterator entry(path_, error), end; entry != end; entry.increment(error)) {
    if (lower(fromUtf8(entry->path().filename().native())) == wanted) return entry->path();
  }
  return exact;
}

bool Folder::exists(TextView name) const {
  return ::access(pathOf(name).c_str(), F_OK) == 0;
}

std::string Folder::readBytes(TextView name) const {
  // O_NONBLOCK keeps the open from waiting for a writer if the name is that of a pipe.
  const Descriptor file(::open(pathOf(name).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.value < 0) {
    const Kind kind = errno == ENOENT ? Kind::Missing : Kind::Unreadable;
    throw FileError(kind, label(name));
  }
  std::string bytes;
  std::array<char, 16384> block{};
  while (const ssize_t count = ::read(file.value, block.data(), block.size())) {
    if (count < 0 && errno == EINTR) continue;
    if (count < 0 || bytes.size() > kLargestFile) throw FileError(Kind::Unreadable, label(name));
    bytes.append(block.data(), count);
  }
  return bytes;
}

void Folder::writeBytes(TextView name, std::string_view bytes) const {
  if (!replace(pathOf(name), bytes)) throw FileError(Kind::NotWritten, label(name));
}

void Folder::write(TextView name, TextView text) const {
  writeBytes(name, encoded(text, label(name)));
}

LockedFile::LockedFile(const Folder& folder, TextView name) : label_(folder.label(name)) {
  // No O_TRUNC: until the lock is held, another process may still be using the content.
  Descriptor file(
      ::open(folder.pathOf(name).c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (file.value < 0 || !lock(file.value)) throw FileError(Kind::NotWritten, label_);
  // From here the destructor of LockedFile closes it; on a throw above, Descriptor does.
  descriptor_ = std::exchange(file.value, -1);
}

LockedFile::~LockedFile() {
  ::close(descriptor_);
}

void LockedFile::write(TextView text) {
  // Encoding may throw, so it comes before the file is emptied.
  const std::string bytes = encoded(text, label_);
  // ftruncate leaves the position where it was: without lseek, writing 3 bytes after 5 would give
  // five zero bytes and then the 3.
  if (::ftruncate(descriptor_, 0) != 0 || ::lseek(descriptor_, 0, SEEK_SET) != 0 ||
      !writeAll(descriptor_, bytes)) {
    throw FileError(Kind::NotWritten, label_);
  }
}

}  // namespace platform
