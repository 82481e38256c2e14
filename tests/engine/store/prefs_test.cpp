#include "engine/store/prefs.h"

#include "engine/core/clock.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <random>
#include <thread>

namespace fs = std::filesystem;

namespace {
constexpr int kKeysPerFrame = 6;
constexpr int kKills = 12;
constexpr uid_t kNobody = 65534;

struct TempDir {
  fs::path path;
  TempDir() {
    path = fs::temp_directory_path() /
           ("lumbrel-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
    fs::create_directories(path);
  }
  ~TempDir() {
    std::error_code ec;
    fs::permissions(path, fs::perms::owner_all, ec);
    fs::remove_all(path, ec);
  }
};

// Runs fn in a child process and gives its exit status.
template <class F>
int InChild(F fn) {
  pid_t pid = ::fork();
  if (pid == 0) _exit(fn());
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A full disk for this process alone, by its file size limit: a write past
// the room fails (with SIGXFSZ ignored) instead of ending the process. For a
// child of InChild.
class DiskRoom {
 public:
  DiskRoom() {
    ::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &m_Limit);
    m_Unlimited = m_Limit.rlim_cur;
  }
  // Files may grow to `bytes` from here on.
  void Fill(rlim_t bytes) { Set(bytes); }
  void Free() { Set(m_Unlimited); }

 private:
  void Set(rlim_t bytes) {
    m_Limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &m_Limit);
  }
  rlimit m_Limit{};
  rlim_t m_Unlimited = 0;
};

std::string Key(int i) { return "k" + std::to_string(i); }

// What the player is told says what happened in words: no file's name, no
// database's own text (the log has those).
bool InWords(const std::string& problem, const fs::path& dir) {
  return !problem.empty() && problem.find(dir.string()) == std::string::npos &&
         problem.find('/') == std::string::npos && problem.find("database") == std::string::npos &&
         problem.find("disk is full") == std::string::npos && problem.find("errno") == std::string::npos;
}

// Makes the file's table as an old tool might, without NOT NULL, with `rows`.
void RemakeTable(const fs::path& file, const char* rows) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  std::string sql = std::string(
                        "DROP TABLE IF EXISTS prefs;"
                        "CREATE TABLE prefs (key TEXT PRIMARY KEY, value);"
                        "INSERT INTO prefs VALUES ") +
                    rows;
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// Reads one key from the file as another process would, past this one's memory.
std::optional<std::string> OnDisk(const fs::path& dir, const std::string& key) {
  sqlite3* db = nullptr;
  std::optional<std::string> value;
  if (sqlite3_open_v2((dir / Prefs::kFileName).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(stmt) == SQLITE_ROW)
      value = std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                          static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return value;
}
}  // namespace

TEST(Prefs, ValuesRoundTripThroughTheFileByKind) {
  TempDir dir;
  {
    Prefs p;
    ASSERT_EQ(p.Open(dir.path), Prefs::Mode::Writable);
    p.SetInt("i", -7);
    p.SetFloat("f", 0.1f);
    p.SetString("s", "Lumbrel 鱼");
    p.SetString("gone", "x");
    p.Commit();
    p.Delete("gone");
    p.SetInt("s2", 1);
    p.SetString("s2", "text now");  // a later kind replaces the earlier
  }                                 // closing commits the rest
  Prefs p;
  ASSERT_EQ(p.Open(dir.path), Prefs::Mode::Writable);
  EXPECT_EQ(p.GetInt("i"), -7);
  EXPECT_EQ(p.GetFloat("f"), 0.1f);
  EXPECT_EQ(p.GetString("s"), "Lumbrel 鱼");
  EXPECT_FALSE(p.Has("gone"));
  EXPECT_EQ(p.GetString("s2"), "text now");
  EXPECT_EQ(p.GetInt("s2", 5), 5) << "a key of another kind reads as missing";
  EXPECT_EQ(p.AllKeys(), (std::vector<std::string>{"f", "i", "s", "s2"}));
}

TEST(Prefs, AFrameWithoutWritesTouchesNoDisk) {
  TempDir dir;
  Prefs p;
  p.Open(dir.path);
  p.SetInt("a", 1);
  EXPECT_TRUE(p.Commit());
  int64_t commits = p.CommitCount();
  auto stamp = fs::last_write_time(dir.path / "save.db-wal");
  for (int i = 0; i < 5; ++i) p.Commit();
  EXPECT_EQ(p.CommitCount(), commits);
  EXPECT_EQ(fs::last_write_time(dir.path / "save.db-wal"), stamp);
}

// A writer sets every key to the frame number each frame; killed at random
// moments, the save must always hold one whole frame.
TEST(Prefs, AKillAtAnyMomentLeavesOneWholeFrame) {
  TempDir dir;
  std::mt19937 rng(20240611);
  int lastSeen = -1;
  for (int round = 0; round < kKills; ++round) {
    pid_t pid = ::fork();
    if (pid == 0) {
      Prefs p;
      if (p.Open(dir.path) != Prefs::Mode::Writable) _exit(3);
      for (int frame = p.GetInt("frame", 0) + 1;; ++frame) {
        for (int k = 0; k < kKeysPerFrame; ++k) p.SetString(Key(k), std::to_string(frame));
        p.SetInt("frame", frame);
        p.Commit();
      }
    }
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(2000, 40000)(rng)));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);

    Prefs p;
    ASSERT_EQ(p.Open(dir.path), Prefs::Mode::Writable) << p.Problem();
    int frame = p.GetInt("frame", 0);
    EXPECT_GE(frame, lastSeen) << "a committed frame was lost";
    for (int k = 0; k < kKeysPerFrame; ++k)
      ASSERT_EQ(p.GetString(Key(k), "0"), std::to_string(frame)) << "half a frame after kill " << round;
    EXPECT_TRUE(p.SetAside().empty());
    lastSeen = frame;
  }
  EXPECT_GT(lastSeen, 0);
}

