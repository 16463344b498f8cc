/*
 * Writes an image's rows to disk through libpng or gdk-pixbuf, chosen by the file's extension.
 * Both savers read the pixel vector directly, which relies on Pixel being four bytes in the order
 * r, g, b, a with no gaps between rows. A failed write ends in Fail with the library's own
 * message.
 */
#include "art/image.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <png.h>

#include "support.h"

namespace tavin::bake {
namespace {

void SavePng(const Image& image, const std::filesystem::path& file) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = image.width;
  png.height = image.height;
  png.format = PNG_FORMAT_RGBA;
  // No row filters: the files grow a little, and the game has less to undo at launch.
  png.flags = PNG_IMAGE_FLAG_FAST;
  if (!png_image_write_to_file(&png, file.c_str(), 0, image.pixels.data(), 0, nullptr)) {
    Fail("cannot write {}: {}", file.string(), png.message);
  }
}

void SaveJpeg(const Image& image, const std::filesystem::path& file) {
  // The pixbuf borrows the pixels and has no function to free them, so the image must outlive it.
  g_autoptr(GdkPixbuf) pixbuf =
      gdk_pixbuf_new_from_data(reinterpret_cast<const guchar*>(image.pixels.data()), GDK_COLORSPACE_RGB, TRUE,
                               8, image.width, image.height, image.width * sizeof(Pixel), nullptr, nullptr);
  g_autoptr(GError) error = nullptr;
  if (!gdk_pixbuf_save(pixbuf, file.c_str(), "jpeg", &error, "quality", "94", nullptr)) {
    Fail("cannot write {}: {}", file.string(), error->message);
  }
}

}  // namespace

void SaveImage(const Image& image, const std::filesystem::path& file) {
  // The match is exact: a name ending in ".JPG" gets a PNG.
  if (file.extension() == ".jpg") {
    SaveJpeg(image, file);
  } else {
    SavePng(image, file);
  }
}

}  // namespace tavin::bake
