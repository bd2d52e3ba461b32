// The preference store: typed values, persistence across processes, crashes
// in the middle of a save, damaged files, and the module that flushes it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsModule.h"

using namespace eng;
namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = fs::temp_directory_path() /
          ("soccer-prefs-" + std::string(info->name()) + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    log::ClearRecent();
  }
  void TearDown() override {
    PlayerPrefs::Close();
    fs::remove_all(dir);
  }
  fs::path file() const { return dir / "prefs.sqlite"; }
  // Closes and reopens the store, as the next run of the game would.
  void Reopen() {
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
  }
  fs::path dir;
};

// Runs `child` in a new process; returns its exit code.
template <class F>
int InChild(F child) {
  pid_t pid = fork();
  if (pid == 0) {
    int code = child();
    _exit(code);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// Reads one value straight from the file, bypassing the store.
std::string StoredText(const fs::path& file, const std::string& key) {
  sqlite3* db = nullptr;
  std::string out = "<none>";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT coalesce(int_value, real_value, text_value) FROM prefs WHERE key = ?", -1, &st,
                       nullptr);
    sqlite3_bind_text(st, 1, key.data(), int(key.size()), SQLITE_STATIC);
    if (sqlite3_step(st) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return out;
}

// Keys are data, never SQL: quotes, placeholders, format specifiers, embedded
// NULs, non-ASCII and the empty key all round-trip.
const std::string kOddKeys[] = {
    "'; DROP TABLE prefs; --", "?1", "%s%n", "a\0b"s, "ключ/鍵", "", "key with spaces\nand a newline",
};

// ---------------------------------------------------------------------------
// Types and defaults
// ---------------------------------------------------------------------------

TEST_F(PrefsTest, TypesAndDefaultsInMemoryAndAfterReopening) {
  ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
  PlayerPrefs::SetInt("coins", 1250);
  PlayerPrefs::SetInt("negative", -7);
  PlayerPrefs::SetFloat("volume", 0.35f);
  PlayerPrefs::SetString("name", "Keeper \"One\"\0x"s);
  PlayerPrefs::SetInt("retyped", 3);
  PlayerPrefs::SetString("retyped", "now a string");  // a key holds one type at a time

  struct Case {
    const char* key;
    int asInt;
    float asFloat;
    std::string asString;
    bool has;
  };
  // Reads with defaults 99, 9.5 and "def": another type reads as the default.
  const Case cases[] = {
      {"coins", 1250, 9.5f, "def", true},
      {"negative", -7, 9.5f, "def", true},
      {"volume", 99, 0.35f, "def", true},  // GetInt of a float key: the default
      {"name", 99, 9.5f, "Keeper \"One\"\0x"s, true},
      {"retyped", 99, 9.5f, "now a string", true},
      {"missing", 99, 9.5f, "def", false},
  };
  for (const char* phase : {"in memory", "after reopening"}) {
    SCOPED_TRACE(phase);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.key);
      EXPECT_EQ(PlayerPrefs::GetInt(c.key, 99), c.asInt);
      EXPECT_EQ(PlayerPrefs::GetFloat(c.key, 9.5f), c.asFloat);
      EXPECT_EQ(PlayerPrefs::GetString(c.key, "def"), c.asString);
      EXPECT_EQ(PlayerPrefs::HasKey(c.key), c.has);
    }
    EXPECT_EQ(PlayerPrefs::All().size(), 5u);
    Reopen();  // Close saves
  }
}

TEST_F(PrefsTest, NonFiniteFloatsAreRefused) {
  PlayerPrefs::OpenInMemory();
  PlayerPrefs::SetFloat("speed", 2.5f);
  PlayerPrefs::SetFloat("speed", std::nanf(""));
  PlayerPrefs::SetFloat("speed", INFINITY);
  EXPECT_EQ(PlayerPrefs::GetFloat("speed"), 2.5f);
  EXPECT_TRUE(log::Contains("speed"));
}

// Runs SQL straight on the store file, as a player editing it by hand would.
void EditFile(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
  sqlite3_free(err);
  sqlite3_close(db);
}

