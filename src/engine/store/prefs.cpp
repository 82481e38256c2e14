#include "engine/store/prefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
// SQLite's own bound on a file's pages, which lifts a growth bound.
constexpr int64_t kNoPageBound = 4294967294;

// What the player is told, in words: what happened and what to do. The log
// keeps the file's name and the error.
constexpr const char* kFolderReadOnly =
    "Progress can't be saved: the game's folder can't be written. Make it writable, then restart Lumbrel.";
constexpr const char* kAnotherCopy =
    "Another copy of Lumbrel is running with this save, so this copy won't save progress. Close the other "
    "copy, then restart this one.";
constexpr const char* kCantWrite =
    "Progress can't be written to the disk, so some of it isn't saved yet. Free some space; the game keeps "
    "trying.";
constexpr const char* kHeldElsewhere =
    "Progress can't be saved while another program is using the saved game. Close that program; the game "
    "keeps "
    "trying.";
constexpr const char* kDamagedKept =
    "Your saved game couldn't be read or set aside, so progress won't be saved. Make the game's folder "
    "writable, then restart Lumbrel.";
constexpr const char* kReadableAgain =
    "Your saved game can be read again. Restart Lumbrel to play on from it.";

bool IsBusy(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool IsDamage(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// A write the disk had no room for (a short write past a size limit reads as
// an I/O error).
bool IsNoRoom(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_FULL || primary == SQLITE_IOERR;
}

// The folder itself refuses the file: reading is all this copy can do.
bool IsFolderRefusal(int error) {
  return error == EACCES || error == EPERM || error == EROFS || error == ENOENT || error == ENOTDIR;
}

size_t SizeOf(const std::optional<Prefs::Value>& value) {
  if (!value) return 0;
  const std::string* s = std::get_if<std::string>(&*value);
  return s ? s->size() : sizeof(int32_t);
}

std::string Stamp() {
  DateTime t = Clock::Get().LocalNow();
  return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(),
                     t.Second());
}
}  // namespace

// The open database and its prepared statements.
struct Prefs::Db {
  sqlite3* handle = nullptr;
  int lastRc = SQLITE_OK;
  std::string lastError;

  ~Db() { sqlite3_close_v2(handle); }

  bool Exec(const char* sql) {
    char* message = nullptr;
    lastRc = sqlite3_exec(handle, sql, nullptr, nullptr, &message);
    if (lastRc != SQLITE_OK) lastError = message ? message : sqlite3_errstr(lastRc);
    sqlite3_free(message);
    return lastRc == SQLITE_OK;
  }
  sqlite3_stmt* Prepare(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    lastRc = sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr);
    if (lastRc != SQLITE_OK) lastError = sqlite3_errmsg(handle);
    return stmt;
  }
  bool Fail(int rc) {
    lastRc = rc;
    lastError = sqlite3_errmsg(handle);
    return false;
  }
  int64_t Pages() {
    sqlite3_stmt* stmt = Prepare("PRAGMA page_count");
    int64_t pages = stmt && sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : 0;
    sqlite3_finalize(stmt);
    return pages;
  }
};

Prefs::Prefs() = default;

Prefs::~Prefs() { Close(); }

Prefs& Prefs::Shared() {
  static Prefs prefs;
  return prefs;
}

fs::path Prefs::DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "lumbrel";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/lumbrel";
  return fs::path(".lumbrel");
}

void Prefs::Report(std::string problem, std::string_view detail) {
  logging::Error("saved game: {}", detail);
  m_Problem = std::move(problem);
}

// The lock is the file's own, not a side file's, so that no file removed or
// replaced beside the save lets a second copy write it. It is held on an
// open file of its own, which SQLite's locks never meet.
bool Prefs::LockFile(const fs::path& file) {
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int why = errno;
    ::close(fd);
    errno = why;
    return false;
  }
  Unlock();  // the lock on a damaged file just set aside
  m_LockFd = fd;
  return true;
}

void Prefs::Unlock() {
  if (m_LockFd < 0) return;
  ::flock(m_LockFd, LOCK_UN);
  ::close(m_LockFd);
  m_LockFd = -1;
}

