// The real renderer, fonts and mixer.
#include <GLES2/gl2.h>
#include <SDL.h>
#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

#include "support/player.h"

namespace tavin {
namespace {

using Pixel = std::array<int, 3>;

Pixel PixelAt(const Bitmap& bitmap, int x, int y) {
  const std::span pixel = bitmap.Bytes().subspan((y * bitmap.Width() + x) * Bitmap::kBytesPerPixel);
  return {pixel[0], pixel[1], pixel[2]};
}

void ExpectColor(const Pixel& actual, const Pixel& expected) {
  for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(actual[channel], expected[channel], 2);
}

// A 100 x 100 picture on a 200 x 100 surface: picture x is surface x - 50.
class RendererTest : public testing::Test {
 protected:
  RendererTest() { m_renderer.SetSurfaceSize({200, 100}); }

  // Two pixels, side by side.
  const Texture& MakeTexture(const std::array<std::uint8_t, 8>& bytes) {
    Texture& texture = m_textures.emplace_back();
    texture.file = m_folder.Path() / Format("%d.png", m_textures.size());
    const Bitmap bitmap(2, 1);
    std::ranges::copy(bytes, bitmap.Bytes().begin());
    bitmap.SavePng(texture.file);
    m_picture.textures.push_back(&texture);
    return texture;
  }
  const Texture& White() { return MakeTexture({255, 255, 255, 255, 255, 255, 255, 255}); }

  static void Fill(DrawList& list, const Texture& texture, Color tint = {}) {
    list.Add(texture, {0, 0, 2, 1}, {{}, {100, 100}}, {}, tint);
  }

  Bitmap Draw() {
    m_picture.winSize = {100, 100};
    m_renderer.Draw(m_picture);
    return m_renderer.ReadPixels();
  }

