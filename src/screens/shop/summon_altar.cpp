#include "screens/shop/summon_altar.h"

#include "core/sounds.h"
#include "screens/fitting.h"

namespace tavin {
namespace {

constexpr float kSecondsPerFrame = 0.1f;

constexpr float kHeroScale = 2.7f;
constexpr float kBrownieScale = 3.5f;
constexpr float kBubbleScale = 2.7f;
constexpr float kBubbleMargin = 77;  // Between the bubble's edges and its text box, both ways.

}  // namespace

SummonAltar::SummonAltar(Menu::Callback summonHero, Menu::Callback summonBrownie) {
  const float x = LayoutSize().width / 2 + 100;
  const float buttonHeight = FrameSize("button_summon_champ.png").height;
  const Placement button{.at = {x, buttonHeight / 2 + 125}};
  m_pHeroButton = Add<Menu>(button, "button_summon_champ.png", std::move(summonHero));
  m_pBrownieButton = Add<Menu>(button, "button_summon_brauni.png", std::move(summonBrownie));

  const auto addStanding = [&](std::string_view frame, float bottom, float scale) {
    return Add<Sprite>({.at = {x, buttonHeight + bottom + FrameSize(frame).height / 2}, .scale = scale},
                       frame);
  };
  m_pWindow = addStanding("summon_window.png", 150, 1);
  m_pCircle = Add<Sprite>({.at = {x, buttonHeight + 250}, .scale = 3.5f}, "magiccircle1.png");
  m_pFire = addStanding("ani_summon_A001.png", 350, 2);
  m_pFire->Hide();
  m_pNewcomer = Add<Node>({});
}

void SummonAltar::Open(Calling calling) {
  Clear();
  m_pHeroButton->SetVisible(calling == Calling::kHero);
  m_pBrownieButton->SetVisible(calling == Calling::kBrownie);
  Show();
}

void SummonAltar::StartSummonEffect(std::function<void()> finished) {
  m_nMagicSoundID = PlayEffectSound("Magic.ogg", /*loop=*/true);
  m_pCircle->Run(Sequence(Animate(NumberedFrames("magiccircle", 6), kSecondsPerFrame),
                          Call([this, finished] { SummonEffectFinish(finished); })));
}

void SummonAltar::SummonEffectFinish(std::function<void()> finished) {
  StopHum();
  StartFireEffect(std::move(finished));
}

void SummonAltar::StopHum() { StopEffectSound(std::exchange(m_nMagicSoundID, 0)); }

void SummonAltar::StartFireEffect(std::function<void()> finished) {
  PlayEffectSound("fire2.ogg");
  m_pFire->SetFrame("ani_summon_A001.png");
  m_pFire->Show();
  m_pFire->Run(Sequence(Animate(NumberedFrames("ani_summon_A00", 5), kSecondsPerFrame),
                        Call([this] { m_pFire->Hide(); }), Call(std::move(finished))));
}

void SummonAltar::Present(const Summoned& summoned, Calling calling) {
  const Frame& frame = GetFrame(summoned.frame);
  if (!frame.texture) return;
  const float scale = calling == Calling::kHero ? kHeroScale : kBrownieScale;
  ShowSpeech(*m_pNewcomer->Add<Sprite>({.at = m_pWindow->Position(), .scale = scale}, frame),
             summoned.speech);
  ShowRating(summoned.rating);
}

void SummonAltar::Clear() { m_pNewcomer->RemoveAllChildren(); }

void SummonAltar::ShowSpeech(const Sprite& figure, std::string_view speech) {
  const Size bubble = FrameSize("talk.png");
  const Vec2 place = figure.Position() + Vec2{3.5 * bubble.width / 2, figure.Height() / 2};
  const Size box{kBubbleScale * bubble.width - kBubbleMargin, kBubbleScale * bubble.height - kBubbleMargin};
  m_pNewcomer->Add<Sprite>({.at = place, .scale = kBubbleScale}, "talk.png");
  m_pNewcomer->Add<Label>({.at = place + Vec2{0, bubble.height / 5}}, speech,
                          TextStyle{.size = 30, .box = box});
}

void SummonAltar::ShowRating(const Rating& rating) {
  const Size offset = FrameSize("rank_a2.png");
  const Vec2 place =
      m_pHeroButton->Position() + Vec2{m_pHeroButton->Width() / 2 + offset.width, offset.height};
  const auto* badge =
      m_pNewcomer->Add<Sprite>({.at = place, .z = 1, .scale = rating.rank == Rank::kS ? 3.7f : 2},
                               RankFrame("rank_%s2.png", rating.rank));
  if (rating.sign.empty()) return;
  // Written over the badge.
  m_pNewcomer->Add<Label>({.at = place + Vec2{badge->Width(), 0}, .z = 2}, rating.sign,
                          TextStyle{.size = 200});
}

}  // namespace tavin