Prefs::Mode Prefs::Open(const fs::path& dir) {
  Close();
  m_Values.clear();
  m_Pending.clear();
  m_PendingClear = false;
  m_Problem.clear();
  m_SetAside.clear();
  m_SkippedRows = 0;
  m_Dir = dir;
  m_Mode = Mode::Memory;
  m_CommitFailing = false;
  m_BusySince = -1;

  std::error_code ec;
  fs::create_directories(dir, ec);
  fs::path file = dir / kFileName;
  // Another copy, or a folder that can't be written: show what is there,
  // save nothing.
  auto readOnly = [&](const char* problem, std::string detail) {
    bool loaded = LoadReadOnly(file);
    m_Db.reset();
    Report(problem, detail);
    m_Mode = loaded ? Mode::ReadOnly : Mode::Memory;
    return m_Mode;
  };
  auto folderRefuses = [&](int error) {
    return readOnly(kFolderReadOnly,
                    fmt::format("the data folder {} can't be written ({}); progress will not be "
                                "saved",
                                dir.string(), std::strerror(error)));
  };
  if (::access(dir.c_str(), W_OK) != 0) return folderRefuses(errno);
  std::string why;
  if (!LockFile(file)) {
    int error = errno;
    if (error == EWOULDBLOCK)
      return readOnly(
          kAnotherCopy,
          fmt::format("{} is held by another copy; this copy will not save progress", file.string()));
    if (IsFolderRefusal(error)) return folderRefuses(error);
    why = std::strerror(error);
  } else {
    if (OpenFile(file, false) && LoadAll()) {
      sqlite3_busy_timeout(m_Db->handle, 0);
      m_Mode = Mode::Writable;
      return m_Mode;
    }
    if (m_Db && IsDamage(m_Db->lastRc)) {
      std::string damage = m_Db->lastError;
      m_Db.reset();
      m_Values.clear();
      SetFileAside(file, damage);
      if (!m_SetAside.empty()) {
        bool locked = LockFile(file);
        int error = errno;
        if (locked && OpenFile(file, false) && LoadAll()) {
          sqlite3_busy_timeout(m_Db->handle, 0);
          m_Mode = Mode::Writable;
          return m_Mode;
        }
        if (!locked) Unlock();  // what is held is the damaged file's lock
        if (!locked && error == EWOULDBLOCK) {
          // A copy started meanwhile holds the fresh file.
          Report(kAnotherCopy,
                 fmt::format("{} was taken by another copy after it was set aside", file.string()));
          return m_Mode;
        }
      }
    }
    why = m_Db ? m_Db->lastError : "can't open the file";
  }
  m_Db.reset();
  m_Values.clear();
  if (!m_Problem.empty()) {
    Unlock();
    return m_Mode;
  }
  // Not damage but a full disk, a folder in the file's place and the like:
  // play on from memory and keep trying. Every value of this run is pending,
  // so the first commit that can open the file writes them all.
  Report(kCantWrite, fmt::format("the save {} can't be written ({}); playing on from memory and trying again",
                                 file.string(), why));
  m_CommitFailing = true;
  m_RetryAt = Clock::Get().RealTime() + kRetrySeconds;
  m_Mode = Mode::Writable;
  return m_Mode;
}

bool Prefs::OpenLate(std::string& why) {
  fs::path file = m_Dir / kFileName;
  if (m_LockFd < 0 && !LockFile(file)) {
    int error = errno;
    why = std::strerror(error);
    if (error == EWOULDBLOCK) {
      // Another copy started on the file that this run could not open.
      m_Mode = Mode::Memory;
      m_CommitFailing = false;
      Report(kAnotherCopy,
             fmt::format("{} is held by another copy; this copy will not save progress", file.string()));
    }
    return false;
  }
  if (!OpenFile(file, false, false, 0)) {
    why = m_Db->lastError;
    return false;
  }
  sqlite3_stmt* any = m_Db->Prepare("SELECT 1 FROM prefs LIMIT 1");
  if (!any) {
    why = m_Db->lastError;
    return false;
  }
  int rc = sqlite3_step(any);
  sqlite3_finalize(any);
  if (rc == SQLITE_DONE) return true;
  if (rc != SQLITE_ROW) {
    m_Db->Fail(rc);
    why = m_Db->lastError;
    return false;
  }
  // A save that this run never read has appeared: the new player of this run
  // must not overwrite it.
  m_Db.reset();
  Unlock();
  m_Mode = Mode::Memory;
  m_CommitFailing = false;
  Report(kReadableAgain,
         fmt::format("the save {} can be read again; this run's new player will not overwrite it",
                     file.string()));
  return false;
}

bool Prefs::LoadReadOnly(const fs::path& file) {
  std::error_code ec;
  if (!fs::exists(file, ec)) return false;
  if (OpenFile(file, true) && LoadAll()) return true;
  // Where the log can't be shared (a folder nobody may write), read the
  // file as it stands.
  return OpenFile(file, true, true) && LoadAll();
}

