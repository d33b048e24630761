#pragma once

#include <gtest/gtest.h>

#include "platform/base/text.h"

// GoogleTest would show a text as hexadecimal escapes.
template <>
class testing::internal::UniversalPrinter<platform::Text> {
 public:
  static void Print(const platform::Text& text, std::ostream* out) {
    *out << '"' << platform::toUtf8(text) << '"';
  }
};
