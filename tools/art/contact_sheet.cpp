/*
 * Draws frames with their names and sizes onto numbered PNG pages for viewing. LayOut first fixes
 * where each frame goes and on which page; the pages are then independent, so WritePage paints
 * them in parallel, calling Draw for each frame. Files left over from a longer earlier set are
 * removed last.
 */
#include "art/contact_sheet.h"

#include <algorithm>
#include <cmath>

#include "art/cairo_canvas.h"
#include "art/packer.h"
#include "support.h"

namespace tavin::bake {
namespace {

constexpr int kPageWidth = 1800;
constexpr int kPageHeight = 1400;
constexpr int kGap = 8;
constexpr int kLineHeight = 13;
constexpr int kLabelHeight = 2 * kLineHeight + 2;
constexpr double kFontSize = 11;
constexpr int kLetterWidth = 6;

// Points into the caller's frames, which must outlive the layout.
struct Exhibit {
  const Frame* frame;
  Box box;
};
using Page = std::vector<Exhibit>;

// Fills rows from the left and pages from the top.
std::vector<Page> LayOut(std::span<const Frame> frames, double zoom) {
  // Starting with one page keeps back() valid; without frames, that one empty page is still
  // written.
  std::vector<Page> pages(1);
  int x = kGap, y = kGap, nextRow = kGap;
  for (const Frame& frame : frames) {
    const Image& image = frame.image;
    // The zoom is an upper limit, lowered until the frame and its label fit an empty page. A frame
    // 3568 wide gets at most 1784 / 3568 = 0.5.
    const double scale = std::min({zoom, (kPageWidth - 2.0 * kGap) / image.width,
                                   (kPageHeight - 2.0 * kGap - kLabelHeight) / image.height});
    // At least one pixel, since Cairo cannot draw with a scale of zero.
    const int width = std::max(1, static_cast<int>(image.width * scale));
    const int height = std::max(1, static_cast<int>(image.height * scale));
    // Columns leave room for the labels, at an estimated 6 pixels a letter: a name of 20 letters
    // reserves 120 even under a tiny frame.
    const int column =
        std::max({width, kLetterWidth * static_cast<int>(frame.name.size()), 12 * kLetterWidth});
    if (x + column + kGap > kPageWidth) {
      x = kGap;
      y = nextRow;
    }
    // Checked after the row wrap, with the final y. A tall frame can also end a page in the middle
    // of a row.
    if (y + height + kLabelHeight + kGap > kPageHeight) {
      pages.emplace_back();
      x = y = nextRow = kGap;
    }
    pages.back().push_back({&frame, {x, y, width, height}});
    x += column + kGap;
    nextRow = std::max(nextRow, y + height + kLabelHeight + kGap);
  }
  return pages;
}

std::uint32_t Premultiply(Pixel pixel) {
  // Adding 127 rounds to the nearest value: 201 at alpha 128 gives 101, where plain division would
  // give 100.
  const auto channel = [&](std::uint32_t value) { return (value * pixel.a + 127) / 255; };
  return channel(255) << 24 | channel(pixel.r) << 16 | channel(pixel.g) << 8 | channel(pixel.b);
}

void Draw(cairo_t* context, const Exhibit& exhibit) {
  const auto& [frame, box] = exhibit;
  const Image& image = frame->image;
  // A lighter patch shows the frame's bounds.
  cairo_set_source_rgb(context, 0.33, 0.36, 0.42);
  cairo_rectangle(context, box.x, box.y, box.width, box.height);
  cairo_fill(context);

  const CairoCanvas picture(image.width, image.height);
  std::ranges::transform(image.pixels, picture.Pixels(), Premultiply);
  // Cairo must be told that its pixels were written directly, before it uses the surface as a
  // source.
  cairo_surface_mark_dirty(picture.Surface());
  cairo_save(context);
  // Moving before scaling keeps the box position in page pixels. The restore below undoes both, so
  // the labels are not scaled.
  cairo_translate(context, box.x, box.y);
  cairo_scale(context, 1.0 * box.width / image.width, 1.0 * box.height / image.height);
  cairo_set_source_surface(context, picture.Surface(), 0, 0);
  cairo_paint(context);
  cairo_restore(context);

  const FlatDrawing& drawing = frame->drawing;
  cairo_set_source_rgb(context, 1, 1, 1);
  // Text is placed by its baseline, so the two lines sit 13 and 26 pixels below the frame, within
  // the label's 28.
  cairo_move_to(context, box.x, box.Bottom() + kLineHeight);
  cairo_show_text(context, frame->name.c_str());
  cairo_set_source_rgb(context, 0.7, 0.75, 0.8);
  cairo_move_to(context, box.x, box.Bottom() + 2 * kLineHeight);
  cairo_show_text(context, fmt::format("{}x{} @{}", drawing.width, drawing.height, drawing.density).c_str());
}

void WritePage(const Page& page, const std::filesystem::path& file) {
  int bottom = 0;
  // The page is cut off below its lowest frame and label; its width stays fixed.
  for (const Exhibit& exhibit : page) bottom = std::max(bottom, exhibit.box.Bottom());
  const CairoCanvas canvas(kPageWidth, bottom + kLabelHeight + kGap);
  cairo_t* const context = canvas.Context();
  cairo_set_source_rgb(context, 0.25, 0.27, 0.33);
  cairo_paint(context);
  cairo_select_font_face(context, "NanumGothic", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(context, kFontSize);
  for (const Exhibit& exhibit : page) Draw(context, exhibit);
  if (cairo_surface_write_to_png(canvas.Surface(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    Fail("cannot write {}", file.string());
  }
}

}  // namespace

int WriteContactSheets(const std::filesystem::path& folder, const std::string& name,
                       std::span<const Frame> frames, double zoom) {
  const auto pageFile = [&](std::size_t index) { return folder / fmt::format("{}-{}.png", name, index + 1); };
  const auto pages = LayOut(frames, zoom);
  std::filesystem::create_directories(folder);
  ParallelFor(pages.size(), [&](std::size_t i) { WritePage(pages[i], pageFile(i)); });
  // File numbers start at 1, so with two pages this begins at "-3.png" and stops at the first
  // number that has no file.
  for (std::size_t surplus = pages.size(); std::filesystem::remove(pageFile(surplus));) ++surplus;
  return static_cast<int>(pages.size());
}

}  // namespace tavin::bake