bool Prefs::OpenFile(const fs::path& file, bool readOnly, bool immutable, int busyMs) {
  m_Db = std::make_unique<Db>();
  int flags = readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  std::string name = immutable ? "file:" + file.string() + "?immutable=1" : file.string();
  if (immutable) flags |= SQLITE_OPEN_URI;
  int rc = sqlite3_open_v2(name.c_str(), &m_Db->handle, flags, nullptr);
  if (rc != SQLITE_OK) return m_Db->Fail(rc);
  // Only opening at the start waits for a lock; Open sets commits not to.
  sqlite3_busy_timeout(m_Db->handle, busyMs);
  if (!readOnly) {
    // A write-ahead log with full syncs: a commit is whole or absent after a
    // kill or a power cut, and a reader in a second copy never blocks us.
    if (!m_Db->Exec("PRAGMA journal_mode=WAL") || !m_Db->Exec("PRAGMA synchronous=FULL")) return false;
  }
  sqlite3_stmt* check = m_Db->Prepare("PRAGMA quick_check");
  if (!check) return false;
  rc = sqlite3_step(check);
  std::string verdict = rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : "";
  sqlite3_finalize(check);
  if (rc != SQLITE_ROW) return m_Db->Fail(rc);
  if (verdict != "ok") {
    m_Db->lastRc = SQLITE_CORRUPT;
    m_Db->lastError = verdict;
    return false;
  }
  return readOnly || m_Db->Exec(kSchema);
}

bool Prefs::LoadAll() {
  sqlite3_stmt* stmt = m_Db->Prepare("SELECT key, value FROM prefs");
  if (!stmt) {
    // A read-only save from before the table existed is simply empty.
    return m_Db->lastError.find("no such table") != std::string::npos;
  }
  int rc;
  int skipped = 0;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    // A table made by hand or by a tool may hold a row without a key; no
    // value can be asked for by it, and the rest of the save still counts.
    const unsigned char* rawKey = sqlite3_column_text(stmt, 0);
    if (!rawKey) {
      ++skipped;
      continue;
    }
    std::string key(reinterpret_cast<const char*>(rawKey),
                    static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
    switch (sqlite3_column_type(stmt, 1)) {
      case SQLITE_INTEGER:
        m_Values[key] = static_cast<int32_t>(sqlite3_column_int64(stmt, 1));
        break;
      case SQLITE_FLOAT:
        m_Values[key] = static_cast<float>(sqlite3_column_double(stmt, 1));
        break;
      default: {
        const unsigned char* text = sqlite3_column_text(stmt, 1);
        int size = sqlite3_column_bytes(stmt, 1);
        m_Values[key] = std::string(
            reinterpret_cast<const char*>(text ? text : reinterpret_cast<const unsigned char*>("")),
            static_cast<size_t>(size));
      }
    }
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) {
    m_Values.clear();
    return m_Db->Fail(rc);
  }
  m_SkippedRows = skipped;
  if (skipped > 0)
    logging::Warn("saved game: {} row(s) without a key in {} skipped; the rest of the save is loaded",
                  skipped, sqlite3_db_filename(m_Db->handle, "main"));
  return true;
}

void Prefs::SetFileAside(const fs::path& file, std::string_view why) {
  std::error_code ec;
  fs::path aside = file;
  aside += ".damaged-" + Stamp();
  for (int n = 2; fs::exists(aside, ec); ++n)
    aside = fs::path(file.string() + ".damaged-" + Stamp() + "-" + std::to_string(n));
  fs::rename(file, aside, ec);
  if (ec) {
    Report(
        kDamagedKept,
        fmt::format("the save {} is damaged ({}) and can't be moved aside ({}); progress will not be saved",
                    file.string(), why, ec.message()));
    return;
  }
  // The log and index belong to the damaged file, not to the fresh one.
  fs::path wal = file.string() + "-wal";
  if (fs::exists(wal, ec)) fs::rename(wal, aside.string() + "-wal", ec);
  fs::remove(file.string() + "-shm", ec);
  m_SetAside = aside;
  logging::Error("saved game: {} was damaged ({}); set aside as {}, starting a fresh save", file.string(),
                 why, aside.filename().string());
}

void Prefs::Close() {
  m_RetryAt = 0;  // one last try, however recent the last failure
  if (m_Mode == Mode::Writable) Commit();
  // SQLite lets go of the file before the lock does.
  m_Db.reset();
  Unlock();
  m_Mode = Mode::Memory;
}

