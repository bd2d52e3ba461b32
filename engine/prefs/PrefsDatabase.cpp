#include "engine/prefs/PrefsDatabase.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// No CHECK on `type`: with one, SQLite 3.40 runs every upsert through two
// temporary tables and a flush gets ten times slower. The loader checks types.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL,"
    " int_value INTEGER,"
    " real_value REAL,"
    " text_value TEXT"
    ") STRICT, WITHOUT ROWID";
// Written to user_version when the table is created. The check at load goes by kColumns, so a
// change of layout has to alter kCreateTable and kColumns together.
constexpr int kSchemaVersion = 1;

// The layout kCreateTable makes, as pragma_table_info reports it (name, type, pk).
constexpr const char* kColumns[][3] = {
    {"key", "TEXT", "1"},       {"type", "TEXT", "0"},       {"int_value", "INTEGER", "0"},
    {"real_value", "REAL", "0"}, {"text_value", "TEXT", "0"},
};

bool IsCorruption(int rc) {
  // Extended codes carry the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
  // 0xff is 11, SQLITE_CORRUPT. A busy or I/O error does not match, so it never gets a file moved
  // aside.
  int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

using Rows = std::vector<std::vector<std::string>>;

// Runs `sql` and collects every row as text (NULL reads as "").
int Query(sqlite3* db, const char* sql, Rows& rows) {
  rows.clear();
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    auto& row = rows.emplace_back();
    for (int i = 0, n = sqlite3_column_count(st); i < n; ++i) {
      auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
      row.emplace_back(text ? text : "");
    }
  }
  sqlite3_finalize(st);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// A text or blob column as bytes (embedded NULs kept; NULL reads as "").
std::string ColumnString(sqlite3_stmt* st, int i) {
  // The pointer is fetched before the size because this call may convert the value. It holds only
  // until the next step, so the bytes are copied.
  const void* data = sqlite3_column_blob(st, i);
  int size = sqlite3_column_bytes(st, i);
  return data ? std::string(static_cast<const char*>(data), size_t(size)) : std::string();
}

// Steps a prepared statement once and resets it for the next use.
int StepOnce(sqlite3_stmt* st) {
  // The result is taken before the reset, which readies the statement but keeps its bound
  // parameters.
  int rc = sqlite3_step(st);
  sqlite3_reset(st);
  return rc;
}

// Checks that `db` is a healthy preference store (or an empty database) and
// reads its values. Only reads: a file found damaged is moved aside untouched.
int CheckAndLoad(sqlite3* db, PrefsDatabase::Values& out, std::string& why, bool& corrupt, bool& hasTable) {
  corrupt = false;
  hasTable = false;
  out.clear();
  Rows rows;
  auto failed = [&](int rc) {
    why = sqlite3_errmsg(db);
    corrupt = IsCorruption(rc);
    return rc;
  };
  if (int rc = Query(db, "PRAGMA quick_check", rows); rc != SQLITE_OK) return failed(rc);
  if (rows.size() != 1 || rows[0].empty() || rows[0][0] != "ok") {
    why = "integrity check failed: " + (rows.empty() || rows[0].empty() ? "no answer" : rows[0][0]);
    corrupt = true;
    return SQLITE_CORRUPT;
  }

  if (int rc = Query(db, "SELECT name FROM sqlite_schema WHERE type = 'table'", rows); rc != SQLITE_OK)
    return failed(rc);
  for (auto& r : rows) hasTable |= r[0] == "prefs";
  if (!hasTable) {
    if (!rows.empty()) {
      why = "it holds other tables than the preference table";
      corrupt = true;
      return SQLITE_CORRUPT;
    }
    // The table and the version are written together when a store is made:
    // a version without the table is a store that lost it, not a new one.
    if (int rc = Query(db, "PRAGMA user_version", rows); rc != SQLITE_OK) return failed(rc);
    if (!rows.empty() && rows[0][0] != "0") {
      why = "its preference table is missing";
      corrupt = true;
      return SQLITE_CORRUPT;
    }
    return SQLITE_OK;
  }

  if (int rc = Query(db, "SELECT name, type, pk FROM pragma_table_info('prefs')", rows); rc != SQLITE_OK)
    return failed(rc);
  bool layoutOk = rows.size() == std::size(kColumns);
  for (size_t i = 0; layoutOk && i < rows.size(); ++i)
    for (int k = 0; k < 3; ++k) layoutOk &= rows[i][size_t(k)] == kColumns[i][k];
  if (layoutOk) {
    if (int rc = Query(db, "SELECT strict FROM pragma_table_list WHERE schema = 'main' AND name = 'prefs'", rows);
        rc != SQLITE_OK)
      return failed(rc);
    layoutOk = rows.size() == 1 && rows[0][0] == "1";
  }
  if (!layoutOk) {
    why = "its preference table has another layout";
    corrupt = true;
    return SQLITE_CORRUPT;
  }

  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT key, type, int_value, real_value, text_value FROM prefs", -1,
                              &st, nullptr);
  if (rc != SQLITE_OK) return failed(rc);
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    std::string key = ColumnString(st, 0);
    std::string type = ColumnString(st, 1);
    if (type == "int" && sqlite3_column_type(st, 2) == SQLITE_INTEGER) {
      sqlite3_int64 v = sqlite3_column_int64(st, 2);
      if (v >= INT_MIN && v <= INT_MAX) {
        out[key] = int(v);
        continue;
      }
    } else if (type == "float" && sqlite3_column_type(st, 3) == SQLITE_FLOAT) {
      // The writer refuses infinities and NaN; one put in by hand (or a double
      // too large for a float) reads as absent, so the default applies.
      double v = sqlite3_column_double(st, 3);
      if (std::isfinite(v) && std::isfinite(float(v))) {
        out[key] = float(v);
        continue;
      }
    } else if (type == "string" && sqlite3_column_type(st, 4) == SQLITE_TEXT) {
      out[key] = ColumnString(st, 4);
      continue;
    }
    log::Warn("prefs: ignoring the stored key '{}': its {} value is missing or out of range", key, type);
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) return failed(rc);
  return SQLITE_OK;
}

