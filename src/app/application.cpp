/*
 * Starts the game on a host's surface and keeps picture and input in step with that surface's
 * size. Constructing it only wires fonts, audio, folders and the scene table into the director;
 * the launch waits for the first surface, whose shape sets the layout. Each surface size passes
 * through ResizeSurface, which stores what FromSurface needs to map touches, so touches mean
 * nothing before it has run.
 */
#include "app/application.h"

#include <array>
#include <stdexcept>

#include "app/scene_table.h"
#include "core/engine.h"
#include "core/flow.h"
#include "core/saves.h"

namespace tavin {
namespace {

// `name` is what the fonts are registered under; `file` is relative to the assets folder.
struct FontFile {
  std::string_view name;
  std::string_view file;
};
// The first is the default.
constexpr std::array kFontFiles{
    FontFile{kMainFont, "NanumSquareRoundB.ttf"},
    FontFile{kPlainFont, "NanumGothic.ttf"},
};

// One file stands for the whole folder: if it is there, other missing assets go unnoticed here.
constexpr std::string_view kFirstAsset = "PLANET_ICON.plist";

}  // namespace

void PrepareFolders(const Folders& folders) {
  std::error_code error;
  // With an error code, exists() doesn't throw, and a path that can't be examined counts as
  // absent.
  if (!std::filesystem::exists(folders.assets / kFirstAsset, error)) {
    throw std::runtime_error(Format("no assets in %s (scripts/build bakes them)", folders.assets.string()));
  }
  // A folder that already exists is no error, so this can run at every start.
  std::filesystem::create_directories(folders.saves, error);
  if (error) {
    throw std::runtime_error(Format("can't keep saves in %s: %s", folders.saves.string(), error.message()));
  }
}

// m_fonts is declared before m_director in the class, so it is ready when the director receives it
// and outlives it.
Application::Application(const Folders& folders, Host host, AudioPort& audio)
    : m_director({m_fonts, audio, folders.assets, folders.saves}) {
  BeginLaunch(std::move(host));
  SetSceneFactory(BuildScene, LoadScenePictures);
  for (const auto& [name, file] : kFontFiles) {
    m_director.GetFonts().Register(std::string(name), folders.assets / file);
  }
}

void Application::RendererNativeInit(int width, int height) {
  // A running scene is the sign that the launch has happened. Until there is one, a new surface
  // launches again.
  if (m_director.RunningScene()) {
    m_renderer.Reload();
    m_director.GetNotifications().Post(kComeToForeground);
  } else {
    Launch({width, height});
  }
  // Launch leaves m_surface and the renderer's size alone, so both branches need this.
  ResizeSurface({width, height});
}

void Application::ResizeSurface(Size pixels) {
  m_surface = pixels;
  m_renderer.SetSurfaceSize(pixels);
  m_director.SetFrameSize(Letterbox(pixels, m_director.WinSize()).size);
}

// Flips y, takes off the black bars, then scales. One factor serves both axes because the viewport
// keeps the layout's shape. With a surface of 2000 by 1500, a layout of 1000 by 600 and a viewport
// of 2000 by 1200 at (0, 150), pixel (500, 150) gives (500, 1200), then (250, 600), the picture's
// top edge. A point on a bar falls outside the layout and isn't clamped.
Vec2 Application::FromSurface(Vec2 pixel) const {
  const Rect viewport = Letterbox(m_surface, m_director.WinSize());
  return (Vec2{pixel.x, m_surface.height - pixel.y} - viewport.origin) *
         (m_director.WinSize().width / viewport.size.width);
}

// The layout and the globals are in place before the first scene is requested.
void Application::Launch(Size frame) {
  g_bFirstMainStageLoad = true;
  m_director.SetFrameSize(frame);
  m_director.SetDesignWidth(kDesignSize.width);
  // With a fixed width nothing is cropped: all of the design width is visible.
  g_fVisibleWidth = kDesignSize.width;
  g_fWidthRate = g_fVisibleWidth / m_director.WinSize().width;
  // A save file that can't be read stops the game before anything has run on it.
  if (CheckSaveFiles()) ReplaceScene(SceneId::kLoading);
}

}  // namespace tavin
