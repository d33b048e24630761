#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/base/text.h"

namespace platform {

class FileError : public std::exception {
 public:
  enum class Kind { DriveNotReady, Missing, Unreadable, Damaged, NotWritten, UnsafeName };

  /// `detail` is a French sentence that says more, or is empty.
  FileError(Kind kind, Text file, TextView detail = {});

  Kind kind() const { return kind_; }
  const Text& file() const { return file_; }
  /// In French, naming the file.
  Text explanation() const { return fromUtf8(what_); }
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  Kind kind_;
  Text file_;
  std::string what_;
};

/// Whether a name stays inside its folder and could also be that of a file on a USB stick.
bool isSafeFileName(TextView name);

/// A flat folder whose names match without regard to case. Every failure is a FileError.
class Folder {
 public:
  explicit Folder(std::string path) : path_(std::move(path)) {}

  /// "a:" is the entry of that name, not ready when it is absent. Any other drive is this folder.
  Folder drive(TextView name) const;

  /// Sorted.
  std::vector<Text> names() const;
  bool exists(TextView name) const;
  /// The path of the file, or the one it would be created at.
  std::string pathOf(TextView name) const;
  /// The name as a message shows it, with its drive.
  Text label(TextView name) const { return drive_ + Text(name); }

  std::string readBytes(TextView name) const;
  Text read(TextView name) const { return fromWindows1252(readBytes(name)); }

  /// Creates or replaces the file, whole or not at all.
  void writeBytes(TextView name, std::string_view bytes) const;
  void write(TextView name, TextView text) const;

 private:
  void requireReady(TextView name) const;

  std::string path_;
  Text drive_;
};

/// A scratch file, written in place and locked whole for as long as this object lives.
class LockedFile {
 public:
  LockedFile(const Folder& folder, TextView name);
  LockedFile(const LockedFile&) = delete;
  LockedFile& operator=(const LockedFile&) = delete;
  ~LockedFile();

  void write(TextView text);

 private:
  Text label_;
  int descriptor_;
};

}  // namespace platform
