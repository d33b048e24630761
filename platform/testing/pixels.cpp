/*
 * Gets a picture's colours by saving it as a bitmap in a temporary folder and decoding those bytes
 * with Qt.
 */
#include "platform/testing/pixels.h"

#include <QImage>
#include <stdexcept>

#include "platform/testing/temporary_folder.h"

namespace platform {

Pixels::Pixels(const Picture& picture) {
  const TemporaryFolder folder;
  picture.save(folder, u"picture.bmp");
  const std::string bytes = folder.readBytes(u"picture.bmp");
  QImage image;
  if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                          static_cast<int>(bytes.size()), "BMP")) {
    throw std::runtime_error("a picture that Qt cannot read back");
  }
  width_ = image.width();
  height_ = image.height();
  for (int y = 0; y < height_; ++y) {
    // Row by row from the top, as at() indexes them; the mask drops the alpha byte.
    for (int x = 0; x < width_; ++x) colors_.push_back(rgb(image.pixel(x, y) & 0xFFFFFF));
  }
}

}  // namespace platform
