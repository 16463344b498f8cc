/*
 * Builds four pairs of icon and number along the top edge and fills the numbers from the global
 * totals. The labels start out empty, and SetResourceTTF writes all four at once. Nothing here
 * watches the totals, so it has to be called again after they change.
 */
#include "screens/shop/counter_bar.h"

#include "core/economy.h"

namespace tavin {
namespace {

// Orders the icons within their batch, while the two below order the labels on the layer.
constexpr int kIconZ = 5;
constexpr int kStonesZ = 10;
constexpr int kResourcesZ = 1;

}  // namespace

CounterBar::CounterBar(Node& layer, BatchNode& icons) {
  const auto [width, height] = WinSize();
  const float iconHeight = FrameSize("ether7.png").height;
  const float iconY = height - iconHeight / 2 - 10;
  const float labelY = height - iconHeight / 1.5f;
  const auto addCounter = [&](std::string_view icon, float iconX, float labelX, int z,
                              std::string_view font = kMainFont) {
    icons.Add<Sprite>({.at = {iconX, iconY}, .z = kIconZ}, icon);
    return layer.Add<Label>({.at = {labelX, labelY}, .z = z}, "", TextStyle{.size = 27, .font = font});
  };

  m_pStones =
      addCounter("magicstone2.png", 100, FrameSize("magicstone2.png").width + 150, kStonesZ, kPlainFont);
  // On a width of 1920 the icon lies at 960 - 640 + 100 = 420 and its number at 664.
  m_pEther = addCounter("ether7.png", width / 2 - width / 3 + 100, width / 2 - width / 3 + 344, kResourcesZ);
  m_pAnu =
      addCounter("anu7.png", width / 2 - 2 * FrameSize("anu7.png").width + 100, width / 2 + 206, kResourcesZ);
  m_pQuark = addCounter("quaq7.png", width / 2 + width / 5 - FrameSize("quaq7.png").width + 200,
                        width / 2 + width / 5 + 358, kResourcesZ);
  SetResourceTTF();
}

void CounterBar::SetResourceTTF() {
  m_pStones->SetText(WithCommas(g_nMagicStone));
  m_pEther->SetText(WithCommas(g_llTotalEther));
  m_pAnu->SetText(WithCommas(g_llTotalANU));
  m_pQuark->SetText(WithCommas(g_llTotalQuark));
}

}  // namespace tavin
