// The story in two illustrated pages. A first run goes on to the terms, everybody else to the front side.
#pragma once

#include <array>

#include "core/engine.h"

namespace tavin {

class KPrologue : public Layer {
 public:
  KPrologue();

  // The atlas of both pages, which the tutorial pages share.
  static const Atlas& LoadAtlas();
  // That atlas and the pictures of the pages.
  static void LoadPictures();

 private:
  struct Page {
    Sprite* picture;
    Sprite* text;
  };

  void InitPrologue();
  // Its text rises from the bottom edge to the middle.
  void ShowPage(const Page& page);
  void SkipTapped();

  // The story and its second page.
  std::array<Page, 2> m_pages{};
  bool m_bSecondPage = false;
};

}  // namespace tavin