void Prefs::CommitAtEndOfFrame() {
  if (m_Hooked) return;
  m_Hooked = true;
  Scene::Get().onEndOfFrame.AddUnowned([this] { Commit(); }, this);
}

void Prefs::LimitGrowth(int64_t pages) {
  if (!m_Db) return;
  int64_t most = pages < 0 ? kNoPageBound : m_Db->Pages() + pages;
  m_Db->Exec(fmt::format("PRAGMA max_page_count = {}", most).c_str());
}

bool Prefs::SavedSince(int64_t mark) const {
  if (m_Mode != Mode::Writable) return false;
  if (m_PendingClear && m_ClearSince <= mark) return false;
  for (const auto& [key, change] : m_Pending)
    if (change.since <= mark) return false;
  return true;
}

bool Prefs::Failed(bool busy, std::string_view why) {
  double now = Clock::Get().RealTime();
  m_RetryAt = now + kRetrySeconds;
  if (busy) {
    // Another process's write lock: try again soon, and tell only when it
    // has been held for long.
    if (m_BusySince < 0) m_BusySince = now;
    if (m_CommitFailing || now - m_BusySince < kBusyGraceSeconds) return false;
  }
  if (!m_CommitFailing)
    Report(busy ? kHeldElsewhere : kCantWrite,
           fmt::format("can't write the save in {} ({}); the changes are kept and tried again",
                       m_Dir.string(), why));
  m_CommitFailing = true;
  return false;
}

// One transaction of the first `count` changes of `batch`, but those marked
// refused. A value the disk has no room for is marked refused and the rest
// go on; gives SQLite's code for the transaction.
int Prefs::WriteBatch(const std::vector<Changes::iterator>& batch, size_t count, std::vector<bool>& refused) {
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* del = nullptr;
  auto end = [&](int rc) {
    sqlite3_finalize(put);
    sqlite3_finalize(del);
    if (rc != SQLITE_OK && !sqlite3_get_autocommit(m_Db->handle)) {
      std::string why = m_Db->lastError;
      m_Db->Exec("ROLLBACK");
      m_Db->lastError = why;
    }
    m_Db->lastRc = rc;
    return rc;
  };
  if (!m_Db->Exec("BEGIN IMMEDIATE")) return end(m_Db->lastRc);
  if (m_PendingClear && !m_Db->Exec("DELETE FROM prefs")) return end(m_Db->lastRc);
  put = m_Db->Prepare("INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
  del = m_Db->Prepare("DELETE FROM prefs WHERE key = ?1");
  if (!put || !del) return end(m_Db->lastRc);
  for (size_t i = 0; i < count; ++i) {
    if (refused[i]) continue;
    const auto& [key, change] = *batch[i];
    sqlite3_stmt* stmt = change.value ? put : del;
    sqlite3_reset(stmt);
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (change.value) {
      const Value& value = *change.value;
      if (auto* n = std::get_if<int32_t>(&value)) sqlite3_bind_int64(stmt, 2, *n);
      if (auto* f = std::get_if<float>(&value)) sqlite3_bind_double(stmt, 2, *f);
      if (auto* s = std::get_if<std::string>(&value))
        sqlite3_bind_text(stmt, 2, s->data(), static_cast<int>(s->size()), SQLITE_STATIC);
    }
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE) continue;
    m_Db->Fail(rc);
    if (!IsNoRoom(rc)) return end(rc);
    // SQLite undid just this statement, or, when it had to, the whole
    // transaction, which the caller then tries again without the value.
    refused[i] = true;
    if (sqlite3_get_autocommit(m_Db->handle)) return end(rc);
  }
  if (!m_Db->Exec("COMMIT")) return end(m_Db->lastRc);
  return end(SQLITE_OK);
}

