#pragma once
// The saved game: typed preferences (integer, float, text under a text key)
// kept in one SQLite file in the user's data folder. Reads come from memory;
// the writes of one frame are committed together at the frame's end, so a
// kill never leaves half a frame and a frame without writes touches no disk.
// On a disk too full for the whole frame, the values that fit are written
// together and only those that don't wait. One copy of the game writes the
// file: it holds a lock on the file itself for as long as it runs.
// One shared instance serves the game; tests may make their own.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class Prefs {
 public:
  using Value = std::variant<int32_t, float, std::string>;

  enum class Mode {
    Memory,    // not opened, or the folder can't be used: nothing is saved
    Writable,  // the normal case
    ReadOnly,  // another copy holds the save, or the folder can't be written
  };

  Prefs();
  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  static Prefs& Shared();
  // $XDG_DATA_HOME/lumbrel, else ~/.local/share/lumbrel.
  static std::filesystem::path DefaultDataDir();
  static constexpr const char* kFileName = "save.db";

  // Opens (or creates) the save in `dir`. Never throws: when the folder or
  // the file can't be used the store keeps working in memory, and Problem()
  // says so in words for the player (the log has the file and the error).
  // A damaged file is set aside.
  Mode Open(const std::filesystem::path& dir);
  // Commits what is pending and releases the file and the lock.
  void Close();
  // Commits at every end of frame of the engine's scene.
  void CommitAtEndOfFrame();

  Mode GetMode() const { return m_Mode; }
  const std::string& Problem() const { return m_Problem; }
  const std::filesystem::path& Dir() const { return m_Dir; }
  // The name a damaged file was set aside under, when that happened.
  const std::filesystem::path& SetAside() const { return m_SetAside; }
  // Rows of the file that could not be loaded (a row without a key).
  int SkippedRows() const { return m_SkippedRows; }

  bool Has(std::string_view key) const;
  // A key of another kind reads as missing (the default).
  int32_t GetInt(std::string_view key, int32_t def = 0) const;
  float GetFloat(std::string_view key, float def = 0.f) const;
  std::string GetString(std::string_view key, std::string_view def = {}) const;
  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void Delete(std::string_view key);
  void DeleteAll();
  std::vector<std::string> AllKeys() const;

  // Writes the frame's changes as one transaction. Returns false when they
  // were not all written: the disk refused them or some of them (those stay
  // pending, and a later commit tries again, at most once every
  // kRetrySeconds), another process holds the file's write lock (the commit
  // never waits for it), or this copy can't save at all.
  bool Commit();
  bool HasPending() const { return !m_Pending.empty() || m_PendingClear; }
  // Commits that wrote something, whole or in part.
  int64_t CommitCount() const { return m_Commits; }
  // Whether the save is not being written as it should: a copy that can't
  // save, or commits that fail; Problem() says why. A store that was never
  // opened keeps to memory by design and is not failing.
  bool Failing() const { return !m_Problem.empty(); }
  // Whether every write made before CommitCount() gave `mark` is on disk.
  bool SavedSince(int64_t mark) const;
  // The file may grow by no more than `pages` pages from now on, as on a
  // disk that is nearly full; a negative count lifts the bound. The driver
  // plays a full disk with it.
  void LimitGrowth(int64_t pages);

  static constexpr double kRetrySeconds = 0.5;
  static constexpr int kBusyTimeoutMs = 2000;
  // A write lock held elsewhere for this long counts as a failing save.
  static constexpr double kBusyGraceSeconds = 10;

 private:
  struct Db;
  // A change not yet on disk: a value, or nothing for a deletion, and the
  // commit count when it was first made.
  struct Change {
    std::optional<Value> value;
    int64_t since = 0;
  };
  using Changes = std::map<std::string, Change, std::less<>>;
  enum class Written { All, Part, None };
  void Set(std::string_view key, Value value);
  void Pend(std::string_view key, std::optional<Value> value);
  const Value* Find(std::string_view key) const;
  bool OpenFile(const std::filesystem::path& file, bool readOnly, bool immutable = false,
                int busyMs = kBusyTimeoutMs);
  bool OpenLate(std::string& why);
  bool LockFile(const std::filesystem::path& file);
  void Unlock();
  bool Failed(bool busy, std::string_view why);
  Written WriteAll();
  int WriteBatch(const std::vector<Changes::iterator>& batch, size_t count, std::vector<bool>& refused);
  bool LoadReadOnly(const std::filesystem::path& file);
  bool LoadAll();
  void SetFileAside(const std::filesystem::path& file, std::string_view why);
  // Tells the player `problem` and logs `detail` (the file, the error).
  void Report(std::string problem, std::string_view detail);

  std::map<std::string, Value, std::less<>> m_Values;
  Changes m_Pending;
  bool m_PendingClear = false;
  int64_t m_ClearSince = 0;
  Mode m_Mode = Mode::Memory;
  std::string m_Problem;
  std::filesystem::path m_Dir;
  std::filesystem::path m_SetAside;
  int m_SkippedRows = 0;
  std::unique_ptr<Db> m_Db;
  int m_LockFd = -1;  // the file's own lock, held while this copy writes it
  bool m_Hooked = false;
  bool m_CommitFailing = false;
  double m_RetryAt = 0;     // real time before which a failed commit is not retried
  double m_BusySince = -1;  // real time at which the write lock was first found held
  int64_t m_Commits = 0;
};