  TempFolder m_folder;
  GlWindow m_window{GlWindow::Kind::kOffscreen, "", {200, 100}};
  GlRenderer m_renderer;
  std::deque<Texture> m_textures;
  Picture m_picture;
};

TEST_F(RendererTest, LetterboxesAndClips) {
  const Texture& white = White();
  Fill(m_picture.scene, white, {255, 0, 0});
  m_picture.scene.SetClip(Rect{{10, 60}, {20, 30}});
  Fill(m_picture.scene, white, {0, 255, 0});

  const Bitmap shot = Draw();
  for (const int x : {49, 150}) EXPECT_EQ(PixelAt(shot, x, 50), (Pixel{0, 0, 0}));
  for (const int x : {50, 59, 80, 149}) EXPECT_EQ(PixelAt(shot, x, 20), (Pixel{255, 0, 0}));
  for (const int y : {9, 40}) EXPECT_EQ(PixelAt(shot, 70, y), (Pixel{255, 0, 0}));
  EXPECT_EQ(PixelAt(shot, 60, 10), (Pixel{0, 255, 0}));
  EXPECT_EQ(PixelAt(shot, 79, 39), (Pixel{0, 255, 0}));
}

TEST_F(RendererTest, TheColourOfClearPixelsDoesNotBleed) {
  Fill(m_picture.scene, White(), {0, 0, 255});
  Fill(m_picture.scene, MakeTexture({255, 0, 0, 255, 0, 255, 0, 0}));
  ExpectColor(PixelAt(Draw(), 100, 50), {125, 0, 130});
}

TEST_F(RendererTest, TheVeilFadesAsAWhole) {
  const Texture& white = White();
  Fill(m_picture.scene, white, {0, 0, 200});
  Fill(m_picture.veil, white, {200, 0, 0});
  m_picture.veil.SetClip(Rect{{0, 50}, {100, 50}});
  Fill(m_picture.veil, white, {0, 200, 0});
  m_picture.veilOpacity = 0.25f;

  const Bitmap shot = Draw();
  ExpectColor(PixelAt(shot, 100, 25), {0, 50, 150});
  ExpectColor(PixelAt(shot, 100, 75), {50, 0, 150});
}

// Pictures are decoded and uploaded over the frames after they are loaded, yet one that is drawn, in the
// scene or in the veil, is always there.
TEST_F(RendererTest, APictureLoadedForLaterIsThereWhenItIsFirstDrawn) {
  Fill(m_picture.scene, White(), {0, 0, 255});
  std::vector<const Texture*> later;
  for (std::uint8_t red = 10; red <= 80; red += 10) {
    later.push_back(&MakeTexture({red, 0, 0, 255, red, 0, 0, 255}));
  }
  ExpectColor(PixelAt(Draw(), 100, 50), {0, 0, 255});

  m_picture.scene.Clear();
  Fill(m_picture.scene, *later.back());
  Fill(m_picture.veil, *later[later.size() - 2]);
  m_picture.veilOpacity = 0.5f;
  ExpectColor(PixelAt(Draw(), 100, 50), {75, 0, 0});
}

// A picture too large for one frame's share of uploading goes up over several: its texture first, then strips
// of rows, level by level. However far it has gone when it is first drawn, it is whole, at full size and at
// the sizes of its mipmaps. Red runs across it and green down it, so a missing level shows black and a
// strip in the wrong place shows the wrong green.
TEST_F(RendererTest, APictureSentInPiecesIsWholeWhenItIsFirstDrawn) {
  constexpr int kWidth = 2000, kHeight = 1500;
  const std::filesystem::path file = m_folder.Path() / "large.png";
  {
    const Bitmap large(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const std::span pixel = large.Bytes().subspan((y * kWidth + x) * Bitmap::kBytesPerPixel, 4);
        std::ranges::copy(
            std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(x * 255 / (kWidth - 1)),
                                        static_cast<std::uint8_t>(y * 255 / (kHeight - 1)), 128, 255},
            pixel.begin());
      }
    }
    large.SavePng(file);
  }
  const Texture& white = White();
  for (const int framesAhead : {0, 1, 2, 3, 8}) {
    SCOPED_TRACE(framesAhead);
    Texture& large = m_textures.emplace_back();
    large.file = file;
    large.mipmaps = true;
    m_picture.textures = {&white, &large};
    m_picture.scene.Clear();
    Fill(m_picture.scene, white, {0, 0, 255});
    Draw();
    std::this_thread::sleep_for(std::chrono::seconds(1));  // For its decode.
    for (int frame = 0; frame < framesAhead; ++frame) Draw();

    // The whole picture shrunk twentyfold, then its last rows at full size.
    m_picture.scene.Clear();
    m_picture.scene.Add(large, {0, 0, kWidth, kHeight}, {{}, {100, 100}}, {});
    const Bitmap shrunk = Draw();
    m_picture.scene.Clear();
    m_picture.scene.Add(large, {1000, kHeight - 100, 100, 100}, {{}, {100, 100}}, {});
    const Bitmap full = Draw();
    for (const int at : {5, 30, 50, 70, 94}) {
      const int across = std::lround((at + 0.5) / 100 * 255);
      ExpectColor(PixelAt(shrunk, 50 + at, at), {across, across, 128});
      ExpectColor(PixelAt(shrunk, 50 + at, 99 - at), {across, 255 - across, 128});
      ExpectColor(PixelAt(full, 50 + at, at),
                  {(1000 + at) * 255 / (kWidth - 1), (kHeight - 100 + at) * 255 / (kHeight - 1), 128});
    }
  }
}

TEST_F(RendererTest, FollowsAGlyphPageAsItGrowsAndSkipsABrokenPicture) {
  Texture broken;
  broken.file = m_folder.Path() / "absent.png";
  m_picture.textures.push_back(&broken);
  Texture page{
      .file = {}, .pageSize = 2, .coverage = std::vector<std::uint8_t>(8), .usedRows = 1, .revision = 1};
  Fill(m_picture.scene, page, {255, 255, 0});
  Fill(m_picture.scene, broken);
  EXPECT_EQ(PixelAt(Draw(), 100, 10), (Pixel{0, 0, 0}));

  page.coverage = {255, 0, 255, 0, 0, 0, 0, 0};
  ++page.revision;
  EXPECT_EQ(PixelAt(Draw(), 100, 10), (Pixel{255, 255, 0}));
}

