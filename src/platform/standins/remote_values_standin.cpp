/*
 * Serves configuration values from two JSON objects, activated ones ahead of defaults, each
 * mirrored to its own file. Fetch reads the remote file into m_Fetched, Activate moves that into
 * m_Active, and only then does Value see it. SetRemote skips both steps by writing the remote and
 * active sides together.
 */
#include "platform/standins/remote_values_standin.h"

#include "platform/journal.h"
#include "platform/port_mode.h"
#include "platform/standin_files.h"

namespace platform {
namespace {
constexpr const char* kPort = "remote";

// Content that is absent or not an object reads as an empty object, so callers need no failure
// path.
json::Object ReadObject(const char* file) {
  std::optional<json::Value> v = StandInFiles::Read(file);
  if (!v || !v->IsObject()) return {};
  return *v->AsObject();
}

// The pointer leads into the object passed in and holds only until that object changes.
const json::Value* FindIn(const json::Object& o, const std::string& key) {
  for (const auto& [k, v] : o)
    if (k == key) return &v;
  return nullptr;
}

// Overwrites in place, so a key keeps its position and is not added twice.
void SetIn(json::Object& o, const std::string& key, const json::Value& value) {
  for (auto& [k, v] : o)
    if (k == key) {
      v = value;
      return;
    }
  o.emplace_back(key, value);
}
}  // namespace

RemoteValuesStandIn::RemoteValuesStandIn()
    : m_Defaults(ReadObject(kDefaultsFile)), m_Active(ReadObject(kActiveFile)) {}

void RemoteValuesStandIn::SetDefaults(const TypedParams& defaults, std::function<void()> done) {
  m_Defaults = ToObject(defaults);
  StandInFiles::Write(kDefaultsFile, json::Value(m_Defaults));
  json::Object keys;
  // A string of 64 bytes is journalled whole, one of 65 as "..."; m_Defaults keeps the full text.
  for (const auto& [k, v] : defaults)
    keys.emplace_back(k, v.IsString() && v.AsString()->size() > 64 ? json::Value("...") : v);
  Journal::Get().Write(kPort, "setDefaults", {}, std::move(keys));
  Answer(kPort, [done](bool) {
    if (done) done();
  });
}

void RemoteValuesStandIn::Fetch(double maxCacheAgeSeconds, std::function<void(const FetchResult&)> done) {
  Journal::Get().Write(kPort, "fetch", {}, json::Object{{"maxCacheAge", maxCacheAgeSeconds}});
  Answer(kPort, [this, done](bool failed) {
    FetchResult r;
    if (failed) {
      r.end = FetchResult::End::Faulted;
      r.status = FetchResult::Status::Failure;
    } else {
      m_Fetched = ReadObject(kRemoteFile);
      r.fetchTime = "now";
    }
    done(r);
  });
}

void RemoteValuesStandIn::Activate(std::function<void()> done) {
  Journal::Get().Write(kPort, "activate");
  // Taken out at the call, so a second Activate without a new Fetch finds nothing, keeps the
  // active values and still calls done.
  std::optional<json::Object> fetched = std::move(m_Fetched);
  m_Fetched.reset();
  Answer(kPort, [this, fetched, done](bool) {
    if (fetched) {
      // The whole object is replaced: a key missing from the fetched values falls back to its
      // default.
      m_Active = *fetched;
      StandInFiles::Write(kActiveFile, json::Value(m_Active));
    }
    if (done) done();
  });
}

std::optional<json::Value> RemoteValuesStandIn::Value(const std::string& key) const {
  if (const json::Value* v = FindIn(m_Active, key)) return *v;
  if (const json::Value* v = FindIn(m_Defaults, key)) return *v;
  return std::nullopt;
}

// Defaults come first, then keys found only among the active values: defaults a, b with active b,
// c give a, b, c.
std::vector<std::string> RemoteValuesStandIn::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [k, v] : m_Defaults) keys.push_back(k);
  for (const auto& [k, v] : m_Active)
    if (!FindIn(m_Defaults, k)) keys.push_back(k);
  return keys;
}

void RemoteValuesStandIn::SetRemote(const std::string& key, const json::Value& value) {
  // Read afresh, so edits made to the file by hand survive and only this key changes.
  json::Object remote = ReadObject(kRemoteFile);
  SetIn(remote, key, value);
  StandInFiles::Write(kRemoteFile, json::Value(remote));
  SetIn(m_Active, key, value);
  StandInFiles::Write(kActiveFile, json::Value(m_Active));
}

}  // namespace platform