// What the writer refuses, the loader does not accept either: infinities and
// a double too large for a float read as absent, and the next save is quiet.
TEST_F(PrefsTest, NonFiniteStoredFloatsReadAsAbsent) {
  ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
  PlayerPrefs::SetFloat("volume", 0.5f);
  PlayerPrefs::Close();
  EditFile(file(),
           "INSERT INTO prefs VALUES('inf', 'float', NULL, 9e999, NULL);"
           "INSERT INTO prefs VALUES('minusinf', 'float', NULL, -9e999, NULL);"
           "INSERT INTO prefs VALUES('huge', 'float', NULL, 1e300, NULL);"
           "INSERT INTO prefs VALUES('large', 'float', NULL, 3e38, NULL);");
  ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
  for (const char* key : {"inf", "minusinf", "huge"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(PlayerPrefs::HasKey(key));
    EXPECT_EQ(PlayerPrefs::GetFloat(key, 5.0f), 5.0f);
  }
  EXPECT_EQ(PlayerPrefs::GetFloat("large"), 3e38f);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
  log::ClearRecent();
  PlayerPrefs::SetFloat("volume", 0.25f);
  PlayerPrefs::Save();
  EXPECT_TRUE(PlayerPrefs::LastSave().ok);
  EXPECT_FALSE(log::Contains("refused"));
}

// A text far longer than any the game keeps reads as the default through the
// capped read, without being copied; the plain read still sees all of it.
TEST_F(PrefsTest, CappedTextReadGivesTheDefaultForALongerText) {
  PlayerPrefs::OpenInMemory();
  PlayerPrefs::SetString("flag", std::string(1000, 'x'));
  PlayerPrefs::SetString("short", "True");
  PlayerPrefs::SetInt("number", 3);
  EXPECT_EQ(PlayerPrefs::GetString("flag", "False", 16), "False");
  EXPECT_EQ(PlayerPrefs::GetString("flag", "False", 1000), std::string(1000, 'x'));
  EXPECT_EQ(PlayerPrefs::GetString("short", "False", 16), "True");
  EXPECT_EQ(PlayerPrefs::GetString("number", "none", 16), "none");
  EXPECT_EQ(PlayerPrefs::StringLength("flag"), 1000u);
  EXPECT_EQ(PlayerPrefs::StringLength("number"), 0u);
  EXPECT_EQ(PlayerPrefs::StringLength("missing"), 0u);
}

// ---------------------------------------------------------------------------
// Persistence
// ---------------------------------------------------------------------------

TEST_F(PrefsTest, AnotherProcessReadsWhatWasSaved) {
  // The child writes and saves, then dies without any cleanup.
  int code = InChild([&] {
    if (!PlayerPrefs::Open(dir.string())) return 1;
    PlayerPrefs::SetInt("level", 12);
    PlayerPrefs::SetFloat("music", 0.75f);
    PlayerPrefs::SetString("team", "Reds");
    for (size_t i = 0; i < std::size(kOddKeys); ++i) PlayerPrefs::SetInt(kOddKeys[i], int(i));
    PlayerPrefs::Save();
    return 0;
  });
  ASSERT_EQ(code, 0);
  ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
  EXPECT_EQ(PlayerPrefs::FilePath(), file().string());
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 12);
  EXPECT_EQ(PlayerPrefs::GetFloat("music"), 0.75f);
  EXPECT_EQ(PlayerPrefs::GetString("team"), "Reds");
  for (size_t i = 0; i < std::size(kOddKeys); ++i) EXPECT_EQ(PlayerPrefs::GetInt(kOddKeys[i], -1), int(i));
  EXPECT_EQ(PlayerPrefs::All().size(), 3 + std::size(kOddKeys));

  // And the other way: this process saves, a new one reads.
  PlayerPrefs::SetString("team", "Blues");
  PlayerPrefs::DeleteKey("level");
  PlayerPrefs::Close();
  code = InChild([&] {
    if (!PlayerPrefs::Open(dir.string())) return 1;
    if (PlayerPrefs::GetString("team") != "Blues") return 2;
    if (PlayerPrefs::HasKey("level")) return 3;
    if (PlayerPrefs::GetFloat("music") != 0.75f) return 4;
    return 0;
  });
  EXPECT_EQ(code, 0);
}

