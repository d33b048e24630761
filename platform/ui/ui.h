#pragma once

// All that a form needs.

#include <chrono>
#include <deque>

#include "platform/base/random.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"

namespace platform {

using namespace std::chrono_literals;

}  // namespace platform