// Each quarter of the picture shows one pixel of a page: a letter's coverage, then its outline's.
TEST_F(RendererTest, AGlyphPageDrawsTheLetterInTheTintOverItsOutline) {
  const Texture page{.file = {},
                     .pageSize = 2,
                     .coverage = {0, 255, 255, 255, 128, 255, 0, 128},
                     .usedRows = 2,
                     .revision = 1};
  for (int pixel = 0; pixel < 4; ++pixel) {
    const float x = pixel % 2, y = pixel / 2;
    m_picture.scene.Add(page, {x + 0.5f, y + 0.5f, 0, 0}, {{50 * x, 50 - 50 * y}, {50, 50}}, {}, {255, 0, 0},
                        {0, 0, 255});
  }
  const Bitmap shot = Draw();
  ExpectColor(PixelAt(shot, 75, 25), {0, 0, 255});    // Outline alone.
  ExpectColor(PixelAt(shot, 125, 25), {255, 0, 0});   // The letter hides its outline.
  ExpectColor(PixelAt(shot, 75, 75), {128, 0, 127});  // The letter's edge, over the outline.
  ExpectColor(PixelAt(shot, 125, 75), {0, 0, 128});   // The outline's edge, over black.
}

// The thread that draws keeps to its core while its window is open, however many keepers it has; it may run
// anywhere while it opens what starts threads, and a thread that it starts runs where it could before but for
// its core, as the decoders of pictures and sounds do.
TEST(WindowTest, KeepsItsThreadToOneCoreWhileOpen) {
  const auto cores = [] {
    cpu_set_t set;
    return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 0;
  };
  const int before = cores();
  if (before < 2) GTEST_SKIP() << "this process may run on one core only";
  {
    const GlWindow window(GlWindow::Kind::kOffscreen, "", {20, 10});
    EXPECT_EQ(cores(), 1);
    { const KeptToItsCore again; }
    EXPECT_EQ(cores(), 1);
    {
      const LooseWhile opening;
      EXPECT_EQ(cores(), before);
    }
    EXPECT_EQ(cores(), 1);
    int started = 0;
    std::thread([&] {
      const int inherited = cores();
      RunOffTheGamesCore();
      started = inherited == 1 ? cores() : -inherited;
    }).join();
    EXPECT_EQ(started, before - 1);  // All but the kept one.
  }
  EXPECT_EQ(cores(), before);
}