TEST_F(PrefsTest, UnsavedChangesDoNotReachTheFile) {
  ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
  PlayerPrefs::SetInt("kept", 1);
  PlayerPrefs::Save();
  PlayerPrefs::SetInt("kept", 2);
  PlayerPrefs::SetInt("pending", 3);
  EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges());
  // What a crash now would leave behind:
  EXPECT_EQ(StoredText(file(), "kept"), "1");
  EXPECT_EQ(StoredText(file(), "pending"), "<none>");
  PlayerPrefs::Save();
  EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
  EXPECT_EQ(StoredText(file(), "kept"), "2");
  EXPECT_EQ(StoredText(file(), "pending"), "3");
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllPersistAfterSave) {
  ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
  for (const char* k : {"a", "b", "c"}) PlayerPrefs::SetInt(k, 1);
  PlayerPrefs::Save();
  PlayerPrefs::DeleteKey("b");
  PlayerPrefs::DeleteKey("never-there");
  PlayerPrefs::Save();
  Reopen();
  EXPECT_TRUE(PlayerPrefs::HasKey("a"));
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  EXPECT_TRUE(PlayerPrefs::HasKey("c"));

  // DeleteAll, then a write in the same flush: only the new key survives.
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  PlayerPrefs::SetString("d", "fresh");
  PlayerPrefs::Save();
  Reopen();
  auto all = PlayerPrefs::All();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].first, "d");

  // A deleted key set again in the same flush is written, not deleted.
  PlayerPrefs::DeleteKey("d");
  PlayerPrefs::SetInt("d", 4);
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("d"), 4);
}

// Spoils a store file the way disks, crashes and curious players do.
void Damage(const fs::path& p, const std::string& how) {
  if (how == "garbage") {
    std::string bytes(fs::file_size(p), '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = char((i * 7919 + 13) % 251);
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
  } else if (how == "truncated") {
    fs::resize_file(p, fs::file_size(p) / 2);
  } else if (how == "empty") {
    fs::resize_file(p, 0);
  } else if (how == "text") {
    std::ofstream(p, std::ios::trunc) << "coins=1250\nvolume=0.5\n";
  } else if (how == "header") {  // a valid start, rubbish pages after it
    std::fstream f(p, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(100);
    std::string junk(fs::file_size(p) - 100, '\x5a');
    f.write(junk.data(), std::streamsize(junk.size()));
  } else if (how == "dropped") {  // the store's own table gone, its version left
    EditFile(p, "DROP TABLE prefs");
  } else {  // a healthy database with some other program's tables
    fs::remove(p);
    sqlite3* db = nullptr;
    sqlite3_open(p.c_str(), &db);
    const char* sql = how == "schema" ? "CREATE TABLE prefs(k TEXT, v TEXT); INSERT INTO prefs VALUES('a','b');"
                                      : "CREATE TABLE scores(player TEXT, points INTEGER);";
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
}

// A crash in the middle of a big flush leaves the store of the flush before
// it, or the new one, but never a mix; so does the backup copy. The child
// flushes generation after generation of 10000 keys and is killed at a
// different moment each time.
TEST_F(PrefsTest, KillDuringSaveKeepsThePreviousSave) {
  constexpr int kKeys = 10000;
  auto key = [](int i) { return "k" + std::to_string(i); };
  ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
  for (int i = 0; i < kKeys; ++i) PlayerPrefs::SetInt(key(i), 0);
  PlayerPrefs::SetInt("generation", 0);
  PlayerPrefs::Close();

  int generation = 0;
  int midSaveKills = 0;
  for (int attempt = 0; attempt < 16 && (attempt < 4 || midSaveKills < 3); ++attempt) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      if (!PlayerPrefs::Open(dir.string())) _exit(1);
      for (int g = PlayerPrefs::GetInt("generation") + 1;; ++g) {
        for (int i = 0; i < kKeys; ++i) PlayerPrefs::SetInt(key(i), g);
        PlayerPrefs::SetInt("generation", g);
        int begin = -g;  // negative: this flush started; positive: it finished
        (void)!write(fds[1], &begin, sizeof begin);
        PlayerPrefs::Save();
        (void)!write(fds[1], &g, sizeof g);
      }
    }
    close(fds[1]);
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + 13 * attempt));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own";
    int lastDone = generation, msg = 0, lastMsg = 0;
    while (read(fds[0], &msg, sizeof msg) == sizeof msg) {
      lastMsg = msg;
      if (msg > 0) lastDone = msg;
    }
    close(fds[0]);
    if (lastMsg < 0) ++midSaveKills;

    ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
    int g = PlayerPrefs::GetInt("generation", -1);
    // The flush that was cut short may or may not have committed; nothing in between.
    EXPECT_TRUE(g == lastDone || g == lastDone + 1) << "generation " << g << " after " << lastDone;
    int wrong = 0;
    for (int i = 0; i < kKeys; ++i) wrong += PlayerPrefs::GetInt(key(i), -1) != g;
    EXPECT_EQ(wrong, 0) << "keys from another generation than " << g;
    EXPECT_FALSE(log::Contains("corrupt"));
    PlayerPrefs::Close();
    generation = g;

    // The backup, possibly cut short too, still restores a whole generation.
    fs::path copy = dir.string() + "-copy";
    fs::remove_all(copy);
    fs::copy(dir, copy, fs::copy_options::recursive);
    Damage(copy / "prefs.sqlite", "garbage");
    ASSERT_TRUE(PlayerPrefs::Open(copy.string()));
    int b = PlayerPrefs::GetInt("generation", -1);
    EXPECT_TRUE(b <= g && b >= lastDone) << "backup generation " << b << " after " << lastDone;
    wrong = 0;
    for (int i = 0; i < kKeys; ++i) wrong += PlayerPrefs::GetInt(key(i), -1) != b;
    EXPECT_EQ(wrong, 0) << "backup keys from another generation than " << b;
    PlayerPrefs::Close();
    fs::remove_all(copy);
    log::ClearRecent();
  }
  EXPECT_GE(midSaveKills, 1) << "no kill landed inside a flush";
  std::cout << "[ note ] " << midSaveKills << " kills landed inside a flush\n";
}

