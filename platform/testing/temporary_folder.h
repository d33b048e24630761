#pragma once

#include <string>
#include <vector>

#include "platform/base/files.h"

namespace platform {

/// An empty folder that is removed with this object.
class TemporaryFolder : public Folder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& path() const { return path_; }
  /// Makes every file of another folder appear here. Writing one leaves the original alone.
  void linkFilesOf(const std::string& other) const;
  void remove(TextView name) const;
  void insertDiskette() const;
  void ejectDiskette() const;

 private:
  explicit TemporaryFolder(const std::string& path) : Folder(path), path_(path) {}

  std::string path_;
};

}  // namespace platform
