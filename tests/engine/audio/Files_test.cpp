// WAV files in and out, clips by resource path, and recording the mix.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "AudioTestUtil.h"
#include "engine/audio/AudioCapture.h"
#include "engine/audio/WavFile.h"

using namespace eng;
using namespace audiotest;
namespace fs = std::filesystem;

namespace {

// The tests write small sound files into a temporary directory of their own and read them back
// through the clip and WAV loaders. Samples are chosen so that the expected values can be worked
// out by hand. Capture tests step the base fixture's engine in 1/60 s frames of 735 sample frames,
// which fixes the exact length of a recording.
class AudioFilesTest : public AudioTest {
 protected:
  void SetUp() override {
    // This override hides the base version, so it must be called here to reset volume, pause and
    // the recent log.
    AudioTest::SetUp();
    dir = fs::temp_directory_path() / ("audio_test_" + std::to_string(::getpid()) + "_" +
                                       testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string File(const std::string& name) const { return (dir / name).string(); }
  fs::path dir;
};

// Sums in double to keep precision over long recordings; an empty list gives 0 instead of dividing
// by zero.
float Rms(const std::vector<float>& s) {
  double sum = 0;
  for (float v : s) sum += double(v) * v;
  return s.empty() ? 0 : float(std::sqrt(sum / double(s.size())));
}

// A minimal hand-built file: mono float32 at another rate.
void WriteFloatWav(const std::string& path, int rate, const std::vector<float>& s) {
  std::ofstream f(path, std::ios::binary);
  // Both helpers write a value's bytes as they lie in memory, which matches the format's
  // little-endian order only on a little-endian machine.
  auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  uint32_t bytes = uint32_t(s.size() * 4);
  f.write("RIFF", 4);
  // The size leaves out the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the data
  // header make 36, plus the samples.
  u32(36 + bytes);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(3);
  u16(1);
  u32(uint32_t(rate));
  u32(uint32_t(rate * 4));
  u16(4);
  u16(32);
  f.write("data", 4);
  u32(bytes);
  f.write(reinterpret_cast<const char*>(s.data()), std::streamsize(bytes));
}

TEST_F(AudioFilesTest, WavRoundTripsAndResamples) {
  std::vector<float> st(2000);
  // Even samples are the left channel and odd ones the right. Their different signs and sizes
  // would expose swapped channels.
  for (size_t i = 0; i < st.size(); ++i) st[i] = (i % 2 ? -0.5f : 0.25f) * float(i % 200) / 200;
  AudioClip stereo("s", 2, st);
  ASSERT_TRUE(stereo.WriteWav(File("s.wav")));
  auto back = AudioClip::FromWav(File("s.wav"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->channels(), 2);
  ASSERT_EQ(back->frames(), 1000u);
  // The tolerance is one step of a 16-bit sample.
  for (size_t i = 0; i < st.size(); ++i) EXPECT_NEAR(back->data()[i], st[i], 1.0 / 32767);

  // 22050 Hz float: twice the frames at 44100, values interpolated.
  std::vector<float> ramp(100);
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = float(i) / 100;
  WriteFloatWav(File("f.wav"), 22050, ramp);
  auto up = AudioClip::FromWav(File("f.wav"));
  ASSERT_TRUE(up);
  EXPECT_EQ(up->channels(), 1);
  // The last source frame, 99, lands on output frame 198, so frames 0 to 198 make 199 and not 200.
  EXPECT_EQ(up->frames(), 199u);
  // Output frame 101 is source position 50.5, halfway between 0.50 and 0.51.
  EXPECT_NEAR(up->Sample(101, 0), 0.505f, 1e-6);
}

TEST_F(AudioFilesTest, BadFilesLogAndYieldNull) {
  { std::ofstream(File("junk.wav")) << "this is not audio"; }
  WriteFloatWav(File("cut.wav"), 44100, {0.1f, 0.2f});
  // The whole file is 44 header bytes plus 8 of samples; 30 bytes end inside the format chunk.
  fs::resize_file(File("cut.wav"), 30);  // header cut short
  for (const char* name : {"junk.wav", "cut.wav", "absent.wav"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(AudioClip::FromWav(File(name)), nullptr);
    EXPECT_TRUE(log::Contains(name));
  }
}

TEST_F(AudioFilesTest, ClipsByPathAreMadeOnceFoundInFilesOrSilent) {
  int made = 0;
  audio::RegisterClip("Test/beep", [&] {
    ++made;
    return AudioClip("beep", 1, std::vector<float>(100, 0.1f));
  });
  audio::RegisterClipAlias("Test/alias", "Test/beep");
  auto a = audio::LoadClip("Test/beep");
  EXPECT_EQ(audio::LoadClip("Test/beep"), a);
  EXPECT_EQ(audio::LoadClip("Test/alias"), a);
  // Three loads, one of them through the alias, ran the factory once and shared one clip.
  EXPECT_EQ(made, 1);
  EXPECT_EQ(a->frames(), 100u);

  fs::create_directories(dir / "Sound");
  AudioClip("x", 1, std::vector<float>(50, 0.5f)).WriteWav(File("Sound/fromfile.wav"));
  audio::SetResourceFolder(dir.string());
  EXPECT_TRUE(audio::HasClip("Sound/fromfile"));
  // The resource path leaves out the .wav ending that the file on disk has.
  EXPECT_EQ(audio::LoadClip("Sound/fromfile")->frames(), 50u);

  EXPECT_FALSE(audio::HasClip("Sound/none"));
  auto missing = audio::LoadClip("Sound/none");
  // A missing clip comes back as an empty clip, not as null, so callers can play it without a
  // check.
  ASSERT_TRUE(missing);
  EXPECT_TRUE(missing->empty());
  // A second load, so that the count below shows the missing path is logged only once.
  audio::LoadClip("Sound/none");
  auto lines = log::Recent();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.find("Sound/none") != std::string::npos; }), 1);
  audio::SetResourceFolder("");

  auto* src = NewSource(missing);  // playing a missing clip is harmless
  src->Play();
  Run(kDt);
  EXPECT_EQ(MixPeak(), 0.0f);
}

TEST_F(AudioFilesTest, CaptureRecordsTheMix) {
  ASSERT_TRUE(audio::StartCapture(File("tone.wav")));
  auto* src = NewSource(Tone(440, 1, 0.5f));
  src->Play();
  Run(0.5f);
  audio::StopCapture();
  Run(0.5f);  // not recorded any more

  wav::Data d;
  std::string error;
  ASSERT_TRUE(wav::Read(File("tone.wav"), d, error)) << error;
  EXPECT_EQ(d.channels, 2);
  EXPECT_EQ(d.sampleRate, 44100);
  // Half a second is 30 steps of 735 frames in two channels: 44100 samples. The later half second
  // must add nothing.
  EXPECT_EQ(d.samples.size(), size_t(2 * 30 * kFramesPerStep));
  float peak = 0;
  for (float v : d.samples) peak = std::max(peak, std::fabs(v));
  EXPECT_NEAR(peak, 0.5f, 0.01f);
  // A sine's RMS is its peak over the square root of two, about 0.354 here. It holds across both
  // channels only if each carries the tone at full level.
  EXPECT_NEAR(Rms(d.samples), 0.5f / std::sqrt(2.0f), 0.01f);
}

TEST_F(AudioFilesTest, CaptureOfNothingIsSilentAndFinishedWithTheEngine) {
  ASSERT_TRUE(audio::StartCapture(File("quiet.wav")));
  Run(0.25f);
  engine.reset();  // no StopCapture: the audio system finishes the file
  wav::Data d;
  std::string error;
  ASSERT_TRUE(wav::Read(File("quiet.wav"), d, error)) << error;
  // A quarter second is 15 steps, so 22050 samples are written even though no source played.
  EXPECT_EQ(d.samples.size(), size_t(2 * 15 * kFramesPerStep));
  EXPECT_EQ(Rms(d.samples), 0.0f);

  EXPECT_FALSE(audio::StartCapture(File("no_engine.wav")));
  // With an engine running again, the next failure can only come from the missing directory.
  engine = std::make_unique<Engine>();
  EXPECT_FALSE(audio::StartCapture((dir / "no" / "such" / "dir.wav").string()));
}

}  // namespace
