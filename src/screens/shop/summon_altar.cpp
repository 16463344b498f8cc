/*
 * Stages a summon: the circle turns while a hum loops, then the fire burns, and then the callback
 * given to StartSummonEffect runs. It neither draws nor charges anything itself; the caller
 * decides in that callback and hands the result to Present, which shows the figure, its speech and
 * its rating. The constructor creates all the nodes hidden, and the other methods only show, hide,
 * move or refill them.
 */
#include "screens/shop/summon_altar.h"

#include "core/sounds.h"

namespace tavin {
namespace {

constexpr float kSecondsPerFrame = 0.1f;

constexpr float kHeroScale = 2.7f;
constexpr float kBrownieScale = 3.5f;
constexpr float kBubbleScale = 2.7f;
constexpr float kBubbleMargin = 77;  // Between the bubble's edges and its text box, both ways.

// From the bottom up.
constexpr int kButtonZ = 70;
constexpr int kWindowZ = 75;
constexpr int kCircleZ = 76;
constexpr int kFireZ = 77;
constexpr int kFigureZ = 80;
constexpr int kBubbleZ = 215;
constexpr int kSpeechZ = 265;
constexpr int kSignZ = 286;
constexpr int kBadgeZ = 365;

}  // namespace

SummonAltar::SummonAltar(Node& layer, Menu::Callback summonHero, Menu::Callback summonBrownie) {
  const auto [width, height] = WinSize();
  const float x = width / 2 + 100;
  const Size button = FrameSize("button_summon_champ.png");
  // Both buttons share one place, since Open shows only the one that fits the calling.
  const Placement atButton{.at = {x, button.height / 2 + 125}, .z = kButtonZ, .visible = false};
  m_pHeroButton = layer.Add<Menu>(atButton, "button_summon_champ.png", std::move(summonHero));
  m_pBrownieButton = layer.Add<Menu>(atButton, "button_summon_brauni.png", std::move(summonBrownie));

  const float windowHeight = FrameSize("summon_window.png").height;
  const float windowY = button.height + 150 + windowHeight / 2;
  m_pWindow = layer.Add<Sprite>({.at = {x, windowY}, .z = kWindowZ, .visible = false}, "summon_window.png");
  m_pCircle = layer.Add<Sprite>(
      {.at = {x, button.height + 250}, .z = kCircleZ, .scale = 3.5, .visible = false}, "magiccircle1.png");
  m_pFire = layer.Add<Sprite>({.at = {x, button.height + 350 + FrameSize("ani_summon_A001.png").height / 2},
                               .z = kFireZ,
                               .scale = 2,
                               .visible = false},
                              "ani_summon_A001.png");
  // The frame is only a first one, replaced by Present before the figure is shown.
  m_pFigure = layer.Add<Sprite>({.at = {x, windowY}, .z = kFigureZ, .scale = 3, .visible = false},
                                "champ_2cube_r.png");

  const Size bubble = FrameSize("talk.png");
  m_pBubble = layer.Add<Sprite>({.at = {3 * width / 4, windowY + windowHeight / 2},
                                 .z = kBubbleZ,
                                 .scale = kBubbleScale,
                                 .visible = false},
                                "talk.png");
  // Measured on the enlarged bubble: a frame of 200 x 100 becomes 540 x 270 and leaves a box of
  // 463 x 193.
  const Size box{kBubbleScale * bubble.width - kBubbleMargin, kBubbleScale * bubble.height - kBubbleMargin};
  m_pSpeech = layer.Add<Label>({.at = {width / 2 + 20, height / 2 + 144}, .z = kSpeechZ, .visible = false},
                               "", TextStyle{.size = 30, .box = box});
  m_pSign = layer.Add<Label>({.z = kSignZ, .visible = false}, "", TextStyle{.size = 200});

  const Size offset = FrameSize("rank_a2.png");
  const Vec2 badge = m_pHeroButton->Position() + Vec2{button.width / 2 + offset.width, offset.height};
  for (const Rank rank : {Rank::kA, Rank::kB, Rank::kC, Rank::kS}) {
    // Indexed by the rank's number, as ShowRating does, so the order of the loop doesn't matter.
    m_pBadges[static_cast<int>(rank)] =
        layer.Add<Sprite>({.at = badge, .z = kBadgeZ, .scale = rank == Rank::kS ? 3.7f : 2, .visible = false},
                          RankFrame("rank_%s2.png", rank));
  }
}

void SummonAltar::Open(Calling calling) {
  Hide();
  m_pWindow->Show();
  m_pCircle->Show();
  m_pHeroButton->SetVisible(calling == Calling::kHero);
  m_pBrownieButton->SetVisible(calling == Calling::kBrownie);
}

// Only hides: a running animation and the hum would go on. KShop refuses its tabs during a summon,
// so this isn't reached then.
void SummonAltar::Hide() {
  Clear();
  HideAll({m_pHeroButton, m_pBrownieButton, m_pWindow, m_pCircle, m_pFire});
}

// Six frames of the circle and five of the fire, at 0.1 seconds each, put about 1.1 seconds
// between this call and finished.
void SummonAltar::StartSummonEffect(std::function<void()> finished) {
  m_nMagicSoundID = PlayEffectSound("Magic.ogg", /*loop=*/true);
  m_pCircle->StopAllActions();
  m_pCircle->Run(Sequence(Animate(NumberedFrames("magiccircle", 6), kSecondsPerFrame),
                          Call([this, finished] { SummonEffectFinish(finished); })));
}

void SummonAltar::SummonEffectFinish(std::function<void()> finished) {
  StopHum();
  StartFireEffect(std::move(finished));
}

// The exchange forgets the sound's number, so a second call passes 0 and not the number of a sound
// already stopped.
void SummonAltar::StopHum() { StopEffectSound(std::exchange(m_nMagicSoundID, 0)); }

void SummonAltar::StartFireEffect(std::function<void()> finished) {
  PlayEffectSound("fire2.ogg");
  m_pFire->StopAllActions();
  // The last run may have left the fire on a later frame, so it is set back before it shows.
  m_pFire->SetFrame("ani_summon_A001.png");
  m_pFire->Show();
  m_pFire->Run(Sequence(Animate(NumberedFrames("ani_summon_A00", 5), kSecondsPerFrame),
                        Call([this] { m_pFire->Hide(); }), Call(std::move(finished))));
}

void SummonAltar::Present(const Summoned& summoned, Calling calling) {
  // Without its picture the summoned gets no speech or badge either.
  if (!m_pFigure->SetFrame(summoned.frame)) return;
  m_pFigure->SetPosition(m_pWindow->Position());
  m_pFigure->SetScale(calling == Calling::kHero ? kHeroScale : kBrownieScale);
  m_pFigure->Show();
  // Comes after the figure has its frame, place and scale, because the bubble is placed from the
  // figure's position and height.
  ShowSpeech(summoned.speech);
  ShowRating(summoned.rating);
}

// Takes away the last summoned but leaves the window, the circle and the button, ready for the
// next.
void SummonAltar::Clear() {
  HideAll({m_pFigure, m_pBubble, m_pSpeech, m_pSign});
  for (Sprite* badge : m_pBadges) badge->Hide();
}

void SummonAltar::ShowSpeech(std::string_view speech) {
  const Size bubble = FrameSize("talk.png");
  const Vec2 place = m_pFigure->Position() + Vec2{3.5 * bubble.width / 2, m_pFigure->Height() / 2};
  m_pBubble->ShowAt(place);
  m_pSpeech->SetText(speech);
  m_pSpeech->ShowAt(place + Vec2{0, bubble.height / 5});
}

// Hides no earlier badge or sign, so Clear must have run since the last rating; KShop::SummonClick
// sees to that before it asks.
void SummonAltar::ShowRating(const Rating& rating) {
  Sprite& badge = *m_pBadges[static_cast<int>(rating.rank)];
  badge.Show();
  if (rating.sign.empty()) return;
  m_pSign->SetText(rating.sign);
  m_pSign->ShowAt(badge.Position() + Vec2{badge.Width(), 0});
}

}  // namespace tavin
