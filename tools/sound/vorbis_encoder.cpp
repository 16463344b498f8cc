/*
 * Feeds audio through libvorbis in chunks and gathers the finished Ogg file in memory. Samples
 * become blocks, blocks become packets, and packets become pages, whose bytes are appended to one
 * string. Constructing the encoder writes the headers; after that come the chunks in order, then a
 * single Finish, which gives the string away.
 */
#include "sound/vorbis_encoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace tavin::bake::sound {
namespace {

constexpr float kQuality = 0.6f;
// Usually random; fixed here so that a bake is repeatable.
constexpr int kStreamSerial = 1;
constexpr std::size_t kChunkSamples = 4096;

class Encoder {
 public:
  explicit Encoder(std::size_t channelCount) {
    vorbis_info_init(&m_info);
    if (vorbis_encode_init_vbr(&m_info, static_cast<long>(channelCount), kSampleRate, kQuality) != 0) {
      // A destructor does not run when its constructor throws, so this is released by hand.
      vorbis_info_clear(&m_info);
      throw std::runtime_error("the Vorbis encoder refused its settings");
    }
    vorbis_analysis_init(&m_state, &m_info);
    vorbis_block_init(&m_state, &m_block);
    ogg_stream_init(&m_stream, kStreamSerial);
    WriteHeaders();
  }

  ~Encoder() {
    // Reverse order of setup, since the later structures refer to the earlier ones.
    ogg_stream_clear(&m_stream);
    vorbis_block_clear(&m_block);
    vorbis_dsp_clear(&m_state);
    vorbis_info_clear(&m_info);
  }

  // The library's structures point at one another, so a copy would free the same memory twice.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  void Write(const Channels& channels, std::size_t first, int count) {
    // The library owns these buffers; they have room for `count` samples per channel.
    float** buffers = vorbis_analysis_buffer(&m_state, count);
    for (std::size_t side = 0; side < channels.size(); ++side) {
      std::copy_n(channels[side].data() + first, count, buffers[side]);
    }
    vorbis_analysis_wrote(&m_state, count);
    WriteBlocks();
  }

  std::string Finish() {
    // Zero samples mark the end of the stream, which lets the library release its last blocks.
    vorbis_analysis_wrote(&m_state, 0);
    WriteBlocks();
    WritePages(ogg_stream_flush);
    return std::move(m_bytes);
  }

 private:
  void WriteHeaders() {
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&m_state, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&m_stream, &header);
    vorbis_comment_clear(&comment);
    WritePages(ogg_stream_flush);  // the audio must start on a page of its own
  }

  void WriteBlocks() {
    // One chunk may complete no block or several, so drain until none is ready.
    while (vorbis_analysis_blockout(&m_state, &m_block) == 1) {
      vorbis_analysis(&m_block, nullptr);
      vorbis_bitrate_addblock(&m_block);
      for (ogg_packet packet; vorbis_bitrate_flushpacket(&m_state, &packet) == 1;) {
        ogg_stream_packetin(&m_stream, &packet);
        WritePages(ogg_stream_pageout);
      }
    }
  }

  void WritePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
    // Pageout holds a page back until it is worth sending, while flush also gives out a
    // part-filled one.
    for (ogg_page page; nextPage(&m_stream, &page) != 0;) {
      m_bytes.append(page.header, page.header + page.header_len);
      m_bytes.append(page.body, page.body + page.body_len);
    }
  }

  vorbis_info m_info;
  vorbis_dsp_state m_state;
  vorbis_block m_block;
  ogg_stream_state m_stream;
  std::string m_bytes;
};

}  // namespace

std::string EncodeVorbis(const Channels& channels) {
  Encoder encoder(channels.size());
  // The first channel's length governs all, so there must be at least one. 10000 samples go in as
  // 4096, 4096 and 1808.
  const std::size_t length = channels.front().size();
  for (std::size_t first = 0; first < length; first += kChunkSamples) {
    encoder.Write(channels, first, static_cast<int>(std::min(kChunkSamples, length - first)));
  }
  return encoder.Finish();
}

}  // namespace tavin::bake::sound
