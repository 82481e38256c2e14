// Holds the raises and registrations of the game's source against the list of
// event names: a name raised with no listener, heard but never raised, or
// spelled as a literal at the bus fails, unless the list says that side is
// empty on purpose.
#include "framework/core/event_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Joins whose mend belongs to another change; each goes when it is mended.
const std::map<std::string, std::string> kKnownLoose = {};

// Other: a later argument of a bus call (a listener's key, a payload), not its name.
enum class Use { Raise, Hear, Remove, Other, Unknown };

struct Site {
  std::string where;
  Use use;
};

// The text with comments blanked out (kept the same length, so offsets give lines).
std::string StripComments(const std::string& s) {
  std::string out = s;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '"' || s[i] == '\'') {
      const char q = s[i];
      for (++i; i < s.size() && s[i] != q; ++i)
        if (s[i] == '\\') ++i;
    } else if (s.compare(i, 2, "//") == 0) {
      for (; i < s.size() && s[i] != '\n'; ++i) out[i] = ' ';
    } else if (s.compare(i, 2, "/*") == 0) {
      const size_t end = s.find("*/", i + 2);
      const size_t stop = end == std::string::npos ? s.size() : end + 2;
      for (; i < stop; ++i)
        if (out[i] != '\n') out[i] = ' ';
      --i;
    }
  }
  return out;
}

bool IsIdent(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string IdentBefore(const std::string& s, size_t pos) {
  size_t end = pos;
  while (end > 0 && std::isspace(static_cast<unsigned char>(s[end - 1]))) --end;
  size_t begin = end;
  while (begin > 0 && IsIdent(s[begin - 1])) --begin;
  return s.substr(begin, end - begin);
}

Use UseOf(const std::string& call) {
  if (call == "TriggerEvent") return Use::Raise;
  if (call == "RegisterEvent") return Use::Hear;
  if (call == "RemoveEvent") return Use::Remove;
  return Use::Unknown;
}

// What the body of the helper `name`, defined in `text`, does with the name it is given.
Use HelperUse(const std::string& text, const std::string& name) {
  const std::regex def("\\b" + name + "\\s*(=\\s*\\[[^\\]]*\\]\\s*)?\\([^;{]*\\)[^;{]*\\{");
  std::smatch m;
  if (!std::regex_search(text, m, def)) return Use::Unknown;
  size_t i = m.position(0) + m.length(0);
  int depth = 1;
  const size_t begin = i;
  for (; i < text.size() && depth > 0; ++i) depth += text[i] == '{' ? 1 : text[i] == '}' ? -1 : 0;
  const std::string body = text.substr(begin, i - begin);
  for (const char* call : {"TriggerEvent", "RegisterEvent", "RemoveEvent"})
    if (body.find(call) != std::string::npos) return UseOf(call);
  return Use::Unknown;
}

// What a range loop over the names does with each: its body up to the first ';'.
Use ForBodyUse(const std::string& text, size_t open) {
  int depth = 0;
  size_t i = open;
  for (; i < text.size(); ++i) {
    depth += text[i] == '(' ? 1 : text[i] == ')' ? -1 : 0;
    if (depth == 0) break;
  }
  const std::string body = text.substr(i, text.find(';', i) - i);
  for (const char* call : {"TriggerEvent", "RegisterEvent", "RemoveEvent"})
    if (body.find(call) != std::string::npos) return UseOf(call);
  return Use::Unknown;
}

// Walks out from `pos` to the call that takes it: a bus call, a helper whose
// body makes one, or a declaration whose name is then followed.
Use Classify(const std::string& text, size_t pos, std::string* declared, bool followHelpers = true) {
  static const std::regex kAssigned("(\\w+)\\s*(\\[\\s*\\])?\\s*=[^=]*$");
  int depth = 0;
  bool laterArgument = false;
  std::string helper;
  for (size_t i = pos; i-- > 0;) {
    const char c = text[i];
    if (c == ',' && depth == 0) {
      laterArgument = true;
    } else if (c == ')' || c == ']' || c == '}') {
      ++depth;
    } else if (c == '(' || c == '[') {
      if (depth > 0) {
        --depth;
      } else if (c == '(') {
        const std::string call = IdentBefore(text, i);
        if (const Use u = UseOf(call); u != Use::Unknown) return laterArgument ? Use::Other : u;
        laterArgument = false;
        if (call == "for") return ForBodyUse(text, i);
        if (helper.empty() && !call.empty()) helper = call;
      }
    } else if (c == '{' || c == ';') {
      if (depth > 0) {
        if (c == '{') --depth;
        continue;
      }
      std::smatch m;
      const std::string statement = text.substr(i + 1, pos - i - 1);
      size_t from = i;
      while (from > 0 && text[from - 1] != ';' && text[from - 1] != '{' && text[from - 1] != '}') --from;
      const std::string head = c == '{' ? text.substr(from, i - from) : std::string();
      if (std::regex_search(statement, m, kAssigned) || std::regex_search(head, m, kAssigned))
        *declared = m[1];
      break;
    }
  }
  if (followHelpers && declared->empty() && !helper.empty()) return HelperUse(text, helper);
  return Use::Unknown;
}

struct Scan {
  std::map<std::string, std::vector<Site>> sites;
  std::vector<std::string> literals;  // "file:line name" for names spelled at the bus
  std::vector<std::string> unknown;   // uses whose side the scan can't tell
};

int LineOf(const std::string& text, size_t pos) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(pos), '\n'));
}