// ---------------------------------------------------------------------------
// Damaged files
// ---------------------------------------------------------------------------

TEST_F(PrefsTest, DamagedFileIsMovedAsideAndTheBackupComesBack) {
  for (const char* how : {"garbage", "truncated", "empty", "text", "header", "schema", "foreign", "dropped"}) {
    SCOPED_TRACE(how);
    fs::remove_all(dir);
    ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
    for (int i = 0; i < 200; ++i) PlayerPrefs::SetInt("goal" + std::to_string(i), i);  // a few pages
    PlayerPrefs::SetString("team", "Greens");
    PlayerPrefs::SetFloat("volume", 0.5f);
    PlayerPrefs::Close();
    ASSERT_TRUE(fs::exists(file().string() + ".bak"));
    Damage(file(), how);
    std::string damaged;
    {
      std::ifstream in(file(), std::ios::binary);
      damaged.assign(std::istreambuf_iterator<char>(in), {});
    }

    log::ClearRecent();
    ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
    const fs::path aside = file().string() + ".corrupt-1";
    EXPECT_TRUE(log::Contains(aside.string())) << "the log names the moved file";
    ASSERT_TRUE(fs::exists(aside));
    {
      std::ifstream in(aside, std::ios::binary);
      EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == damaged) << "moved, not rewritten";
    }
    EXPECT_EQ(PlayerPrefs::GetString("team"), "Greens");
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("goal199"), 199);
    EXPECT_EQ(PlayerPrefs::All().size(), 202u);

    // The restored store works like any other, and keeps working after the next run.
    PlayerPrefs::SetInt("after", 1);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("team"), "Greens");
    PlayerPrefs::Close();
  }
}