// Moves a damaged store (with its write-ahead log, if any) to the first free
// "<path>.corrupt-<n>" and returns that name; "" when it could not be moved.
std::string MoveAside(const std::string& path) {
  std::error_code ec;
  std::string aside;
  for (int n = 1; n < 100000; ++n) {
    aside = path + ".corrupt-" + std::to_string(n);
    if (!fs::exists(aside, ec)) break;
  }
  fs::rename(path, aside, ec);
  if (ec) {
    log::Error("prefs: cannot move {} to {}: {}", path, aside, ec.message());
    return "";
  }
  // SQLite finds these files by the database name plus the suffix, so they must follow the rename:
  // "x-wal" becomes "x.corrupt-1-wal". Left behind, a log could be taken for part of the next
  // store at this path.
  for (const char* suffix : {"-wal", "-journal"})
    if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, aside + suffix, ec);
  // The shared-memory file is only an index of the write-ahead log, and SQLite rebuilds it.
  fs::remove(path + "-shm", ec);
  return aside;
}

void RemoveDatabaseFiles(const std::string& path) {
  std::error_code ec;
  // The empty suffix is the database itself. Files that do not exist are no error.
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(path + suffix, ec);
}

}  // namespace

PrefsDatabase::~PrefsDatabase() { Close(); }

// Finalizing a null statement does nothing, so this also works after a Prepare that stopped
// halfway and when called twice.
void PrefsDatabase::Finalize() {
  for (sqlite3_stmt** st : {&begin_, &commit_, &rollback_, &upsert_, &erase_, &eraseAll_}) {
    sqlite3_finalize(*st);
    *st = nullptr;
  }
}

void PrefsDatabase::Close() {
  Finalize();
  if (db_) sqlite3_close(db_);  // the last connection folds the log back into the file
  db_ = nullptr;
  path_.clear();
  readOnly_ = false;
}