std::string Read(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return StripComments(ss.str());
}

Scan ScanSource(const fs::path& root) {
  Scan scan;
  // A name from the list, or a quoted name, which counts where it reaches the bus.
  const std::regex name("\\bevents::(\\w+)|\"(\\w+)\"");
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const fs::path& p = entry.path();
    if (p.extension() != ".cpp" && p.extension() != ".h") continue;
    if (p.filename() == "event_names.h") continue;
    const std::string text = Read(p);
    const std::string rel = fs::relative(p, root).string();
    for (auto it = std::sregex_iterator(text.begin(), text.end(), name); it != std::sregex_iterator(); ++it) {
      const bool quoted = !(*it)[1].matched;
      const std::string event = quoted ? (*it)[2] : (*it)[1];
      const size_t pos = static_cast<size_t>(it->position());
      const std::string where = rel + ":" + std::to_string(LineOf(text, pos));
      std::string declared;
      Use use = Classify(text, pos, &declared, !quoted);
      if (quoted && use != Use::Raise && use != Use::Hear) continue;  // a text that is not a name at the bus
      if (use == Use::Unknown && !declared.empty() && !quoted) {
        // Follow the constant that holds the name, here and in its header or source.
        fs::path sibling = p;
        sibling.replace_extension(p.extension() == ".h" ? ".cpp" : ".h");
        std::set<Use> uses;
        for (const fs::path& f : {p, sibling}) {
          if (!fs::exists(f)) continue;
          const std::string other = f == p ? text : Read(f);
          const std::regex ref("\\b" + declared + "\\b");
          for (auto r = std::sregex_iterator(other.begin(), other.end(), ref); r != std::sregex_iterator();
               ++r) {
            std::string again;
            const Use u = Classify(other, static_cast<size_t>(r->position()), &again);
            if (u != Use::Unknown && u != Use::Other) uses.insert(u);
          }
        }
        if (!uses.empty() && quoted) scan.literals.push_back(event + " at " + where);
        for (const Use u : uses) scan.sites[event].push_back({where, u});
        if (!uses.empty()) continue;
      }
      if (quoted) {
        // A quoted text that never reaches the bus is not a name.
        if (use == Use::Raise || use == Use::Hear) {
          scan.literals.push_back(event + " at " + where);
          scan.sites[event].push_back({where, use});
        }
      } else if (use == Use::Unknown) {
        scan.unknown.push_back(event + " at " + where);
      } else if (use != Use::Other) {
        scan.sites[event].push_back({where, use});
      }
    }
  }
  return scan;
}

