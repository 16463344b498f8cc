// The application delegate: one launch of the game, and the calls by which a host runs it.
//
// A host calls RendererNativeInit when it has a surface, then feeds the director input and steps, and calls
// Draw whenever it wants a picture. Only Draw needs a GL context. One application exists at a time.
#pragma once

#include <filesystem>

#include "core/design_size.h"
#include "core/host.h"
#include "engine/backends/freetype_fonts.h"
#include "engine/backends/gl_renderer.h"
#include "engine/director.h"

namespace tavin {

struct Folders {
  std::filesystem::path assets;
  std::filesystem::path saves;
};

// Makes the save folder. Throws std::runtime_error when it can't, or when the assets aren't there.
void PrepareFolders(const Folders& folders);

class Application {
 public:
  Application(const Folders& folders, Host host, engine::AudioPort& audio);

  // The first call launches the game, laid out for this shape. A later one means that the GL context is a
  // new one: the graphics are restored under the running scene.
  void RendererNativeInit(int width, int height);
  // The picture keeps the shape it was launched with, between black bars.
  void ResizeSurface(engine::Size pixels);

  void EnterBackground() { m_director.StopAnimation(); }
  void EnterForeground() { m_director.StartAnimation(); }

  engine::Director& GetDirector() { return m_director; }
  // From pixels counted from the surface's top left corner to design units.
  engine::Vec2 FromSurface(engine::Vec2 pixel) const;

  void Draw() { m_renderer.Draw(m_director.Compose()); }
  engine::Bitmap ReadPixels() const { return m_renderer.ReadPixels(); }

 private:
  void Launch(engine::Size frame);

  engine::FreeTypeFonts m_fonts;
  engine::Director m_director;
  engine::GlRenderer m_renderer;
  engine::Size m_surface;
};

}  // namespace tavin