// Writes what is pending in one transaction. When the disk has no room for
// all of it, the values that don't fit wait and the rest is written, still
// in one transaction: each value the disk refuses drops out, and when the
// commit itself fails the largest values drop out until the rest fits. The
// ledger's record and the level are small, so they go whenever they can.
Prefs::Written Prefs::WriteAll() {
  std::vector<Changes::iterator> batch;
  batch.reserve(m_Pending.size());
  for (auto it = m_Pending.begin(); it != m_Pending.end(); ++it) batch.push_back(it);
  std::stable_sort(batch.begin(), batch.end(),
                   [](auto a, auto b) { return SizeOf(a->second.value) < SizeOf(b->second.value); });
  std::vector<bool> refused(batch.size(), false);
  size_t count = batch.size();
  for (;;) {
    size_t refusedBefore = static_cast<size_t>(std::count(refused.begin(), refused.end(), true));
    bool anything = m_PendingClear;
    for (size_t i = 0; i < count && !anything; ++i) anything = !refused[i];
    if (!anything) return Written::None;
    int rc = WriteBatch(batch, count, refused);
    if (rc == SQLITE_OK) break;
    if (!IsNoRoom(rc)) return Written::None;
    // A value refused took its transaction with it: try again without it.
    // Else the commit found no room: the larger values wait.
    if (static_cast<size_t>(std::count(refused.begin(), refused.end(), true)) > refusedBefore) continue;
    if (count == 0) return Written::None;
    count = count == batch.size() ? count - 1 : count / 2;
  }
  for (size_t i = 0; i < count; ++i)
    if (!refused[i]) m_Pending.erase(batch[i]);
  m_PendingClear = false;
  return m_Pending.empty() ? Written::All : Written::Part;
}

bool Prefs::Commit() {
  if (!HasPending()) return true;
  if (m_Mode != Mode::Writable) {
    // Nothing can be saved; the values live on in memory for this run.
    m_Pending.clear();
    m_PendingClear = false;
    return false;
  }
  if ((m_CommitFailing || m_BusySince >= 0) && Clock::Get().RealTime() < m_RetryAt) return false;
  if (!m_Db) {
    std::string why;
    if (!OpenLate(why)) {
      m_Db.reset();
      return m_Mode == Mode::Writable ? Failed(false, why) : false;
    }
  }
  size_t waiting = m_Pending.size();
  Written written = WriteAll();
  if (written == Written::None) return Failed(IsBusy(m_Db->lastRc), m_Db->lastError);
  ++m_Commits;
  m_BusySince = -1;
  if (written == Written::Part) {
    size_t largest = 0;
    for (const auto& [key, change] : m_Pending) largest = std::max(largest, SizeOf(change.value));
    return Failed(
        false, fmt::format("{} of {} changes written; {} wait for room, the largest {} bytes ({})",
                           waiting - m_Pending.size(), waiting, m_Pending.size(), largest, m_Db->lastError));
  }
  if (m_CommitFailing) logging::Info("saved game: writing again");
  m_CommitFailing = false;
  m_Problem.clear();
  return true;
}

const Prefs::Value* Prefs::Find(std::string_view key) const {
  auto it = m_Values.find(key);
  return it == m_Values.end() ? nullptr : &it->second;
}

bool Prefs::Has(std::string_view key) const { return Find(key) != nullptr; }

int32_t Prefs::GetInt(std::string_view key, int32_t def) const {
  const Value* v = Find(key);
  const int32_t* i = v ? std::get_if<int32_t>(v) : nullptr;
  return i ? *i : def;
}

float Prefs::GetFloat(std::string_view key, float def) const {
  const Value* v = Find(key);
  const float* f = v ? std::get_if<float>(v) : nullptr;
  return f ? *f : def;
}

std::string Prefs::GetString(std::string_view key, std::string_view def) const {
  const Value* v = Find(key);
  const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : std::string(def);
}

void Prefs::Pend(std::string_view key, std::optional<Value> value) {
  auto it = m_Pending.find(key);
  if (it == m_Pending.end())
    m_Pending.emplace(std::string(key), Change{std::move(value), m_Commits});
  else
    it->second.value = std::move(value);  // still waiting since it was first made
}

void Prefs::Set(std::string_view key, Value value) {
  m_Values.insert_or_assign(std::string(key), value);
  Pend(key, std::move(value));
}

void Prefs::SetInt(std::string_view key, int32_t value) { Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Prefs::Delete(std::string_view key) {
  auto it = m_Values.find(key);
  if (it == m_Values.end()) return;
  m_Values.erase(it);
  Pend(key, std::nullopt);
}

void Prefs::DeleteAll() {
  // The clearing waits in place of every change it replaces.
  int64_t since = m_PendingClear ? m_ClearSince : m_Commits;
  for (const auto& [key, change] : m_Pending) since = std::min(since, change.since);
  m_Values.clear();
  m_Pending.clear();
  m_PendingClear = true;
  m_ClearSince = since;
}

std::vector<std::string> Prefs::AllKeys() const {
  std::vector<std::string> keys;
  keys.reserve(m_Values.size());
  for (const auto& [key, value] : m_Values) keys.push_back(key);
  return keys;
}