// The mipmaps that the decode makes against those that GL makes from the same picture, level by level, each
// drawn at its own size so that every pixel is one of its texels. The sizes halve unevenly further down, as
// an atlas's do. GL leaves the last bit of rounding to the driver.
TEST(MipmapTest, TheDecodeMakesTheLevelsThatGlWould) {
  constexpr int kWidth = 100, kHeight = 70;
  const GlWindow window(GlWindow::Kind::kOffscreen, "", {kWidth, kHeight});
  Bitmap picture(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const std::span pixel = picture.Bytes().subspan((y * kWidth + x) * Bitmap::kBytesPerPixel, 4);
      const double wave = 127.5 + 127.5 * std::sin(x / 6.0) * std::cos(y / 9.0);
      pixel[0] = static_cast<std::uint8_t>(wave);
      pixel[1] = static_cast<std::uint8_t>(x * 255 / kWidth);
      pixel[2] = (x / 20 + y / 20) % 2 == 0 ? 255 : 0;  // Hard edges.
      pixel[3] = static_cast<std::uint8_t>(std::max(pixel[0], pixel[2]));
    }
  }
  picture.Premultiply();
  std::vector<Bitmap> ours;
  ours.push_back(std::move(picture));
  while (ours.back().Width() > 1 || ours.back().Height() > 1) ours.push_back(ours.back().Halved());
  ASSERT_EQ(ours.size(), 7);  // 100 x 70 down to 1 x 1.

  const auto texture = [&](bool byGl) {
    const unsigned name = CreateGlTexture();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    for (std::size_t level = 0; level < (byGl ? 1 : ours.size()); ++level) {
      glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA, ours[level].Width(),
                   ours[level].Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, ours[level].Bytes().data());
    }
    if (byGl) glGenerateMipmap(GL_TEXTURE_2D);
    return name;
  };
  const unsigned byGl = texture(true), byDecode = texture(false);

  const auto compile = [](GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
  };
  const GLuint program = glCreateProgram();
  glAttachShader(
      program,
      compile(GL_VERTEX_SHADER,
              "attribute vec2 a_corner; varying vec2 v_texel;"
              "void main() { v_texel = a_corner; gl_Position = vec4(2.0 * a_corner - 1.0, 0, 1); }"));
  glAttachShader(program,
                 compile(GL_FRAGMENT_SHADER,
                         "precision mediump float; uniform sampler2D u_picture; varying vec2 v_texel;"
                         "void main() { gl_FragColor = texture2D(u_picture, v_texel); }"));
  glBindAttribLocation(program, 0, "a_corner");
  glLinkProgram(program);
  glUseProgram(program);
  constexpr std::array<float, 8> kCorners{0, 0, 1, 0, 0, 1, 1, 1};
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners.data());
  glEnableVertexAttribArray(0);
  glDisable(GL_BLEND);

  const auto drawn = [&](unsigned name, const Bitmap& level) {
    glBindTexture(GL_TEXTURE_2D, name);
    glViewport(0, 0, level.Width(), level.Height());
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    Bitmap shot(level.Width(), level.Height());
    glReadPixels(0, 0, shot.Width(), shot.Height(), GL_RGBA, GL_UNSIGNED_BYTE, shot.Bytes().data());
    return shot;
  };
  for (std::size_t level = 1; level < ours.size(); ++level) {
    const Bitmap gl = drawn(byGl, ours[level]), decoded = drawn(byDecode, ours[level]);
    int largest = 0;
    for (std::size_t byte = 0; byte < gl.Bytes().size(); ++byte) {
      largest = std::max(largest, std::abs(gl.Bytes()[byte] - decoded.Bytes()[byte]));
    }
    EXPECT_LE(largest, 1) << "level " << level << ", " << ours[level].Width() << " x "
                          << ours[level].Height();
  }
}

// An atlas baked in pages: a frame's tiles lie on several pictures, and each page's tiles are one run.
TEST_F(RendererTest, AFrameWhosePiecesLieOnSeveralPagesDrawsWhole) {
  const auto savePage = [&](const char* file, const std::array<std::uint8_t, 8>& bytes) {
    const Bitmap bitmap(2, 1);
    std::ranges::copy(bytes, bitmap.Bytes().begin());
    bitmap.SavePng(m_folder.Path() / file);
  };
  savePage("pages-1.png", {255, 0, 0, 255, 0, 255, 0, 255});
  savePage("pages-2.png", {0, 0, 255, 255, 255, 255, 255, 255});
  // Four tiles of one pixel, taken from the pages by turns; a button whole on the second page.
  std::ofstream(m_folder.Path() / "pages.plist") << R"(<plist><dict>
    <key>textures</key><array><string>pages-1.png</string><string>pages-2.png</string></array>
    <key>mipmaps</key><false/>
    <key>frames</key><dict>
      <key>mosaic.png</key><dict>
        <key>tiles</key><string>
          0 0 1 1 0 0 1 0
          0 0 1 1 1 0 1 1
          1 0 1 1 0 1 1 0
          1 0 1 1 1 1 1 1</string>
        <key>width</key><integer>2</integer><key>height</key><integer>2</integer>
        <key>designWidth</key><real>100</real><key>designHeight</key><real>100</real>
      </dict>
      <key>button.png</key><dict>
        <key>x</key><integer>1</integer><key>y</key><integer>0</integer><key>page</key><integer>1</integer>
        <key>width</key><integer>1</integer><key>height</key><integer>1</integer>
        <key>designWidth</key><real>100</real><key>designHeight</key><real>100</real>
      </dict>
    </dict>
  </dict></plist>)";
  const Files files(m_folder.Path(), m_folder.Path());
  Assets assets(files);
  const Atlas& atlas = assets.LoadAtlas("pages.plist");
  m_picture.textures = assets.Textures();
  ASSERT_EQ(m_picture.textures.size(), 2);

  m_picture.scene.Add(atlas.Get("mosaic.png"), {});
  EXPECT_EQ(m_picture.scene.Batches().size(), 2);
  // Each sample is on the side of its tile away from its neighbouring pixel, which filtering would mix in.
  Bitmap shot = Draw();
  ExpectColor(PixelAt(shot, 60, 25), {255, 0, 0});
  ExpectColor(PixelAt(shot, 110, 25), {0, 0, 255});
  ExpectColor(PixelAt(shot, 90, 75), {0, 255, 0});
  ExpectColor(PixelAt(shot, 140, 75), {255, 255, 255});

  m_picture.scene.Clear();
  m_picture.scene.Add(atlas.Get("button.png"), {});
  ExpectColor(PixelAt(Draw(), 140, 50), {255, 255, 255});
}

