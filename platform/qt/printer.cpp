/*
 * Lays a document's pages out as wrapped lines and sends them to the system's printer, or into a
 * PDF in the given folder when the machine may not use a printer or none is installed. Both ways
 * share one layout routine, which works in twips and reads the page size from the device, so the
 * page layout has to be set before it runs. A printer that fails is reported, not replaced by a
 * PDF.
 */
#include "platform/ui/printer.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/qt/convert.h"
#include "platform/qt/typeset.h"

namespace platform {
namespace {

constexpr double kTwipsPerInch = 1440;
const QPageLayout kPage(QPageSize(QPageSize::A4), QPageLayout::Portrait, {12, 12, 12, 12},
                        QPageLayout::Millimeter);

bool render(const Document& document, QPagedPaintDevice& device) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // Device pixels per twip: at 600 dots per inch, 600 / 1440 is about 0.417, so a page 4800 pixels
  // wide holds 11520 twips.
  const double zoom = device.logicalDpiX() / kTwipsPerInch;
  const int width = static_cast<int>(device.width() / zoom);
  const int height = static_cast<int>(device.height() / zoom);
  const int pitch = lineHeight(document.font);
  painter.scale(zoom, zoom);

  for (const auto& page : document.pages) {
    // The device starts with a page open, so the first entry of `pages` asks for none.
    if (&page != &document.pages.front() && !device.newPage()) return false;
    int y = 0;
    for (const Text& line : wrapped(join(page, u"\n"), document.font, width)) {
      if (y + pitch > height) {
        if (!device.newPage()) return false;
        y = 0;
      }
      drawTextLine(painter, QPointF(0, y), line, document.font);
      y += pitch;
    }
  }
  return painter.end();
}

Text unusedPdfName(const Folder& folder, const Text& stem) {
  for (int number = 1;; ++number) {
    Text name = stem + u"-" + fromUtf8(std::to_string(number)) + u".pdf";
    if (!folder.exists(name)) return name;
  }
}

}  // namespace

Printout printDocument(const Document& document, const Machine& machine, const Folder& folder) {
  using enum Printout::Outcome;
  if (machine.mayUsePrinter() && !QPrinterInfo::availablePrinterNames().isEmpty()) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(toQt(document.name));
    printer.setPageLayout(kPage);
    const bool sent = render(document, printer) && printer.printerState() != QPrinter::Error;
    return {sent ? Printed : PrinterError};
  }

  const Text name = unusedPdfName(folder, document.name);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setTitle(toQt(document.name));
  writer.setPageLayout(kPage);
  // The PDF is built in memory, so a failed rendering leaves no file behind.
  if (!render(document, writer)) throw FileError(FileError::Kind::NotWritten, name);
  folder.writeBytes(name, buffer.data().toStdString());
  return {SavedAsPdf, fromUtf8(folder.pathOf(name))};
}

}  // namespace platform
