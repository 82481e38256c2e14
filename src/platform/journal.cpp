#include "platform/journal.h"

#include <filesystem>
#include <fstream>

#include "engine/core/clock.h"
#include "engine/core/probe.h"
#include "platform/standin_files.h"

namespace platform {
namespace {
// The file on disk keeps at most this much; past it the older half goes.
constexpr uintmax_t kMaxJournalBytes = 512 * 1024;
// Kept in memory for the driver and tests; older entries drop first.
constexpr size_t kMaxEntriesInMemory = 20000;
constexpr const char* kJournalFile = "journal.jsonl";

// Keeps about the last 256 KiB, starting after the first newline found there so that no line is
// cut in two. A file of 524,300 bytes is searched from offset 262,156.
void TrimFile(const std::filesystem::path& file) {
  std::error_code ec;
  // On an error file_size returns the largest uintmax_t, which looks like an oversized file, so ec
  // needs its own test.
  if (std::filesystem::file_size(file, ec) <= kMaxJournalBytes || ec) return;
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  size_t cut = text.find('\n', text.size() - kMaxJournalBytes / 2);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (cut != std::string::npos) out << text.substr(cut + 1);
}
}  // namespace

Journal& Journal::Get() {
  static Journal journal;
  return journal;
}

void Journal::Write(std::string_view port, std::string_view call, std::string_view name,
                    std::optional<json::Object> params) {
  json::Object entry;
  entry.emplace_back("time", json::Value(std::round(Clock::Get().RealTime() * 1000.0) / 1000.0));
  entry.emplace_back("port", json::Value(port));
  entry.emplace_back("call", json::Value(call));
  if (!name.empty()) entry.emplace_back("name", json::Value(name));
  if (params) entry.emplace_back("params", json::Value(std::move(*params)));
  Append(json::Value(std::move(entry)));
}

void Journal::Append(const json::Value& entry) {
  m_All.push_back(entry);
  if (m_All.size() > kMaxEntriesInMemory) {
    size_t drop = m_All.size() - kMaxEntriesInMemory;
    m_All.erase(m_All.begin(), m_All.begin() + static_cast<long>(drop));
    // The index shifts with the erased front: with 20,000 entries all read, one more drops one and
    // m_Read becomes 19,999, the new entry's place.
    m_Read = m_Read > drop ? m_Read - drop : 0;
  }
  std::optional<std::filesystem::path> file = StandInFiles::PathOf(kJournalFile);
  if (!file) return;
  {
    // The inner block closes the stream, so TrimFile measures a file that already holds this line.
    std::ofstream out(*file, std::ios::binary | std::ios::app);
    out << entry.Dump() << '\n';
  }
  TrimFile(*file);
}

json::Array Journal::TakeUnread() {
  json::Array out(m_All.begin() + static_cast<long>(m_Read), m_All.end());
  m_Read = m_All.size();
  return out;
}

void Journal::Clear() {
  m_All.clear();
  m_Read = 0;
}

void Journal::Register() {
  probe::Provide("journal", [this] {
    probe::Answer a;
    a.fields.emplace_back("entries", json::Value(TakeUnread()));
    return a;
  });
}

std::function<void(std::string_view)> Journal::AudioListener() {
  return [this](std::string_view name) { Write("audio", "play", name); };
}

}  // namespace platform