PrefsDatabase::Status PrefsDatabase::TryOpen(const std::string& path, Values& out, std::string& why) {
  out.clear();
  readOnly_ = false;
  std::error_code ec;
  // An empty file next to a backup is a store that lost its contents.
  if (fs::is_regular_file(path, ec) && fs::file_size(path, ec) == 0 && fs::exists(path + ".bak", ec)) {
    why = "the file is empty";
    return Status::Corrupt;
  }
  sqlite3* db = nullptr;
  // One connection used by the main thread only: no per-call locking (it
  // halves the cost of a flush).
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                           nullptr);
  if (rc != SQLITE_OK) {
    why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    return Status::Failed;
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, 2000);
  auto fail = [&](int code) {
    if (why.empty()) why = sqlite3_errmsg(db);
    out.clear();
    sqlite3_close(db);
    return IsCorruption(code) ? Status::Corrupt : Status::Failed;
  };

  bool corrupt = false, hasTable = false;
  rc = CheckAndLoad(db, out, why, corrupt, hasTable);
  if (rc != SQLITE_OK) {
    bool readOnly = sqlite3_db_readonly(db, "main") == 1;
    sqlite3_close(db);
    out.clear();
    // A store in a folder the game may not write to, left without its
    // write-ahead log by the last clean exit: SQLite cannot make the shared
    // memory file it wants next to it, but the file alone holds every value.
    int primary = rc & 0xff;
    if (readOnly && (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN) && !fs::exists(path + "-wal", ec))
      return ReadUnchanging(path, out, why);
    return corrupt ? Status::Corrupt : Status::Failed;
  }

  Rows rows;
  // A file or folder the game may not write to: the values are read, and stay.
  if (sqlite3_db_readonly(db, "main") == 1) return ReadOnly(db, path, why, "the file is read-only");
  if (rc = Query(db, "PRAGMA journal_mode = WAL", rows); rc != SQLITE_OK) {
    if ((rc & 0xff) == SQLITE_READONLY || (rc & 0xff) == SQLITE_CANTOPEN || (rc & 0xff) == SQLITE_PERM)
      return ReadOnly(db, path, why, sqlite3_errmsg(db));
    return fail(rc);
  }
  if (rows.empty() || rows[0][0] != "wal") {
    why = "the file cannot be switched to write-ahead logging";
    return fail(SQLITE_CANTOPEN);
  }
  // With a write-ahead log, NORMAL survives any crash of the game; only a power
  // cut can lose the last flush, never the file.
  sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
  if (!hasTable) {
    std::string sql = std::string(kCreateTable) + "; PRAGMA user_version = " + std::to_string(kSchemaVersion);
    if (rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr); rc != SQLITE_OK) return fail(rc);
  }
  db_ = db;
  path_ = path;
  if (!Prepare()) {
    why = sqlite3_errmsg(db_);
    Close();
    out.clear();
    return Status::Failed;
  }
  return Status::Ok;
}

PrefsDatabase::Status PrefsDatabase::ReadUnchanging(const std::string& path, Values& out, std::string& why) {
  // SQLite's URI form: '%', '?' and '#' in the path are escaped.
  std::string uri = "file:";
  for (char c : path) {
    if (c == '%' || c == '?' || c == '#')
      uri += fmt::format("%{:02X}", int(static_cast<unsigned char>(c)));
    else
      uri += c;
  }
  uri += "?immutable=1";
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
  bool corrupt = false, hasTable = false;
  if (rc == SQLITE_OK) rc = CheckAndLoad(db, out, why, corrupt, hasTable);
  if (rc != SQLITE_OK) {
    if (why.empty()) why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    out.clear();
    return corrupt ? Status::Corrupt : Status::Failed;
  }
  return ReadOnly(db, path, why, "the folder is read-only");
}

PrefsDatabase::Status PrefsDatabase::ReadOnly(sqlite3* db, const std::string& path, std::string& why,
                                               const std::string& reason) {
  why = reason;
  sqlite3_close(db);
  readOnly_ = true;
  path_ = path;
  return Status::ReadOnly;
}

