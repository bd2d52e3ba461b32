/*
 * Reads WAV bytes into interleaved floats and writes floats out as 16-bit PCM. Read loads the
 * whole file, walks its chunks to find the format and the sample data, checks both, and only then
 * converts frame by frame into the caller's Data. On the writing side the Writer holds the open
 * file and a frame count: Open puts down a header with empty sizes, Write converts and appends
 * blocks, and Close goes back to fill in the sizes from the count. Write16 runs those three steps
 * for a recording already in memory.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace eng::wav {
namespace {

// Each byte is widened before its shift, because a plain int shifted by 24 could run into the sign
// bit.
uint32_t U32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

int16_t ToPcm16(float v) {
  // Out-of-range input is clamped first, so the product stays within -32767 to 32767 and fits: 2.0
  // gives 32767, -1.0 gives -32767.
  v = std::clamp(v, -1.0f, 1.0f);
  return int16_t(std::lround(v * 32767.0f));
}

void PutU32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}
void PutU16(uint8_t* p, uint16_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
}

// The 44-byte header of a canonical 16-bit PCM file.
void Header(uint8_t* h, int channels, int rate, uint32_t dataBytes) {
  std::memcpy(h, "RIFF", 4);
  // The RIFF size leaves out the first 8 bytes of the file, so it is 44 - 8 = 36 plus the samples.
  PutU32(h + 4, 36 + dataBytes);
  std::memcpy(h + 8, "WAVEfmt ", 8);
  PutU32(h + 16, 16);
  PutU16(h + 20, 1);
  PutU16(h + 22, uint16_t(channels));
  PutU32(h + 24, uint32_t(rate));
  PutU32(h + 28, uint32_t(rate * channels * 2));
  PutU16(h + 32, uint16_t(channels * 2));
  PutU16(h + 34, 16);
  std::memcpy(h + 36, "data", 4);
  PutU32(h + 40, dataBytes);
}

}  // namespace

bool Read(const std::string& path, Data& out, std::string& error) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    error = "cannot open file";
    return false;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    error = "not a RIFF/WAVE file";
    return false;
  }
  int format = 0, channels = 0, bits = 0, blockAlign = 0;
  uint32_t rate = 0;
  const uint8_t* data = nullptr;
  size_t dataSize = 0;
  size_t pos = 12;
  while (pos + 8 <= bytes.size()) {
    const uint8_t* chunk = bytes.data() + pos;
    size_t size = U32(chunk + 4);
    size_t body = pos + 8;
    // size is what the chunk claims and avail is what the file really holds; reads must respect
    // both.
    size_t avail = bytes.size() - body;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16 || avail < 16) {
        error = "short fmt chunk";
        return false;
      }
      const uint8_t* b = bytes.data() + body;
      format = U16(b);
      channels = U16(b + 2);
      rate = U32(b + 4);
      blockAlign = U16(b + 12);
      bits = U16(b + 14);
      // WAVE_FORMAT_EXTENSIBLE keeps the real format in the sub-format GUID.
      if (format == 0xFFFE && size >= 26 && avail >= 26) format = U16(b + 24);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = bytes.data() + body;
      dataSize = std::min(size, avail);  // a truncated tail still plays what is there
    }
    // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
    pos = body + size + (size & 1);
  }
  if (!format) {
    error = "no fmt chunk";
    return false;
  }
  if (!data) {
    error = "no data chunk";
    return false;
  }
  bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
  bool flt = format == 3 && (bits == 32 || bits == 64);
  if (!pcm && !flt) {
    error = "unsupported sample format " + std::to_string(format) + " with " + std::to_string(bits) + " bits";
    return false;
  }
  if (channels < 1 || channels > 16 || rate < 1000 || rate > 384000) {
    error = "bad channel count or sample rate";
    return false;
  }
  int bytesPer = bits / 8;
  // A block size too small for its samples is raised, which also rules out dividing by zero:
  // 16-bit stereo needs at least 4. A larger one is kept, and its extra bytes are skipped.
  if (blockAlign < bytesPer * channels) blockAlign = bytesPer * channels;
  size_t frames = dataSize / size_t(blockAlign);
  // Nothing in out changes before this point, so a failed read leaves it as it was.
  out.channels = channels;
  out.sampleRate = int(rate);
  out.samples.resize(frames * size_t(channels));
  for (size_t fr = 0; fr < frames; ++fr) {
    const uint8_t* p = data + fr * size_t(blockAlign);
    for (int c = 0; c < channels; ++c, p += bytesPer) {
      float v = 0;
      if (pcm) {
        switch (bits) {
          case 8: v = (float(p[0]) - 128.0f) / 128.0f; break;
          case 16: v = float(int16_t(U16(p))) / 32768.0f; break;
          // The three bytes go to the top of the word so that the shift back down by 8 carries the
          // sign: FF FF FF becomes -1.
          case 24: v = float(int32_t(uint32_t(p[0]) << 8 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 24) >> 8) / 8388608.0f; break;
          default: v = float(double(int32_t(U32(p))) / 2147483648.0); break;
        }
      } else if (bits == 32) {
        uint32_t u = U32(p);
        std::memcpy(&v, &u, 4);
      } else {
        uint64_t u = uint64_t(U32(p)) | uint64_t(U32(p + 4)) << 32;
        double d;
        std::memcpy(&d, &u, 8);
        v = float(d);
      }
      if (!std::isfinite(v)) v = 0;
      out.samples[fr * size_t(channels) + size_t(c)] = v;
    }
  }
  return true;
}

bool Write16(const std::string& path, const float* samples, size_t frames, int channels, int sampleRate) {
  Writer w;
  if (!w.Open(path, channels, sampleRate)) return false;
  w.Write(samples, frames);
  w.Close();
  return true;
}

bool Writer::Open(const std::string& path, int channels, int sampleRate) {
  Close();
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) return false;
  path_ = path;
  channels_ = channels;
  frames_ = 0;
  uint8_t h[44];
  Header(h, channels, sampleRate, 0);
  std::fwrite(h, 1, sizeof h, file_);
  sampleRate_ = sampleRate;
  return true;
}

void Writer::Write(const float* samples, size_t frames) {
  if (!file_ || frames == 0) return;
  size_t n = frames * size_t(channels_);
  scratch_.resize(n);
  for (size_t i = 0; i < n; ++i) scratch_[i] = ToPcm16(samples[i]);
  // Little-endian hosts only (every target we build for).
  std::fwrite(scratch_.data(), sizeof(int16_t), n, file_);
  frames_ += frames;
}

void Writer::Close() {
  if (!file_) return;
  uint64_t bytes = frames_ * uint64_t(channels_) * 2;
  uint8_t h[44];
  // Capped so that adding 36 in Header cannot wrap past 32 bits on a very long recording.
  Header(h, channels_, sampleRate_, uint32_t(std::min<uint64_t>(bytes, 0xFFFFFFFFu - 36)));
  std::fseek(file_, 0, SEEK_SET);
  std::fwrite(h, 1, sizeof h, file_);
  std::fclose(file_);
  file_ = nullptr;
}

}  // namespace eng::wav
