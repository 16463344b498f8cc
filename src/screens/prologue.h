// The story in two illustrated pages. A first run goes on to the terms, everybody else to the front side.
#pragma once

#include <string_view>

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
  void InitPrologue();
  // Replaces the page on show; the text rises from the bottom edge.
  void ShowPage(std::string_view picture, std::string_view text);
  void SkipTapped();

  Node* m_pPage = nullptr;
  bool m_bSecondPage = false;
};

}  // namespace tavin