// Compiles the statements once for use in each Commit. BEGIN IMMEDIATE takes the write lock at the
// start, so a busy file shows up before any row is touched.
bool PrefsDatabase::Prepare() {
  struct {
    sqlite3_stmt** st;
    const char* sql;
  } const statements[] = {
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
      {&upsert_,
       "INSERT INTO prefs (key, type, int_value, real_value, text_value) VALUES (?1, ?2, ?3, ?4, ?5)"
       " ON CONFLICT (key) DO UPDATE SET type = excluded.type, int_value = excluded.int_value,"
       " real_value = excluded.real_value, text_value = excluded.text_value"},
      {&erase_, "DELETE FROM prefs WHERE key = ?1"},
      {&eraseAll_, "DELETE FROM prefs"},
  };
  for (auto& s : statements)
    if (sqlite3_prepare_v2(db_, s.sql, -1, s.st, nullptr) != SQLITE_OK) return false;
  return true;
}

bool PrefsDatabase::Open(const std::string& path, Values& out) {
  Close();
  std::string why;
  Status s = TryOpen(path, out, why);
  auto usable = [&] {
    if (s != Status::ReadOnly) return s == Status::Ok;
    log::Warn("prefs: the store file {} cannot be written ({}); its {} values are kept, but progress made "
              "in this run cannot be saved",
              path, why, out.size());
    return true;
  };
  if (s != Status::Corrupt) {
    if (usable()) return true;
  }
  for (int attempt = 0; s == Status::Corrupt && attempt < 2; ++attempt) {
    std::string aside = MoveAside(path);
    if (aside.empty()) break;
    log::Error("prefs: the store file {} is corrupt ({}); moved it aside to {}", path, why, aside);
    // A backup that fails to restore is damaged too: the second round starts empty.
    bool restored = attempt == 0 && RestoreBackup(path);
    if (!restored) log::Warn("prefs: starting with an empty preference store at {}", path);
    why.clear();
    s = TryOpen(path, out, why);
    if (usable()) return true;
  }
  log::Error("prefs: cannot use the store file {} ({}); preferences stay in memory this run", path, why);
  out.clear();
  return false;
}

bool PrefsDatabase::RestoreBackup(const std::string& target) {
  const std::string bak = target + ".bak";
  std::error_code ec;
  if (!fs::is_regular_file(bak, ec)) return false;
  sqlite3* src = nullptr;
  // Read-write, so SQLite can first undo a copy that was cut short.
  int rc = sqlite3_open_v2(bak.c_str(), &src, SQLITE_OPEN_READWRITE, nullptr);
  Values values;
  std::string why;
  bool corrupt = false, hasTable = false;
  if (rc == SQLITE_OK) rc = CheckAndLoad(src, values, why, corrupt, hasTable);
  else why = sqlite3_errstr(rc);
  if (rc != SQLITE_OK) {
    sqlite3_close(src);
    // Kept for the player under a new name rather than overwritten by the next backup.
    std::string aside = corrupt ? MoveAside(bak) : "";
    if (aside.empty())
      log::Warn("prefs: the backup {} cannot be used ({})", bak, why);
    else
      log::Error("prefs: the backup {} cannot be used ({}); moved it aside to {}", bak, why, aside);
    return false;
  }
  RemoveDatabaseFiles(target);
  sqlite3* dst = nullptr;
  rc = sqlite3_open_v2(target.c_str(), &dst, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_backup* b = sqlite3_backup_init(dst, "main", src, "main");
    if (b) {
      rc = sqlite3_backup_step(b, -1);
      int finish = sqlite3_backup_finish(b);
      if (rc == SQLITE_DONE) rc = finish;
    } else {
      rc = sqlite3_errcode(dst);
    }
  }
  if (rc != SQLITE_OK) why = dst ? sqlite3_errmsg(dst) : sqlite3_errstr(rc);
  sqlite3_close(dst);
  sqlite3_close(src);
  if (rc != SQLITE_OK) {
    log::Error("prefs: cannot restore {} from the backup {}: {}", target, bak, why);
    RemoveDatabaseFiles(target);
    return false;
  }
  log::Warn("prefs: restored {} values from the backup {}", values.size(), bak);
  return true;
}