const Scan& SourceScan() {
  static const Scan scan = ScanSource(fs::path(LUMBREL_SOURCE_DIR));
  return scan;
}

bool Has(const std::vector<Site>& sites, Use use) {
  return std::any_of(sites.begin(), sites.end(), [&](const Site& s) { return s.use == use; });
}

std::string Where(const std::vector<Site>& sites, Use use) {
  std::string out;
  for (const Site& s : sites)
    if (s.use == use) out += (out.empty() ? "" : ", ") + s.where;
  return out;
}

TEST(EventNames, EachNameStandsOnceAndSaysWhyASideIsEmpty) {
  std::set<std::string_view> seen;
  for (const EventListEntry& e : events::kList) {
    EXPECT_TRUE(seen.insert(e.name).second) << e.name << " is listed twice";
    EXPECT_FALSE(e.payload.empty()) << e.name;
    EXPECT_EQ(e.raisedIn.empty() || e.heardIn.empty(), !e.why.empty())
        << e.name << ": a reason stands exactly where one side is empty";
  }
  EXPECT_EQ(seen.size(), 79u);
}

TEST(EventNames, TheSourceRaisesAndHearsEachNameAsListed) {
  const Scan& scan = SourceScan();
  ASSERT_GT(scan.sites.size(), 40u) << "the scan found too few names to be looking at the source";
  for (const std::string& u : scan.unknown)
    ADD_FAILURE() << "can't tell whether this use raises or hears: " << u;
  for (const std::string& l : scan.literals) {
    const std::string name = l.substr(0, l.find(' '));
    const bool listed = std::any_of(std::begin(events::kList), std::end(events::kList),
                                    [&](const EventListEntry& e) { return e.name == name; });
    if (!kKnownLoose.contains(name))
      ADD_FAILURE() << (listed ? "spelled as a literal instead of from the list: "
                               : "a name that the list lacks: ")
                    << l;
  }
  for (const EventListEntry& e : events::kList) {
    const std::string name(e.name);
    if (kKnownLoose.contains(name)) continue;
    const std::vector<Site> none;
    const auto it = scan.sites.find(name);
    const std::vector<Site>& sites = it == scan.sites.end() ? none : it->second;
    const bool raised = Has(sites, Use::Raise);
    const bool heard = Has(sites, Use::Hear);
    if (raised && !heard && !e.heardIn.empty())
      ADD_FAILURE() << name << " is raised (" << Where(sites, Use::Raise)
                    << ") and nothing hears it; the list says " << e.heardIn << " does";
    if (heard && !raised && !e.raisedIn.empty())
      ADD_FAILURE() << name << " is heard (" << Where(sites, Use::Hear)
                    << ") and nothing raises it; the list says " << e.raisedIn << " does";
    if (!raised && !heard && !(e.raisedIn.empty() && e.heardIn.empty()))
      ADD_FAILURE() << name << " is neither raised nor heard";
    if (raised && e.raisedIn.empty())
      ADD_FAILURE() << name << " is raised at " << Where(sites, Use::Raise)
                    << " though the list says nothing does";
    if (heard && e.heardIn.empty())
      ADD_FAILURE() << name << " is heard at " << Where(sites, Use::Hear)
                    << " though the list says nothing does";
  }
}

TEST(EventNames, KnownLooseJoinsAreStillLoose) {
  // A mended join leaves this list: a name here that now has both ends fails.
  const Scan& scan = SourceScan();
  for (const auto& [name, fault] : kKnownLoose) {
    const auto it = scan.sites.find(name);
    const bool listedLiteral = std::any_of(scan.literals.begin(), scan.literals.end(),
                                           [&](const std::string& l) { return l.starts_with(name + " "); });
    const bool bothEnds = it != scan.sites.end() && Has(it->second, Use::Raise) && Has(it->second, Use::Hear);
    EXPECT_TRUE(listedLiteral || !bothEnds)
        << name << " is mended (" << fault << "): take it out of the loose list";
  }
}

}  // namespace
