#include "engine/backends/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/backends/cores.h"
#include "engine/log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 24;
constexpr int kAllChannels = -1;
// A whole rank of soldiers may strike in one frame; their copies of one sound would only add up to a crackle.
constexpr Uint64 kEchoMilliseconds = 40;

int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

void LogFailure(const std::filesystem::path& file, std::string_view why = Mix_GetError()) {
  Log("Could not load %s: %s", file.string(), why);
}

struct Free {
  void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using Chunk = std::unique_ptr<Mix_Chunk, Free>;

// An effect decoded, or why it couldn't be.
struct Decoded {
  Chunk chunk;
  std::string error;
};

// May run on any thread once the device is open: the decoders were readied before it opened, and what else
// a load touches is its own.
Decoded Decode(const std::filesystem::path& file) {
  Decoded decoded{Chunk(Mix_LoadWAV(file.c_str())), {}};
  if (!decoded.chunk) decoded.error = Mix_GetError();
  return decoded;
}

// Takes over the open device.
class MixerAudio : public AudioPort {
 public:
  MixerAudio() { Mix_AllocateChannels(kChannels); }

  ~MixerAudio() override {
    m_decoders.clear();  // Each waits for its last effect.
    m_ahead.clear();
    m_music.reset();
    m_effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  SoundId PlayEffect(const std::filesystem::path& file, bool loop) override {
    Mix_Chunk* effect = Effect(file);
    if (!effect) return 0;
    const Uint64 now = SDL_GetTicks64();
    for (const Voice& voice : m_voices) {
      const bool isEcho = voice.effect == effect && now - voice.startTime < kEchoMilliseconds;
      if (isEcho && !loop && !voice.loops) return voice.id;
    }

    const int channel = PickChannel();
    if (Mix_PlayChannel(channel, effect, loop ? -1 : 0) < 0) return 0;
    m_voices[channel] = {++m_lastId, effect, now, loop};
    return m_lastId;
  }

  void LoadEffectsAhead(std::vector<std::filesystem::path> files) override {
    std::erase_if(files,
                  [&](const auto& file) { return m_effects.contains(file) || m_ahead.contains(file); });
    std::vector<std::promise<Decoded>> promises(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) m_ahead.emplace(files[i], promises[i].get_future());
    // One thread, one effect after another: each is small, and the pictures decode beside it.
    m_decoders.emplace_back([files = std::move(files), promises = std::move(promises)]() mutable {
      RunOffTheGamesCore();
      for (std::size_t i = 0; i < files.size(); ++i) promises[i].set_value(Decode(files[i]));
    });
  }

  void StopEffect(SoundId id) override {
    const auto voice = std::ranges::find(m_voices, id, &Voice::id);
    if (id == 0 || voice == m_voices.end()) return;
    Mix_HaltChannel(static_cast<int>(voice - m_voices.begin()));
    *voice = {};
  }

  void StopAllEffects() override {
    Mix_HaltChannel(kAllChannels);
    m_voices = {};
  }

  void SetEffectsVolume(float volume) override { Mix_Volume(kAllChannels, MixerVolume(volume)); }

  void PlayMusic(const std::filesystem::path& file, bool loop) override {
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    m_music.reset(stream ? Mix_LoadMUS_RW(stream, SDL_TRUE) : nullptr);
    if (!m_music) return LogFailure(file);
    Mix_PlayMusic(m_music.get(), loop ? -1 : 1);
  }

  void StopMusic() override { m_music.reset(); }

  void SetMusicVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume)); }

 private:
  // What a channel was last given to play.
  struct Voice {
    SoundId id = 0;
    const Mix_Chunk* effect = nullptr;
    Uint64 startTime = 0;
    bool loops = false;
  };

  // Decoded ahead, or now. A load that fails is tried again at the effect's next play, since a failure may
  // pass: a file caught while it is written, or a whole one that the library refused now and then when it
  // was decoded in a frame early in a session. It is logged only the first time.
  Mix_Chunk* Effect(const std::filesystem::path& file) {
    Chunk& chunk = m_effects[file];
    if (chunk) return chunk.get();
    Decoded decoded;
    if (const auto ahead = m_ahead.find(file); ahead != m_ahead.end()) {
      decoded = ahead->second.get();  // Waits, if it is still being decoded.
      m_ahead.erase(ahead);
    }
    if (!decoded.chunk) decoded = Decode(file);
    if (!decoded.chunk) {
      if (m_failed.insert(file).second) LogFailure(file, decoded.error);
    } else if (m_failed.erase(file) > 0) {
      Log("Loaded %s at a later try", file.string());
    }
    chunk = std::move(decoded.chunk);
    return chunk.get();
  }

  // An idle channel, or else the one with the oldest sound that would end by itself.
  int PickChannel() const {
    for (int channel = 0; channel < kChannels; ++channel) {
      if (!Mix_Playing(channel)) return channel;
    }
    const auto oldest = std::ranges::min_element(
        m_voices, {}, [](const Voice& voice) { return std::pair(voice.loops, voice.id); });
    return static_cast<int>(oldest - m_voices.begin());
  }

  std::map<std::filesystem::path, Chunk> m_effects;
  std::set<std::filesystem::path> m_failed;
  std::map<std::filesystem::path, std::future<Decoded>> m_ahead;
  std::vector<std::jthread> m_decoders;
  std::unique_ptr<Mix_Music, Free> m_music;
  std::array<Voice, kChannels> m_voices;
  SoundId m_lastId = 0;
};

}  // namespace

std::unique_ptr<AudioPort> OpenAudio() {
  const LooseWhile opening;  // The device's threads run where they like.
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // Readies the Ogg Vorbis decoder before the device opens, which opens it too, as the library asks; a
  // decoder that is first readied by a load would be readied while other loads may run.
  if (started && (Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
    Log("Ogg Vorbis can't be decoded: %s", std::string_view(Mix_GetError()));
  }
  if (started && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kSpeakers, kBufferFrames) == 0) {
    return std::make_unique<MixerAudio>();
  }
  Log("Playing without sound: %s", std::string_view(SDL_GetError()));
  if (started) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  return std::make_unique<SilentAudio>();
}

}  // namespace engine