TEST(Prefs, ADamagedFileIsSetAsideAndTheGameStartsFresh) {
  struct Case {
    const char* name;
    void (*damage)(const fs::path&);
  };
  const Case cases[] = {
      {"garbage",
       [](const fs::path& f) { std::ofstream(f, std::ios::trunc) << "this is not a save file at all"; }},
      {"truncated", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2 + 7); }},
      {"zeroed header",
       [](const fs::path& f) {
         std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
         io.seekp(0);
         io.write(std::string(100, '\0').data(), 100);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    fs::path file = dir.path / Prefs::kFileName;
    {
      Prefs p;
      p.Open(dir.path);
      for (int i = 0; i < 400; ++i) p.SetString(Key(i), std::string(200, 'x'));
    }
    ASSERT_FALSE(fs::exists(file.string() + "-wal")) << "a clean close folds the log in";
    std::string before;
    c.damage(file);
    {
      std::ifstream in(file, std::ios::binary);
      before.assign(std::istreambuf_iterator<char>(in), {});
    }
    Prefs p;
    ASSERT_EQ(p.Open(dir.path), Prefs::Mode::Writable) << p.Problem();
    ASSERT_FALSE(p.SetAside().empty());
    EXPECT_TRUE(p.AllKeys().empty());
    std::ifstream aside(p.SetAside(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), before)
        << "the damaged file is kept as it was";
    p.SetInt("fresh", 1);
    EXPECT_TRUE(p.Commit());
    int status = InChild([&] {
      Prefs second;
      return second.Open(dir.path) == Prefs::Mode::ReadOnly && second.GetInt("fresh") == 1 ? 0 : 1;
    });
    EXPECT_EQ(status, 0) << "the fresh file is this copy's alone";
  }
}

