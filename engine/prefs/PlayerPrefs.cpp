/*
 * Keeps every preference in one in-memory map and records which keys changed, so reads never touch
 * the file. Setters and deletes mark keys dirty; Save and Commit both go through Flush, which
 * turns the marks into one database transaction and clears them only if it succeeds. Open and
 * Close replace the whole state: the old store is saved and closed before another is loaded. All
 * calls share the same static store without locking.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefsDatabase.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "prefs.sqlite";

// Every value lives here; the file only sees them at Save().
struct Store {
  std::map<std::string, PlayerPrefs::Value> values;
  // A key listed here but missing from `values` stands for a deletion.
  std::set<std::string> dirty;  // written or deleted since the last Save
  bool wipeAll = false;         // DeleteAll since the last Save
  PrefsDatabase file;
  PlayerPrefs::SaveReport last;
  bool backupOwed = false;  // committed since the last backup copy
  std::chrono::steady_clock::time_point lastBackup{};
};
Store& S() {
  static Store s;
  return s;
}

// Leaves `file`, `last` and `lastBackup` alone, so LastSave() still answers after a Close.
void Reset(Store& s) {
  s.values.clear();
  s.dirty.clear();
  s.wipeAll = false;
  s.backupOwed = false;
}

template <class T>
void Set(const std::string& key, T v) {
  Store& s = S();
  auto it = s.values.find(key);
  if (it != s.values.end()) {
    // Writing the same value again leaves the key clean and costs no commit. The type must match
    // too: storing float 1 over int 1 is a change.
    if (const T* old = std::get_if<T>(&it->second); old && *old == v) return;
    it->second = std::move(v);
  } else {
    s.values.emplace(key, std::move(v));
  }
  s.dirty.insert(key);
}

template <class T>
T GetAs(const std::string& key, const T& def) {
  auto& values = S().values;
  auto it = values.find(key);
  if (it == values.end()) return def;
  const T* v = std::get_if<T>(&it->second);
  return v ? *v : def;
}

double MsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void Backup(Store& s, PlayerPrefs::SaveReport& report) {
  auto t0 = std::chrono::steady_clock::now();
  s.file.WriteBackup();
  report.backupMs = MsSince(t0);
  s.lastBackup = std::chrono::steady_clock::now();
  s.backupOwed = false;
}

// Writes the pending changes in one transaction. The backup copy follows when
// one is owed and either `forceBackup` is set or the last copy is
// kBackupSeconds old; with nothing pending only an owed copy may be written.
void Flush(Store& s, bool forceBackup) {
  PlayerPrefs::SaveReport report;
  report.changes = int(s.dirty.size()) + (s.wipeAll ? 1 : 0);
  auto backupDue = [&] {
    return s.backupOwed && (forceBackup || MsSince(s.lastBackup) >= PlayerPrefs::kBackupSeconds * 1000);
  };
  if (report.changes == 0) {
    // The time goes into the previous report, whose change count and commit time stay as they
    // were.
    if (s.file.isOpen() && backupDue()) Backup(s, s.last);
    return;
  }
  if (!s.file.isOpen()) {  // in memory: nothing to write to
    s.dirty.clear();
    s.wipeAll = false;
    s.last = report;
    return;
  }
  std::vector<PrefsDatabase::Change> changes;
  changes.reserve(s.dirty.size());
  for (const std::string& key : s.dirty) {
    auto it = s.values.find(key);
    // A null value tells the database to delete the row. The entries point into `dirty` and
    // `values`, so neither may change until Commit returns.
    changes.push_back({&key, it == s.values.end() ? nullptr : &it->second});
  }
  auto t0 = std::chrono::steady_clock::now();
  report.ok = s.file.Commit(s.wipeAll, changes);
  report.commitMs = MsSince(t0);
  // After a failed commit the marks stay, and the next flush tries the same changes again.
  if (report.ok) {
    s.dirty.clear();
    s.wipeAll = false;
    s.backupOwed = true;
    if (backupDue()) Backup(s, report);
    log::Debug("prefs: saved {} changes in {:.3f} ms (backup {:.2f} ms)", report.changes, report.commitMs,
               report.backupMs);
  }
  s.last = report;
}

}  // namespace

bool PlayerPrefs::Open(const std::string& dataDir) {
  // Must come first: it saves the old store's pending changes to its own file before `values` is
  // refilled.
  Close();
  Store& s = S();
  std::string dir = dataDir.empty() ? Platform::DataPath() : dataDir;
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec || !fs::is_directory(dir, ec)) {
    log::Error("prefs: cannot use the data folder {} ({}); preferences stay in memory this run", dir,
               ec ? ec.message() : "not a folder");
    return false;
  }
  std::string path = (fs::path(dir) / kFileName).string();
  if (!s.file.Open(path, s.values)) {
    Reset(s);
    return false;
  }
  log::Info("prefs: {} values read from {}", s.values.size(), path);
  if (s.file.readOnly()) return true;  // warned as it opened; the run goes on in memory
  // A run that was killed between its last commit and the backup copy after it
  // left the backup a save behind: bring it up to the store as it opens.
  s.file.WriteBackup();
  // Starts the interval here, so a Commit soon after opening does not make another copy at once.
  s.lastBackup = std::chrono::steady_clock::now();
  return true;
}

void PlayerPrefs::OpenInMemory() { Close(); }

void PlayerPrefs::Close() {
  Store& s = S();
  // The save needs the open file and the values, so it runs before both are dropped.
  if (s.file.isOpen()) Save();
  s.file.Close();
  Reset(s);
}

std::string PlayerPrefs::FilePath() { return S().file.path(); }

void PlayerPrefs::SetInt(const std::string& key, int v) { Set(key, v); }

void PlayerPrefs::SetFloat(const std::string& key, float v) {
  if (!std::isfinite(v)) {
    log::Warn("prefs: refused to store {} under '{}' (not a finite number)", v, key);
    return;
  }
  Set(key, v);
}

void PlayerPrefs::SetString(const std::string& key, const std::string& v) { Set(key, v); }

int PlayerPrefs::GetInt(const std::string& key, int def) { return GetAs(key, def); }
float PlayerPrefs::GetFloat(const std::string& key, float def) { return GetAs(key, def); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& def) { return GetAs(key, def); }

std::string PlayerPrefs::GetString(const std::string& key, const std::string& def, size_t maxLength) {
  // An absent or non-string key has length 0 and falls through to GetAs, which returns `def`. A
  // text of exactly maxLength bytes is still returned.
  return StringLength(key) > maxLength ? def : GetAs(key, def);
}

size_t PlayerPrefs::StringLength(const std::string& key) {
  auto& values = S().values;
  auto it = values.find(key);
  const std::string* v = it == values.end() ? nullptr : std::get_if<std::string>(&it->second);
  return v ? v->size() : 0;
}

bool PlayerPrefs::HasKey(const std::string& key) { return S().values.count(key) > 0; }

void PlayerPrefs::DeleteKey(const std::string& key) {
  Store& s = S();
  // Deleting an absent key marks nothing, so it causes no commit.
  if (s.values.erase(key)) s.dirty.insert(key);
}

void PlayerPrefs::DeleteAll() {
  Store& s = S();
  s.values.clear();
  // The wipe covers the earlier marks. Keys set afterwards are marked anew and written after the
  // wipe in the same transaction: DeleteAll and then one SetInt reports 2 changes.
  s.dirty.clear();
  s.wipeAll = true;
}

// Forces the copy only when one is owed; with no changes and no owed copy, nothing is written.
void PlayerPrefs::Save() { Flush(S(), true); }

void PlayerPrefs::Commit() { Flush(S(), false); }

bool PlayerPrefs::IsReadOnly() { return S().file.readOnly(); }

PlayerPrefs::SaveReport PlayerPrefs::LastSave() { return S().last; }

bool PlayerPrefs::HasUnsavedChanges() { return !S().dirty.empty() || S().wipeAll; }

std::optional<PlayerPrefs::Value> PlayerPrefs::Get(const std::string& key) {
  auto& values = S().values;
  auto it = values.find(key);
  if (it == values.end()) return std::nullopt;
  return it->second;
}

std::vector<std::pair<std::string, PlayerPrefs::Value>> PlayerPrefs::All() {
  auto& values = S().values;
  // Copies the pairs out in key order, since the map is sorted.
  return {values.begin(), values.end()};
}

}  // namespace eng
