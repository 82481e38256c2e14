#include "engine/store/prefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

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

bool IsBusy(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool IsDamage(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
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

void Prefs::Report(std::string problem) {
  logging::Error("saved game: {}", problem);
  m_Problem = std::move(problem);
}

Prefs::Mode Prefs::Open(const fs::path& dir) {
  Close();
  m_Values.clear();
  m_Pending.clear();
  m_PendingClear = false;
  m_Problem.clear();
  m_SetAside.clear();
  m_Dir = dir;
  m_Mode = Mode::Memory;
  m_CommitFailing = false;
  m_BusySince = -1;

  std::error_code ec;
  fs::create_directories(dir, ec);
  fs::path file = dir / kFileName;
  m_LockFd = ::open((dir / kLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (m_LockFd < 0) {
    // The folder can't be written: show what is there, save nothing.
    int why = errno;
    bool loaded = LoadReadOnly(file);
    m_Db.reset();
    errno = why;
    Report(fmt::format("the data folder {} can't be written ({}); progress will not be saved", dir.string(),
                       std::strerror(errno)));
    m_Mode = loaded ? Mode::ReadOnly : Mode::Memory;
    return m_Mode;
  }
  if (::flock(m_LockFd, LOCK_EX | LOCK_NB) != 0) {
    ::close(m_LockFd);
    m_LockFd = -1;
    bool loaded = LoadReadOnly(file);
    m_Db.reset();
    Report("another copy of Lumbrel is running with this save; this copy will not save progress");
    m_Mode = loaded ? Mode::ReadOnly : Mode::Memory;
    return m_Mode;
  }

  if (OpenFile(file, false) && LoadAll()) {
    sqlite3_busy_timeout(m_Db->handle, 0);
    m_Mode = Mode::Writable;
    return m_Mode;
  }
  if (m_Db && IsDamage(m_Db->lastRc)) {
    std::string why = m_Db->lastError;
    m_Db.reset();
    m_Values.clear();
    SetFileAside(file, why);
    if (!m_SetAside.empty() && OpenFile(file, false) && LoadAll()) {
      sqlite3_busy_timeout(m_Db->handle, 0);
      m_Mode = Mode::Writable;
      return m_Mode;
    }
  }
  std::string why = m_Db ? m_Db->lastError : "can't open the file";
  m_Db.reset();
  m_Values.clear();
  if (!m_Problem.empty()) return m_Mode;
  // Not damage but a full disk, a folder in the file's place and the like:
  // play on from memory and keep trying. Every value of this run is pending,
  // so the first commit that can open the file writes them all.
  Report(fmt::format("the save {} can't be written ({}); progress is not being saved", file.string(), why));
  m_CommitFailing = true;
  m_RetryAt = Clock::Get().RealTime() + kRetrySeconds;
  m_Mode = Mode::Writable;
  return m_Mode;
}

bool Prefs::OpenLate() {
  fs::path file = m_Dir / kFileName;
  if (!OpenFile(file, false, false, 0)) return false;
  sqlite3_stmt* any = m_Db->Prepare("SELECT 1 FROM prefs LIMIT 1");
  if (!any) return false;
  int rc = sqlite3_step(any);
  sqlite3_finalize(any);
  if (rc == SQLITE_DONE) return true;
  if (rc != SQLITE_ROW) return m_Db->Fail(rc);
  // A save that this run never read has appeared: the new player of this run
  // must not overwrite it.
  m_Db.reset();
  m_Mode = Mode::Memory;
  m_CommitFailing = false;
  Report(fmt::format("the save {} can be read again; restart Lumbrel to play on from it", file.string()));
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
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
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
  m_Db.reset();
  if (m_LockFd >= 0) {
    ::flock(m_LockFd, LOCK_UN);
    ::close(m_LockFd);
    m_LockFd = -1;
  }
  m_Mode = Mode::Memory;
}

void Prefs::CommitAtEndOfFrame() {
  if (m_Hooked) return;
  m_Hooked = true;
  Scene::Get().onEndOfFrame.AddUnowned([this] { Commit(); }, this);
}

bool Prefs::Failed(bool busy) {
  double now = Clock::Get().RealTime();
  m_RetryAt = now + kRetrySeconds;
  if (busy) {
    // Another process's write lock: try again soon, and tell only when it
    // has been held for long.
    if (m_BusySince < 0) m_BusySince = now;
    if (m_CommitFailing || now - m_BusySince < kBusyGraceSeconds) return false;
  }
  if (!m_CommitFailing) {
    std::string why = m_Db ? m_Db->lastError : "can't open the file";
    Report(fmt::format("can't write the save in {} ({}); progress is not being saved", m_Dir.string(), why));
  }
  m_CommitFailing = true;
  return false;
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
  if (!m_Db && !OpenLate()) {
    m_Db.reset();
    return m_Mode == Mode::Writable ? Failed(false) : false;
  }
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* del = nullptr;
  auto finish = [&](bool ok) {
    sqlite3_finalize(put);
    sqlite3_finalize(del);
    if (!ok) {
      bool busy = IsBusy(m_Db->lastRc);
      std::string why = m_Db->lastError;
      m_Db->Exec("ROLLBACK");
      m_Db->lastError = why;
      return Failed(busy);
    }
    if (m_CommitFailing) logging::Info("saved game: writing again");
    m_CommitFailing = false;
    m_BusySince = -1;
    m_Problem.clear();
    m_Pending.clear();
    m_PendingClear = false;
    ++m_Commits;
    return true;
  };
  if (!m_Db->Exec("BEGIN IMMEDIATE")) return finish(false);
  if (m_PendingClear && !m_Db->Exec("DELETE FROM prefs")) return finish(false);
  put = m_Db->Prepare("INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
  del = m_Db->Prepare("DELETE FROM prefs WHERE key = ?1");
  if (!put || !del) return finish(false);
  for (const auto& [key, value] : m_Pending) {
    sqlite3_stmt* stmt = value ? put : del;
    sqlite3_reset(stmt);
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) {
      if (auto* i = std::get_if<int32_t>(&*value)) sqlite3_bind_int64(stmt, 2, *i);
      if (auto* f = std::get_if<float>(&*value)) sqlite3_bind_double(stmt, 2, *f);
      if (auto* s = std::get_if<std::string>(&*value))
        sqlite3_bind_text(stmt, 2, s->data(), static_cast<int>(s->size()), SQLITE_STATIC);
    }
    int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) return finish(m_Db->Fail(rc));
  }
  if (!m_Db->Exec("COMMIT")) return finish(false);
  return finish(true);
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

void Prefs::Set(std::string_view key, Value value) {
  m_Values.insert_or_assign(std::string(key), value);
  m_Pending.insert_or_assign(std::string(key), std::move(value));
}

void Prefs::SetInt(std::string_view key, int32_t value) { Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Prefs::Delete(std::string_view key) {
  auto it = m_Values.find(key);
  if (it == m_Values.end()) return;
  m_Values.erase(it);
  m_Pending.insert_or_assign(std::string(key), std::nullopt);
}

void Prefs::DeleteAll() {
  m_Values.clear();
  m_Pending.clear();
  m_PendingClear = true;
}

std::vector<std::string> Prefs::AllKeys() const {
  std::vector<std::string> keys;
  keys.reserve(m_Values.size());
  for (const auto& [key, value] : m_Values) keys.push_back(key);
  return keys;
}