TEST_F(PrefsTest, DamageWithoutAGoodBackupStartsFresh) {
  ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
  PlayerPrefs::SetInt("coins", 5);
  PlayerPrefs::Close();
  const std::string bak = file().string() + ".bak";

  // No backup at all.
  fs::remove(bak);
  Damage(file(), "garbage");
  ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
  EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
  EXPECT_TRUE(fs::exists(file().string() + ".corrupt-1"));
  PlayerPrefs::SetInt("coins", 6);
  PlayerPrefs::Close();

  // The backup is damaged as well: both are set aside (never deleted: the
  // player may want them back), the store starts empty, and a second damaged
  // file gets the next free number.
  Damage(file(), "truncated");
  Damage(bak, "garbage");
  std::string damagedBackup;
  {
    std::ifstream in(bak, std::ios::binary);
    damagedBackup.assign(std::istreambuf_iterator<char>(in), {});
  }
  log::ClearRecent();
  ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
  EXPECT_TRUE(PlayerPrefs::All().empty());
  EXPECT_TRUE(fs::exists(file().string() + ".corrupt-2"));
  EXPECT_TRUE(log::Contains(bak + ".corrupt-1")) << "the log names the moved backup";
  {
    std::ifstream in(bak + ".corrupt-1", std::ios::binary);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == damagedBackup) << "moved, not rewritten";
  }
  PlayerPrefs::SetInt("coins", 7);
  PlayerPrefs::Save();  // writes a healthy backup over the damaged one
  PlayerPrefs::Close();
  Damage(file(), "garbage");
  ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 7);
}

TEST_F(PrefsTest, UnusableFolderFallsBackToMemory) {
  fs::create_directories(dir);
  std::ofstream(dir / "plain-file") << "x";
  log::ClearRecent();
  EXPECT_FALSE(PlayerPrefs::Open((dir / "plain-file" / "sub").string()));
  EXPECT_TRUE(log::Contains("plain-file"));
  EXPECT_EQ(PlayerPrefs::FilePath(), "");
  PlayerPrefs::SetInt("coins", 3);
  PlayerPrefs::Save();
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 3);

  // A folder where the store file should be is just as unusable.
  fs::create_directories(dir / "store" / "prefs.sqlite");
  EXPECT_FALSE(PlayerPrefs::Open((dir / "store").string()));
  EXPECT_FALSE(fs::exists(dir / "store" / "prefs.sqlite.corrupt-1")) << "not mistaken for damage";
}

// A folder the game may read but not write (a read-only mount, another
// user's files): the stored values stay, one warning says progress cannot be
// saved, and the run goes on in memory without touching the file.
TEST_F(PrefsTest, ReadOnlyFolderKeepsTheStoredValues) {
  ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
  PlayerPrefs::SetInt("coins", 1250);
  PlayerPrefs::SetString("team", "Reds");
  PlayerPrefs::Close();
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                           fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  const auto before = fs::last_write_time(file());
  // Root writes anywhere: the reader runs as an ordinary user then.
  int code = InChild([&] {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 10;
    log::ClearRecent();
    if (!PlayerPrefs::Open(dir.string())) return 1;
    if (!PlayerPrefs::IsReadOnly()) return 2;
    if (PlayerPrefs::GetInt("coins") != 1250 || PlayerPrefs::GetString("team") != "Reds") return 3;
    if (!log::Contains("cannot be saved")) return 4;
    PlayerPrefs::SetInt("coins", 1300);
    PlayerPrefs::Save();
    PlayerPrefs::Commit();
    if (PlayerPrefs::GetInt("coins") != 1300) return 5;
    int warnings = 0;
    for (auto& line : log::Recent()) warnings += line.find("cannot be saved") != std::string::npos;
    if (warnings != 1) return 6;
    PlayerPrefs::Close();
    return 0;
  });
  fs::permissions(dir, fs::perms::owner_all);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(fs::last_write_time(file()), before);
  EXPECT_FALSE(fs::exists(file().string() + ".corrupt-1"));
  ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1250);
}

TEST_F(PrefsTest, DefaultFolderIsTheXdgDataFolder) {
  const char* old = std::getenv("XDG_DATA_HOME");
  std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", (dir / "xdg").c_str(), 1);
  EXPECT_TRUE(PlayerPrefs::Open(""));
  EXPECT_EQ(PlayerPrefs::FilePath(), (dir / "xdg" / "soccer" / "prefs.sqlite").string());
  PlayerPrefs::Close();
  old ? setenv("XDG_DATA_HOME", saved.c_str(), 1) : unsetenv("XDG_DATA_HOME");
}

// ---------------------------------------------------------------------------
// Cost of a flush
// ---------------------------------------------------------------------------