TEST(ContextLossTest, ThePictureComesBackUnderTheRunningScene) {
  Player player;
  player.Options().size = {640, 360};
  player.Launch();
  player.Wait(2000);
  const Bitmap before = player.Game().Capture();
  ASSERT_GT(std::ranges::count_if(before.Bytes(), [](int byte) { return byte > 0 && byte < 255; }), 10'000);

  int notices = 0;
  const auto subscription = Director::Get().GetNotifications().Observe(kComeToForeground, [&] { ++notices; });
  player.Game().RenewContext();
  EXPECT_TRUE(std::ranges::equal(player.Game().Capture().Bytes(), before.Bytes()));
  EXPECT_EQ(notices, 1);
  player.Wait(1100);
  EXPECT_EQ(player.SceneName(), "KPrologue") << "the loading screen started again";
}

TEST(FontTest, BothFontsHoldTheUnusualLettersOfTheTexts) {
  constexpr char32_t kAbsent = U'\U0001F600';
  FreeTypeFonts fonts;
  for (const char* name : {"NanumSquareRoundB.ttf", "NanumGothic.ttf"}) {
    const std::filesystem::path font = std::filesystem::path(TAVIN_ASSET_DIR) / name;
    for (const char32_t letter : std::u32string_view(U"‘’“”원")) {
      EXPECT_NE(fonts.Rasterize(font, letter, 40, 0).coverage,
                fonts.Rasterize(font, kAbsent, 40, 0).coverage);
      EXPECT_GT(fonts.Advance(font, letter), 0);
    }
  }
  EXPECT_TRUE(fonts.Rasterize("absent.ttf", U'A', 40, 0).coverage.empty());
  EXPECT_TRUE(fonts.Rasterize("absent.ttf", U'A', 40, 4).coverage.empty());
}

TEST(FontTest, AnOutlineGrowsTheLetterEvenlyAndLeavesItsCounterOpen) {
  FreeTypeFonts fonts;
  const std::filesystem::path font = std::filesystem::path(TAVIN_ASSET_DIR) / "NanumSquareRoundB.ttf";
  const GlyphBitmap plain = fonts.Rasterize(font, U'O', 100, 0);
  const GlyphBitmap outlined = fonts.Rasterize(font, U'O', 100, 6);
  ASSERT_TRUE(plain.outline.empty());
  ASSERT_EQ(outlined.outline.size(), outlined.coverage.size());
  EXPECT_NEAR(outlined.width, plain.width + 12, 1);
  EXPECT_NEAR(outlined.height, plain.height + 12, 1);
  EXPECT_NEAR(outlined.left, plain.left - 6, 1);
  EXPECT_NEAR(outlined.top, plain.top + 6, 1);

  const auto at = [&](const std::vector<std::uint8_t>& pixels, int x, int y) {
    return pixels[y * outlined.width + x];
  };
  int letterPixels = 0, outlinePixels = 0;
  for (int y = 0; y < outlined.height; ++y) {
    for (int x = 0; x < outlined.width; ++x) {
      // The letter is where it was, and the outline runs under all of it.
      const int px = x - (plain.left - outlined.left), py = y - (outlined.top - plain.top);
      const bool inPlain = px >= 0 && py >= 0 && px < plain.width && py < plain.height;
      EXPECT_EQ(at(outlined.coverage, x, y), inPlain ? plain.coverage[py * plain.width + px] : 0);
      EXPECT_GE(at(outlined.outline, x, y), at(outlined.coverage, x, y));
      letterPixels += at(outlined.coverage, x, y) == 255;
      outlinePixels += at(outlined.outline, x, y) == 255;
    }
  }
  EXPECT_GT(outlinePixels, letterPixels * 5 / 4);
  EXPECT_EQ(at(outlined.outline, outlined.width / 2, outlined.height / 2), 0) << "the counter is filled";
  EXPECT_GT(at(outlined.outline, outlined.width / 2, 2), 128) << "the outline stops short of the top";
}

// SDL's disk driver writes what the speakers would have played.
class MixerTest : public testing::Test {
 protected:
  bool IsHeard(const std::function<void(AudioPort&)>& play) {
    SDL_setenv("SDL_AUDIODRIVER", "disk", true);
    SDL_setenv("SDL_DISKAUDIOFILE", (m_folder.Path() / "out.raw").c_str(), true);
    const Files files(m_folder.Path(), m_folder.Path());
    const auto recording = [&] { return files.ReadAsset("out.raw").value_or(""); };

    const std::unique_ptr<AudioPort> audio = OpenAudio();
    play(*audio);
    // What was mixed during `play` may still be on its way to the file.
    const std::size_t start = recording().size() + kLagBytes;
    for (int i = 0; i < 1000 && recording().size() < start + kListenBytes; ++i) SDL_Delay(10);
    return recording().substr(start).find_first_not_of('\0') != std::string::npos;
  }

  static constexpr std::size_t kLagBytes = 16'384;
  static constexpr std::size_t kListenBytes = 32'768;
  TempFolder m_folder;
  const std::filesystem::path m_assets = TAVIN_ASSET_DIR;
};

TEST_F(MixerTest, PlaysByContentAndStopsById) {
  const std::filesystem::path misnamed = m_assets / "fire2.m4a";
  EXPECT_TRUE(IsHeard([&](AudioPort& audio) { audio.PlayEffect(misnamed, true); }));
  EXPECT_TRUE(IsHeard([&](AudioPort& audio) { audio.PlayMusic(m_assets / "MAINBGM.ogg", true); }));
  EXPECT_FALSE(IsHeard([&](AudioPort& audio) { audio.StopEffect(audio.PlayEffect(misnamed, true)); }));
  EXPECT_TRUE(IsHeard([&](AudioPort& audio) {
    const SoundId stale = audio.PlayEffect(m_assets / "hit.ogg", false);
    audio.StopAllEffects();
    audio.PlayEffect(misnamed, true);
    audio.StopEffect(stale);
  }));
}

// A file caught while it is being written loads at a later play; one decoded ahead needs its file no more.
TEST_F(MixerTest, AFailedLoadIsTriedAgainAndAnEffectLoadedAheadPlaysFromMemory) {
  const std::filesystem::path effect = m_folder.Path() / "effect.ogg";
  const std::string whole = Files(m_assets, m_folder.Path()).ReadAsset("hit.ogg").value();
  const auto write = [&](std::string_view bytes) { std::ofstream(effect, std::ios::binary) << bytes; };
  EXPECT_TRUE(IsHeard([&](AudioPort& audio) {
    write(whole.substr(0, whole.size() / 2));
    EXPECT_EQ(audio.PlayEffect(effect, true), 0u);
    write(whole);
    EXPECT_NE(audio.PlayEffect(effect, true), 0u);
  }));
  EXPECT_TRUE(IsHeard([&](AudioPort& audio) {
    audio.LoadEffectsAhead({effect});
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::filesystem::remove(effect);
    audio.PlayEffect(effect, true);
  }));
}

}  // namespace
}  // namespace tavin