bool PrefsDatabase::Commit(bool wipeAll, const std::vector<Change>& changes) {
  if (!db_) return false;
  auto fail = [&](const char* what, const std::string& key) {
    // Logged before the rollback, which would replace the connection's error message.
    log::Error("prefs: saving {} failed {}{}: {}", path_, what, key.empty() ? "" : " '" + key + "'",
               sqlite3_errmsg(db_));
    // Autocommit is off only inside a transaction. If BEGIN failed, or SQLite already rolled back
    // by itself, there is nothing to undo.
    if (!sqlite3_get_autocommit(db_)) StepOnce(rollback_);
    return false;
  };
  if (StepOnce(begin_) != SQLITE_DONE) return fail("at the start", "");
  // The wipe comes before the changes, so keys set after a DeleteAll survive it.
  if (wipeAll && StepOnce(eraseAll_) != SQLITE_DONE) return fail("while clearing the store", "");
  for (const Change& c : changes) {
    const std::string& key = *c.key;
    sqlite3_stmt* st = c.value ? upsert_ : erase_;
    // SQLITE_STATIC means SQLite does not copy the bytes. The caller's key and value must stay
    // unchanged until the statement has been stepped.
    sqlite3_bind_text(st, 1, key.data(), int(key.size()), SQLITE_STATIC);
    if (c.value) {
      // Bindings outlive a reset. Without these, an int written after a string would carry that
      // string in its text_value.
      sqlite3_bind_null(st, 3);
      sqlite3_bind_null(st, 4);
      sqlite3_bind_null(st, 5);
      if (auto* i = std::get_if<int>(c.value)) {
        // The type names bound here and below must match the ones CheckAndLoad tests, or the rows
        // are ignored at the next load.
        sqlite3_bind_text(st, 2, "int", 3, SQLITE_STATIC);
        sqlite3_bind_int64(st, 3, *i);
      } else if (auto* f = std::get_if<float>(c.value)) {
        sqlite3_bind_text(st, 2, "float", 5, SQLITE_STATIC);
        sqlite3_bind_double(st, 4, double(*f));
      } else {
        const std::string& s = std::get<std::string>(*c.value);
        sqlite3_bind_text(st, 2, "string", 6, SQLITE_STATIC);
        sqlite3_bind_text(st, 5, s.data(), int(s.size()), SQLITE_STATIC);
      }
    }
    if (StepOnce(st) != SQLITE_DONE) return fail(c.value ? "writing" : "deleting", key);
  }
  // Up to this point a failure undoes the whole batch, so the file keeps its previous state.
  if (StepOnce(commit_) != SQLITE_DONE) return fail("at the commit", "");
  return true;
}

bool PrefsDatabase::WriteBackup() {
  if (!db_) return false;
  const std::string bak = backupPath();
  for (int attempt = 0; attempt < 2; ++attempt) {
    sqlite3* dst = nullptr;
    int rc = sqlite3_open_v2(bak.c_str(), &dst, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
      sqlite3_busy_timeout(dst, 2000);
      sqlite3_backup* b = sqlite3_backup_init(dst, "main", db_, "main");
      if (b) {
        rc = sqlite3_backup_step(b, -1);
        int finish = sqlite3_backup_finish(b);
        if (rc == SQLITE_DONE) rc = finish;
      } else {
        rc = sqlite3_extended_errcode(dst);
      }
    }
    std::string why = dst ? sqlite3_errmsg(dst) : sqlite3_errstr(rc);
    sqlite3_close(dst);
    if (rc == SQLITE_OK) return true;
    if (attempt == 0 && IsCorruption(rc)) {
      std::string aside = MoveAside(bak);
      log::Warn("prefs: the backup {} was damaged ({}); moved it aside to {} and writing a new one", bak, why,
                aside.empty() ? "nowhere" : aside);
      if (aside.empty()) RemoveDatabaseFiles(bak);
      continue;
    }
    log::Error("prefs: cannot write the backup {}: {}", bak, why);
    return false;
  }
  return false;
}

}  // namespace eng