TEST_F(PrefsTest, ThreeHundredTypedUpsertsInOneSave) {
  ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
  auto fill = [](int round) {
    for (int i = 0; i < 100; ++i) {
      PlayerPrefs::SetInt("int" + std::to_string(i), i + round);
      PlayerPrefs::SetFloat("float" + std::to_string(i), float(i + round) * 0.5f);
      PlayerPrefs::SetString("text" + std::to_string(i), "value " + std::to_string(i + round));
    }
  };
  fill(0);
  PlayerPrefs::Save();  // inserts
  std::vector<double> commit, backup;
  for (int round = 1; round <= 21; ++round) {  // updates of existing rows
    fill(round);
    PlayerPrefs::Save();
    auto r = PlayerPrefs::LastSave();
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.changes, 300);
    commit.push_back(r.commitMs);
    backup.push_back(r.backupMs);
  }
  std::sort(commit.begin(), commit.end());
  std::sort(backup.begin(), backup.end());
  std::cout << "[ figure ] 300 typed upserts in one transaction: median " << commit[10] << " ms, best "
            << commit[0] << " ms; backup copy median " << backup[10] << " ms\n";
  RecordProperty("commit_median_ms", std::to_string(commit[10]));
  EXPECT_LT(commit[10], 10.0);  // budget is 1 ms; a transaction per key would take far longer
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetString("text99"), "value 120");  // 99 + the last round
}

// ---------------------------------------------------------------------------
// The module
// ---------------------------------------------------------------------------

TEST_F(PrefsTest, ModuleSavesAtSceneChangeAndShutdownAndShowsState) {
  ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
  {
    Engine engine;
    engine.GetModule<PrefsModule>();
    PlayerPrefs::SetInt("coins", 40);
    PlayerPrefs::SetFloat("volume", 0.1f);
    PlayerPrefs::SetString("team", "Reds");
    PlayerPrefs::SetString("bad\xff", "bytes\xc3");

    nlohmann::json state;
    engine.WriteState(state);
    const auto& prefs = state["prefs"];
    EXPECT_TRUE(prefs["coins"].is_number_integer());
    EXPECT_EQ(prefs["coins"], 40);
    EXPECT_TRUE(prefs["volume"].is_number_float());
    EXPECT_EQ(prefs["volume"].get<double>(), 0.1);  // the float as written, not 0.10000000149
    EXPECT_EQ(prefs["team"], "Reds");
    EXPECT_EQ(prefs["bad\xef\xbf\xbd"], "bytes\xef\xbf\xbd");
    EXPECT_NO_THROW(state.dump());

    EXPECT_EQ(StoredText(file(), "coins"), "<none>");
    engine.NotifySceneWillUnload();
    EXPECT_EQ(StoredText(file(), "coins"), "40");
    PlayerPrefs::SetInt("coins", 41);
  }  // the engine goes: the module saves
  EXPECT_EQ(StoredText(file(), "coins"), "41");
}

// Whatever a frame writes is on disk when the frame ends: a process killed in
// the next frame (here: without any cleanup) loses nothing it showed. The
// backup copy is not made every frame, only every few seconds.
TEST_F(PrefsTest, ValuesWrittenInAFrameSurviveAKillAfterIt) {
  int code = InChild([&] {
    if (!PlayerPrefs::Open(dir.string())) return 1;
    Engine engine;
    engine.GetModule<PrefsModule>();
    engine.Frame(1.0f / 60);
    PlayerPrefs::SetInt("PlayerMoney", 550);
    engine.Frame(1.0f / 60);
    if (PlayerPrefs::HasUnsavedChanges()) return 2;
    PlayerPrefs::SetInt("PlayerMoney", 600);
    engine.Frame(1.0f / 60);
    if (PlayerPrefs::LastSave().backupMs != 0) return 3;  // the copy waits
    kill(getpid(), SIGKILL);
    return 4;
  });
  EXPECT_EQ(code, 100 + SIGKILL);
  EXPECT_EQ(StoredText(file(), "PlayerMoney"), "600");
  ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerMoney"), 600);
  EXPECT_FALSE(log::Contains("corrupt"));
}

}  // namespace
