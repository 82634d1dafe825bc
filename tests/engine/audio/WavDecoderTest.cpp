/*
 * Builds WAV files in memory, byte by byte, and checks what the decoder makes of them. A WavSpec
 * describes the header, MakeWav wraps it and the raw sample bytes into a RIFF file, and the tests
 * compare the decoded levels, which run from -1 to 1. Broken input must give null and one logged
 * error, while a cut-off data chunk still yields its whole frames. The last test decodes a real
 * song from the assets folder.
 */
#include "engine/audio/WavDecoder.h"

#include "engine/assets/AssetRoot.h"
#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

// WAV numbers are little-endian, so the low byte goes first whatever the machine's own order. Bits
// above the sixteenth are dropped.
void PutU16(std::string& out, unsigned value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}
void PutU32(std::string& out, std::uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

// The defaults describe mono 16-bit PCM. One test fills the fields by position, so their order
// matters.
struct WavSpec {
  unsigned tag = 1;
  unsigned channels = 1;
  std::uint32_t rate = 22050;
  unsigned bits = 16;
  bool extensible = false;
  std::string extraChunk; // an unknown chunk placed before "data"
  // Negative means the true size of the samples. Zero or more is written to the header as it
  // stands, even if it does not match.
  std::int64_t dataSizeOverride = -1;
};

std::string MakeWav(const WavSpec& spec, const std::string& sampleBytes) {
  std::string fmt;
  // Bytes in one frame, meaning one sample for each channel: stereo 16-bit gives 2 x 16 / 8 = 4.
  const unsigned block = spec.channels * spec.bits / 8;
  PutU16(fmt, spec.extensible ? 0xFFFE : spec.tag);
  PutU16(fmt, spec.channels);
  PutU32(fmt, spec.rate);
  PutU32(fmt, spec.rate * block);
  PutU16(fmt, block);
  PutU16(fmt, spec.bits);
  // The extensible header writes 0xFFFE as its tag and keeps the real one in a 22-byte extension:
  // 2 bytes of valid bits, 4 of channel mask, then 16 of sub-format, which begin with the tag.
  if (spec.extensible) {
    PutU16(fmt, 22);
    PutU16(fmt, spec.bits);
    PutU32(fmt, 0);
    PutU16(fmt, spec.tag);
    fmt.append(14, '\0');
  }
  std::string body = "WAVE";
  body += "fmt ";
  PutU32(body, static_cast<std::uint32_t>(fmt.size()));
  body += fmt;
  if (!spec.extraChunk.empty()) {
    body += "LIST";
    PutU32(body, static_cast<std::uint32_t>(spec.extraChunk.size()));
    body += spec.extraChunk;
    // RIFF chunks start at even offsets. The pad byte is not part of the stored size: 'abc' has
    // size 3 but takes up 4 bytes, and a reader that ignores this misses the next chunk.
    if (spec.extraChunk.size() % 2 == 1) {
      body.push_back('\0');
    }
  }
  body += "data";
  PutU32(body, spec.dataSizeOverride >= 0 ? static_cast<std::uint32_t>(spec.dataSizeOverride)
                                          : static_cast<std::uint32_t>(sampleBytes.size()));
  body += sampleBytes;
  std::string file = "RIFF";
  // This size leaves out the eight bytes of 'RIFF' and the size itself, but includes 'WAVE'.
  PutU32(file, static_cast<std::uint32_t>(body.size()));
  return file + body;
}

std::string Int16Samples(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) {
    // The casts keep the two's complement bits of negative values: -8192 becomes 0xE000 and is
    // written as 00 E0.
    PutU16(out, static_cast<unsigned>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))));
  }
  return out;
}

WavSpec Spec(unsigned tag, unsigned bits, bool extensible = false) {
  WavSpec spec;
  spec.tag = tag;
  spec.bits = bits;
  spec.extensible = extensible;
  return spec;
}

} // namespace