// The second copy is a real process, and whatever side file a copy might
// lock is gone before it starts: the lock is the save's own.
TEST(Prefs, ASecondCopyCantWriteTheFirstOnesSave) {
  TempDir dir;
  Prefs first;
  ASSERT_EQ(first.Open(dir.path), Prefs::Mode::Writable);
  first.SetInt("CurrentMaxLevel", 33);
  first.Commit();
  fs::remove(dir.path / "save.lock");

  int status = InChild([&] {
    Prefs second;
    if (second.Open(dir.path) != Prefs::Mode::ReadOnly) return 10;
    if (second.Problem().find("Another copy") == std::string::npos || !InWords(second.Problem(), dir.path))
      return 11;
    if (second.GetInt("CurrentMaxLevel") != 33 || !second.Failing()) return 12;
    second.SetInt("CurrentMaxLevel", 44);
    if (second.Commit()) return 13;  // a copy that can't save says so
    if (second.SavedSince(second.CommitCount())) return 14;
    return 0;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(OnDisk(dir.path, "CurrentMaxLevel"), "33") << "the second copy wrote nothing";

  first.SetInt("lives", 5);
  EXPECT_TRUE(first.Commit());
  first.Close();
  Prefs again;
  again.Open(dir.path);
  EXPECT_EQ(again.GetInt("CurrentMaxLevel"), 33);
  EXPECT_EQ(again.GetInt("lives"), 5);
}

// A row without a key, as a table made without NOT NULL may hold, is
// skipped; the rest of the save loads and is written on as before.
TEST(Prefs, ARowWithoutAKeyIsSkippedAndTheRestLoads) {
  TempDir dir;
  fs::path file = dir.path / Prefs::kFileName;
  RemakeTable(file, "(NULL, 'stray'), ('coins', 7), ('name', 'Fin'), (NULL, 3)");
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    Prefs p;
    ASSERT_EQ(p.Open(dir.path), Prefs::Mode::Writable) << p.Problem();
    EXPECT_TRUE(p.SetAside().empty()) << "nothing is set aside for it";
    EXPECT_EQ(p.SkippedRows(), 2);
    EXPECT_EQ(p.GetInt("coins"), 7 + run);
    EXPECT_EQ(p.GetString("name"), "Fin");
    EXPECT_EQ(p.AllKeys(), (std::vector<std::string>{"coins", "name"}));
    p.SetInt("coins", 8 + run);
    EXPECT_TRUE(p.Commit());
  }
}

// Permissions bind only an ordinary user, so these run in a child that is one.
TEST(Prefs, AReadOnlyFolderGivesAMessageAndNoCrash) {
  TempDir dir;
  {
    Prefs p;
    p.Open(dir.path);
    p.SetInt("coins", 7);
  }
  fs::permissions(dir.path, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                fs::perms::others_exec | fs::perms::group_read | fs::perms::group_exec);
  fs::permissions(dir.path / Prefs::kFileName, fs::perms::owner_read | fs::perms::others_read);
  int status = InChild([&] {
    if (::getuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
      return 10;
    Prefs p;
    Prefs::Mode mode = p.Open(dir.path);
    if (mode != Prefs::Mode::ReadOnly) return 11;
    if (p.Problem().find("can't be written") == std::string::npos || !InWords(p.Problem(), dir.path))
      return 12;
    if (p.GetInt("coins") != 7) return 13;
    p.SetInt("coins", 8);
    if (p.Commit() || !p.Failing() || p.GetInt("coins") != 8) return 14;
    Prefs nowhere;
    nowhere.Open("/proc/lumbrel-no-such-place");
    return nowhere.GetMode() == Prefs::Mode::Memory && !nowhere.Problem().empty() ? 0 : 15;
  });
  EXPECT_EQ(status, 0);
}

TEST(Prefs, AFullDiskKeepsTheGameGoingAndSavesWhenThereIsRoom) {
  TempDir dir;
  int status = InChild([&] {
    Clock::Get().SetVirtual(true);
    DiskRoom disk;
    Prefs p;
    if (p.Open(dir.path) != Prefs::Mode::Writable) return 10;
    p.SetInt("coins", 7);
    if (!p.Commit()) return 11;
    disk.Fill(64 * 1024);  // the disk is full from here
    for (int i = 0; i < 200; ++i) p.SetString(Key(i), std::string(1000, 'y'));
    if (p.Commit()) return 12;
    if (!InWords(p.Problem(), dir.path) || !p.Failing()) return 13;
    if (p.GetString(Key(5)).size() != 1000) return 14;
    disk.Free();
    p.SetInt("coins", 8);
    if (p.Commit()) return 16;  // too soon: failed commits retry at a gentle pace
    Clock::Get().Skip(Prefs::kRetrySeconds);
    if (!p.Commit() || !p.Problem().empty()) return 15;
    return 0;
  });
  ASSERT_EQ(status, 0);
  Prefs p;
  p.Open(dir.path);
  EXPECT_EQ(p.GetInt("coins"), 8);
  EXPECT_EQ(p.GetString(Key(199)).size(), 1000u) << "the refused frame went with the next commit";
}

// The disk fills up mid-run while one value is larger than the room left:
// every other change, the level and the ledger's record among them, reaches
// the disk, and only that value waits, told of once, until there is room.
// The room runs out where SQLite's page bound stops a statement, or where
// the file's size limit stops the commit itself.
TEST(Prefs, AFullDiskLosesOnlyTheValueThatDoesntFit) {
  constexpr size_t kOversized = 2 << 20;
  constexpr rlim_t kFileLimit = 256 * 1024;
  const std::string kLedger = R"({"Coins":72,"HintPropCount":3})";
  for (bool pageBound : {true, false}) {
    SCOPED_TRACE(pageBound ? "page bound" : "file size limit");
    TempDir dir;
    int status = InChild([&] {
      Clock::Get().SetVirtual(true);
      DiskRoom disk;
      Prefs p;
      if (p.Open(dir.path) != Prefs::Mode::Writable) return 10;
      auto fill = [&](bool full) {
        if (pageBound)
          p.LimitGrowth(full ? 0 : -1);
        else if (full)
          disk.Fill(kFileLimit);
        else
          disk.Free();
      };
      p.SetInt("CurrentLevel", 30);
      p.SetString("UserData", R"({"Coins":50})");
      if (!p.Commit()) return 11;

      fill(true);
      int64_t mark = p.CommitCount();
      p.SetString("Oversized", std::string(kOversized, 'z'));
      p.SetInt("CurrentLevel", 31);
      p.SetString("UserData", kLedger);
      if (p.Commit()) return 12;
      if (OnDisk(dir.path, "CurrentLevel") != "31" || OnDisk(dir.path, "UserData") != kLedger) return 13;
      if (OnDisk(dir.path, "Oversized")) return 14;
      if (!p.Failing() || !InWords(p.Problem(), dir.path)) return 15;
      if (p.SavedSince(mark)) return 16;

      // Play goes on: what it changes reaches the disk, with nothing more told.
      std::string told = p.Problem();
      Clock::Get().Skip(Prefs::kRetrySeconds);
      p.SetInt("CurrentLevel", 32);
      if (p.Commit() || p.Problem() != told) return 17;
      if (OnDisk(dir.path, "CurrentLevel") != "32") return 18;

      fill(false);
      Clock::Get().Skip(Prefs::kRetrySeconds);
      if (!p.Commit() || p.Failing() || !p.SavedSince(mark)) return 19;
      return 0;
    });
    ASSERT_EQ(status, 0);
    Prefs p;
    p.Open(dir.path);
    EXPECT_EQ(p.GetInt("CurrentLevel"), 32);
    EXPECT_EQ(p.GetString("UserData"), kLedger);
    EXPECT_EQ(p.GetString("Oversized").size(), kOversized)
        << "the value that waited went once there was room";
  }
}

// A folder in the save's place: the game plays on from memory, says so, and
// writes everything once the place is free; a save that turned up meanwhile
// is never overwritten by the new player of this run.
TEST(Prefs, ASaveThatCantBeOpenedIsRetriedAndNeverOverwritesOneThatAppears) {
  Clock::Get().SetVirtual(true);
  for (bool appears : {false, true}) {
    SCOPED_TRACE(appears ? "a save appears" : "the place frees");
    TempDir dir;
    fs::create_directories(dir.path / Prefs::kFileName / "inside");
    Prefs p;
    EXPECT_EQ(p.Open(dir.path), Prefs::Mode::Writable);
    EXPECT_TRUE(p.Failing());
    EXPECT_NE(p.Problem().find("can't be written"), std::string::npos) << p.Problem();
    EXPECT_TRUE(InWords(p.Problem(), dir.path)) << p.Problem();
    p.SetInt("coins", 7);
    EXPECT_FALSE(p.Commit());
    fs::remove_all(dir.path / Prefs::kFileName);
    if (appears) {
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open((dir.path / Prefs::kFileName).c_str(), &db), SQLITE_OK);
      sqlite3_exec(db,
                   "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
                   "INSERT INTO prefs VALUES ('coins', 500)",
                   nullptr, nullptr, nullptr);
      sqlite3_close(db);
    }
    Clock::Get().Skip(Prefs::kRetrySeconds);
    EXPECT_EQ(p.Commit(), !appears);
    EXPECT_EQ(p.Failing(), appears);
    p.Close();
    Prefs again;
    ASSERT_EQ(again.Open(dir.path), Prefs::Mode::Writable);
    EXPECT_EQ(again.GetInt("coins"), appears ? 500 : 7);
  }
  Clock::Get().SetVirtual(false);
}

// Another process holding the file's write lock never makes a commit wait:
// the frame goes on, the writes stay pending and go once the lock is free.
TEST(Prefs, AWriteLockHeldElsewhereNeverStallsACommit) {
  Clock::Get().SetVirtual(true);
  TempDir dir;
  Prefs p;
  ASSERT_EQ(p.Open(dir.path), Prefs::Mode::Writable);
  p.SetInt("coins", 7);
  ASSERT_TRUE(p.Commit());
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((dir.path / Prefs::kFileName).c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  p.SetInt("coins", 8);
  auto start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < 10; ++frame) {
    EXPECT_FALSE(p.Commit());
    Clock::Get().AdvanceFrame(Prefs::kRetrySeconds);
  }
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 0.5);
  EXPECT_FALSE(p.Failing()) << "a short hold is no failure to tell of";
  EXPECT_TRUE(p.Problem().empty());
  Clock::Get().Skip(Prefs::kBusyGraceSeconds);
  EXPECT_FALSE(p.Commit());
  EXPECT_TRUE(p.Failing()) << "a long one is";
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  Clock::Get().Skip(Prefs::kRetrySeconds);
  EXPECT_TRUE(p.Commit());
  EXPECT_FALSE(p.Failing());
  p.Close();
  Prefs again;
  again.Open(dir.path);
  EXPECT_EQ(again.GetInt("coins"), 8);
  Clock::Get().SetVirtual(false);
}
