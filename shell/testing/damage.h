#pragma once

#include <functional>
#include <string>

#include "platform/base/files.h"
#include "platform/base/random.h"

namespace shell {

using namespace platform;

/// The number that an environment variable holds, for a longer run than the usual one.
int Setting(const char* variable, int usual);

/// The bytes, cut short or changed in a few places.
std::string Damaged(std::string bytes, Random& random);

/// Damages a shipped file again and again (TASSEIN_DAMAGE_CASES times), and hands a class folder
/// that holds it to `use`, which must either return or throw a FileError.
void ExpectSurvivesDamage(TextView file, const std::function<void(const Folder&)>& use);

}  // namespace shell