TEST(WavDecoder, DecodesEveryShippedSampleFormatToTheSameLevels) {
  struct Case {
    const char* name;
    WavSpec spec;
    std::string bytes;
  };
  std::string float32;
  for (float v : {0.5f, -0.25f}) {
    char raw[4];
    std::memcpy(raw, &v, 4);
    float32.append(raw, 4);
  }
  // Each format spells 0.5 and -0.25 in its own way. 16-bit: 16384 / 32768. 8-bit is unsigned
  // around 128: (0xC0 - 128) / 128 = 0.5. 24-bit: 0x400000 / 0x800000. The byte strings carry
  // explicit lengths because a zero byte would otherwise end them.
  const Case cases[] = {
      {"pcm16", WavSpec{}, Int16Samples({16384, -8192})},
      {"pcm8", Spec(1, 8), std::string("\xC0\x60", 2)},
      {"pcm24", Spec(1, 24), std::string("\x00\x00\x40\x00\x00\xE0", 6)},
      {"float32", Spec(3, 32), float32},
      {"extensible pcm16", Spec(1, 16, true), Int16Samples({16384, -8192})},
      {"odd unknown chunk", WavSpec{1, 1, 22050, 16, false, "abc"}, Int16Samples({16384, -8192})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto clip = WavDecoder::Decode(MakeWav(c.spec, c.bytes), "beep");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "beep");
    EXPECT_EQ(clip->Samples(), 2);
    EXPECT_EQ(clip->Frequency(), 22050);
    EXPECT_TRUE(clip->HasData());
    EXPECT_NEAR(clip->Sample(0, 0), 0.5f, 1e-6f);
    EXPECT_NEAR(clip->Sample(1, 0), -0.25f, 1e-6f);
  }
}

TEST(WavDecoder, KeepsChannelsInterleaved) {
  WavSpec spec;
  spec.channels = 2;
  spec.rate = 44100;
  // Four values make two frames of left and right. Sample takes the frame and then the channel, so
  // (1, 1) is the last value, -8192.
  auto clip = WavDecoder::Decode(MakeWav(spec, Int16Samples({16384, -16384, 8192, -8192})), "stereo");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_EQ(clip->Samples(), 2);
  EXPECT_NEAR(clip->Sample(1, 1), -0.25f, 1e-6f);
  EXPECT_NEAR(clip->Length(), 2.0f / 44100.0f, 1e-9f);
}

TEST(WavDecoder, AShortDataChunkKeepsTheWholeFramesThatAreThere) {
  WavSpec spec;
  spec.dataSizeOverride = 1000; // the writer was cut off after three bytes
  // Three bytes hold one 16-bit frame, 00 40 = 16384, and half of another, which is dropped.
  auto clip = WavDecoder::Decode(MakeWav(spec, std::string("\x00\x40\x00", 3)), "cut");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Samples(), 1);
  EXPECT_NEAR(clip->Sample(0, 0), 0.5f, 1e-6f);
}

TEST(WavDecoder, RefusesWhatItCannotReadWithOneErrorLine) {
  WavSpec adpcm;
  adpcm.tag = 2;
  WavSpec noChannels;
  noChannels.channels = 0;
  std::string noData = MakeWav(WavSpec{}, "");
  // With no samples the file ends in 'data' and a four-byte size, so cutting eight bytes removes
  // exactly that chunk.
  noData.resize(noData.size() - 8); // drop the data chunk's header
  const std::pair<const char*, std::string> cases[] = {
      {"not riff", std::string("RIFX0000WAVEfmt ")},
      {"empty", std::string()},
      {"compressed", MakeWav(adpcm, Int16Samples({1}))},
      {"no channels", MakeWav(noChannels, Int16Samples({1}))},
      {"no data chunk", noData},
      {"no fmt chunk", std::string("RIFF\x0c\x00\x00\x00WAVEdata\x00\x00\x00\x00", 20)},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    LogCapture log;
    EXPECT_EQ(WavDecoder::Decode(bytes, "bad"), nullptr);
    // Exactly one line for each refusal, and it names the clip, so a bad file can be found from
    // the log.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    ASSERT_FALSE(log.Entries().empty());
    EXPECT_NE(log.Entries().back().text.find("WavDecoder: 'bad'"), std::string::npos);
  }
}

TEST(WavDecoder, DecodesAShippedBattleSong) {
  // Needs the real assets folder as the root. Binary mode keeps platforms that translate line
  // endings from changing the sample bytes.
  std::ifstream in(AssetRoot::Get() / "Music" / "HipHop_Block_Party.wav", std::ios::binary);
  ASSERT_TRUE(in.good());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  auto clip = WavDecoder::Decode(bytes.str(), "HipHop_Block_Party");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Channels(), 1);
  EXPECT_EQ(clip->Frequency(), 22050);
  EXPECT_NEAR(clip->Length(), 45.0f, 1e-3f);
}
