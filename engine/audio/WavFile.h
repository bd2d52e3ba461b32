#pragma once
// WAV files: reading any common PCM or float file into interleaved floats, and
// writing 16-bit PCM, either at once or streamed block by block (the mix
// capture of a long headless run never holds the whole recording in memory).
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace eng::wav {

struct Data {
  int channels = 0;
  int sampleRate = 0;
  std::vector<float> samples;  // interleaved
};

// False with `error` filled when the file is missing, truncated or of an unsupported kind.
bool Read(const std::string& path, Data& out, std::string& error);
bool Write16(const std::string& path, const float* samples, size_t frames, int channels, int sampleRate);

// Streams 16-bit PCM to a file; the header's sizes are patched at Close.
class Writer {
 public:
  Writer() = default;
  ~Writer() { Close(); }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;
  bool Open(const std::string& path, int channels, int sampleRate);
  void Write(const float* samples, size_t frames);
  // Finishes the file; harmless when nothing is open.
  void Close();
  bool isOpen() const { return file_ != nullptr; }
  const std::string& path() const { return path_; }
  uint64_t framesWritten() const { return frames_; }

 private:
  std::FILE* file_ = nullptr;
  std::string path_;
  int channels_ = 2;
  int sampleRate_ = 44100;
  uint64_t frames_ = 0;
  std::vector<int16_t> scratch_;
};

}  // namespace eng::wav
