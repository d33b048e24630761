#pragma once

#include <vector>

#include "platform/base/files.h"
#include "platform/ui/look.h"
#include "platform/ui/machine.h"

namespace platform {

struct Document {
  Text name;  ///< Of the print job, and the start of a PDF's file name.
  Font font;
  /// Single-spaced lines. A line that is too wide wraps, and a page that is too long goes on.
  std::vector<std::vector<Text>> pages;
};

struct Printout {
  enum class Outcome { Printed, SavedAsPdf, PrinterError };
  Outcome outcome;
  Text pdfPath{};
};

/// Prints on the default printer or, where none is installed, to a new PDF in the folder.
Printout printDocument(const Document& document, const Machine& machine, const Folder& folder);

}  // namespace platform
