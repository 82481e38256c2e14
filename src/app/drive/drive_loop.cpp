/*
 * Turns text command lines into calls on the running game and gives back one JSON line for each.
 * Run reads the lines, Execute splits off the verb and turns exceptions into error answers, and
 * Dispatch picks the handler, which returns the answer's fields or throws. Handlers that need the
 * game call EnsureBooted after checking their arguments, so a mistyped command does not start it.
 * Input commands change the input state first and then step the scene with Frames, since game time
 * moves only by such steps. What the screen, board and tank commands answer comes from providers
 * reached by name through the probe.
 */
#include "app/drive/drive_loop.h"

#include <charconv>
#include <chrono>
#include <istream>
#include <ostream>
#include <stdexcept>

#include "app/drive/text_fit.h"
#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/probe.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/store/prefs.h"
#include "engine/ui/keyboard.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/ui_frame.h"

namespace {

// The length of every scene step here. The 60.0 in `wait` and in Drag turns time into a count of
// these steps, so the three must change together.
constexpr float kFrame = 1.f / 60.f;
// A drag given no duration takes as long as a quick swipe.
constexpr double kDragDefaultMs = 300.0;

// Carries a message meant for whoever typed the command. Execute catches std::exception, so errors
// thrown by the libraries are answered the same way and the loop goes on.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Cuts the first word off `s` and returns it. From "10 20" it returns "10" and leaves " 20"; on a
// blank rest it returns an empty word and empties `s`. Callers read arguments by repeated calls,
// so the order of those calls is the order of the arguments. The word points into the caller's
// text and must not outlive it.
std::string_view NextWord(std::string_view& s) {
  size_t start = s.find_first_not_of(" \t");
  if (start == std::string_view::npos) {
    s = {};
    return {};
  }
  s.remove_prefix(start);
  size_t end = s.find_first_of(" \t");
  std::string_view word = s.substr(0, end);
  s = end == std::string_view::npos ? std::string_view{} : s.substr(end);
  return word;
}

std::string_view Trim(std::string_view s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string_view::npos) return {};
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// The whole word has to be used up: "12" passes, while "12px" and a missing word throw. `what` is
// the argument's name as the usage text spells it.
double Number(std::string_view word, std::string_view what) {
  double v = 0;
  auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  if (word.empty() || ec != std::errc() || ptr != word.data() + word.size())
    throw CommandError(fmt::format("{} must be a number", what));
  return v;
}

// Every command, as `help` lists it (docs/driver.md says more of each).
struct CommandHelp {
  std::string_view usage, does;
};
// Feeds only `help`. Dispatch compares verbs on its own, so a new command needs an entry here and
// a branch there.
constexpr CommandHelp kCommands[] = {
    {"wait SECONDS", "runs frames of 1/60 s; all clocks follow"},
    {"tap X Y", "press, a frame, release, a frame"},
    {"down X Y", "a press and a frame"},
    {"move X Y", "a move of the pressed finger and a frame"},
    {"up", "a release and a frame"},
    {"drag X1 Y1 X2 Y2 [MS]", "press, move along the line one step a frame for MS (300), release"},
    {"back", "the phone's back key and a frame"},
    {"key KEY", "an editing key (enter, escape, backspace, delete, left, right, home, end) and a frame"},
    {"text TEXT", "typed text (a JSON string for edge spaces) and a frame"},
    {"pause", "the app goes to the background, and a frame"},
    {"resume", "the app comes back, and a frame"},
    {"skip SECONDS", "real time passes with no frames, as when the phone sleeps"},
    {"clock SECONDS", "the user shifts the device clock alone; may be negative"},
    {"set KEY JSON", "writes a preference: an integer, a float or a string"},
    {"prefs", "answers prefs: every stored key"},
    {"disk full [PAGES]", "from now on the save may grow by at most PAGES pages (none unless given)"},
    {"disk free", "gives the save room to grow again"},
    {"remote KEY JSON", "a remote value, active from this boot on"},
    {"outcome WHAT HOW", "how a stand-in answers from now on (ad, store, consent)"},
    {"screen", "answers scene, dialogs and items: the visible texts and buttons"},
    {"board", "answers the level's state, goals, tiles and elevators"},
    {"tank", "answers the tank's fish and bubbles"},
    {"tank add ITEM_ID FISH_INFO_ID", "drops a fish into the tank"},
    {"journal", "answers entries: the ports' calls since the last journal"},
    {"hooks", "answers missing: the game's hooks that are not installed"},
    {"stats", "answers errors, missing, nodes, tweens, routines, textureBytes"},
    {"fit", "answers faults: texts whose ink runs past their box or under a neighbour"},
    {"shot FILE", "draws the frame and writes a PNG"},
    {"bench FRAMES", "runs and draws that many frames; answers logicMs, frameMs, drawCalls, layerMs"},
    {"help", "answers commands: this list"},
};

json::Object Help() {
  json::Array commands;
  for (const CommandHelp& c : kCommands)
    commands.emplace_back(json::Object{{"usage", std::string(c.usage)}, {"does", std::string(c.does)}});
  return {{"commands", std::move(commands)}};
}

input::Key KeyNamed(std::string_view name) {
  static const std::pair<std::string_view, input::Key> kKeys[] = {
      {"enter", input::Key::Enter},   {"escape", input::Key::Escape}, {"backspace", input::Key::Backspace},
      {"delete", input::Key::Delete}, {"left", input::Key::Left},     {"right", input::Key::Right},
      {"home", input::Key::Home},     {"end", input::Key::End}};
  for (const auto& [n, key] : kKeys)
    if (n == name) return key;
  throw CommandError("KEY must be enter, escape, backspace, delete, left, right, home or end");
}

// The rest of the line as typed, or a JSON string for text with edge spaces.
std::string TypedText(std::string_view args) {
  if (args.empty()) throw CommandError("usage: text TEXT");
  // The arguments arrive trimmed, so plain text has already lost its edge spaces. Text that begins
  // with a quote is always read as JSON, so a literal leading quote has to be escaped inside a
  // JSON string.
  if (args.front() != '"') return std::string(args);
  std::optional<json::Value> v = json::Value::Parse(args);
  if (!v || !v->IsString()) throw CommandError("the text is not a JSON string");
  return *v->AsString();
}

// Counts the node itself along with all its descendants, so a childless root gives 1.
int64_t CountNodes(const Node& n) {
  int64_t count = 1;
  for (auto& c : n.Children()) count += CountNodes(*c);
  return count;
}

// Collects durations in milliseconds. Summary sorts the samples in place, so their time order is
// lost once it has run.
struct Timing {
  std::vector<double> samples;
  json::Value Summary() {
    // Without this, size() - 1 below would wrap around on an empty list.
    if (samples.empty()) return json::Object{{"p50", 0.0}, {"p99", 0.0}, {"max", 0.0}};
    std::sort(samples.begin(), samples.end());
    auto at = [&](double q) {
      // The index is cut down to a whole number, with no interpolation: of 100 samples, p50 takes
      // index 49 (49.5 cut) and p99 index 98 (98.01 cut).
      return samples[static_cast<size_t>(q * static_cast<double>(samples.size() - 1))];
    };
    return json::Object{{"p50", at(0.5)}, {"p99", at(0.99)}, {"max", samples.back()}};
  }
};

double MillisSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

// What one full-screen blended layer of fill costs this GL: an 8-bit picture
// the size of the screen drawn over it with premultiplied blending. Frames
// stated in such layers compare across machines and loads, as the fill is
// what a software GL spends its time on. Timed as the difference between
// frames with and without a stack of layers, the median of several tries,
// then the UI's frame is put back and drawn afresh next time.
double LayerMs(glm::ivec2 size) {
  // An odd number of tries gives the sorted list one middle element, index 4 of 9.
  constexpr int kLayers = 8, kTries = 9;
  gfx::Renderer& r = gfx::Renderer::Get();
  // Created on the first call only and kept for later ones; the resize below fits it to the size
  // of the present call.
  static gfx::TargetId picture = r.CreateTarget(size, gfx::TargetFormat::Rgba8);
  r.ResizeTarget(picture, size);
  int layers = 0;
  bool fill = true;
  // The callback holds references to this function's locals, so it must be replaced before the
  // function returns.
  r.SetFrameSource([&](gfx::FrameContext& f) {
    if (fill) f.Clear(picture, glm::vec4(0.1f, 0.2f, 0.3f, 0.5f));
    for (int i = 0; i < layers; ++i) f.FullScreen(0, r.TargetTexture(picture), 0);
  });
  // Invalidate comes before each timed draw so that an unchanged frame is still drawn again, and
  // the clock is read only after Finish.
  auto frameMs = [&](int count) {
    layers = count;
    r.Invalidate();
    auto start = std::chrono::steady_clock::now();
    r.Draw(size);
    r.Finish();
    return MillisSince(start);
  };
  // An untimed frame that fills the picture. `fill` is then switched off, so the clear is in none
  // of the measured frames.
  frameMs(0);
  fill = false;
  std::vector<double> tries;
  for (int i = 0; i < kTries; ++i) {
    double without = frameMs(0);
    // With 2 ms for the bare frame and 10 ms for the stacked one, a layer costs (10 - 2) / 8 = 1
    // ms.
    tries.push_back((frameMs(kLayers) - without) / kLayers);
  }
  r.SetFrameSource(ui::DrawFrame);
  r.Invalidate();
  std::sort(tries.begin(), tries.end());
  // Noise can make the difference zero or negative; the floor keeps the result positive, so frame
  // times can be divided by it.
  return std::max(tries[tries.size() / 2], 1e-3);
}

}  // namespace

DriveLoop::DriveLoop(DriveOptions options, Host host)
    : m_Options(std::move(options)), m_Host(std::move(host)) {}

// Blank lines get no answer, so a caller that pairs answers with commands must not count them. A
// failed command does not change the exit code.
int DriveLoop::Run(std::istream& in, std::ostream& out) {
  std::string line;
  while (std::getline(in, line)) {
    if (Trim(line).empty()) continue;
    out << Execute(line) << '\n';
    // A caller on a pipe may wait for this answer before it sends the next command, so the line
    // cannot stay in the buffer.
    out.flush();
  }
  return 0;
}

std::string DriveLoop::Execute(std::string_view line) {
  std::string_view rest = line;
  std::string_view verb = NextWord(rest);
  json::Object answer;
  try {
    answer = Dispatch(verb, Trim(rest));
  } catch (const std::exception& e) {
    return json::Value(json::Object{{"ok", false}, {"error", std::string(e.what())}}).Dump();
  }
  // Put in front so that every successful answer starts with "ok"; a handler that returns no
  // fields answers with that alone.
  answer.insert(answer.begin(), {"ok", true});
  return json::Value(std::move(answer)).Dump();
}

// Calls the boot hook at most once, as the flag is set before the call. Failure is reported by
// throwing, so the result is never false. The screen size is set first, so it is in place while
// the game boots.
bool DriveLoop::EnsureBooted() {
  if (m_Booted) return true;
  m_Booted = true;
  input::SetScreenSize(m_Options.size);
  if (m_Host.boot && !m_Host.boot()) throw CommandError("the game could not start");
  return true;
}

// Steps the scene without drawing; only Shot and Bench call the draw hook.
void DriveLoop::Frames(int count) {
  EnsureBooted();
  for (int i = 0; i < count; ++i) Scene::Get().Step(kFrame);
}

// Reads from its own copy of the view, so the caller's `args` does not move past the two numbers.
glm::vec2 DriveLoop::ToScreen(std::string_view args) const {
  double x = Number(NextWord(args), "X");
  double y = Number(NextWord(args), "Y");
  return {static_cast<float>(x), static_cast<float>(y)};
}

json::Object DriveLoop::Dispatch(std::string_view verb, std::string_view args) {
  if (verb == "wait") {
    double seconds = Number(NextWord(args), "SECONDS");
    if (seconds < 0) throw CommandError("SECONDS must not be negative");
    // At least one frame runs: 0.5 s gives 30 frames, 0 s gives 1.
    Frames(std::max(1, static_cast<int>(std::lround(seconds * 60.0))));
    return {};
  }
  if (verb == "tap") {
    glm::vec2 p = ToScreen(args);
    EnsureBooted();
    input::Press(p);
    // The frame between press and release lets the scene step once with the finger down.
    Frames(1);
    input::Release();
    Frames(1);
    return {};
  }
  if (verb == "down" || verb == "move") {
    glm::vec2 p = ToScreen(args);
    EnsureBooted();
    verb == "down" ? input::Press(p) : input::Move(p);
    Frames(1);
    return {};
  }
  if (verb == "drag") return Drag(args);
  if (verb == "up" || verb == "back") {
    EnsureBooted();
    verb == "up" ? input::Release() : input::Back();
    Frames(1);
    return {};
  }
  if (verb == "key") {
    input::Key key = KeyNamed(NextWord(args));
    EnsureBooted();
    input::KeyDown(key);
    Frames(1);
    return {};
  }
  if (verb == "text") {
    std::string text = TypedText(args);
    EnsureBooted();
    input::TypeText(text);
    Frames(1);
    return {};
  }
  if (verb == "pause" || verb == "resume") {
    EnsureBooted();
    Scene::Get().SetAppPaused(verb == "pause");
    Frames(1);
    return {};
  }
  if (verb == "skip" || verb == "clock") {
    double seconds = Number(NextWord(args), "SECONDS");
    // Passed real time cannot be negative, while a user may set the device clock back. Neither
    // command boots the game or runs a frame.
    if (verb == "skip" && seconds < 0) throw CommandError("SECONDS must not be negative");
    verb == "skip" ? Clock::Get().Skip(seconds) : Clock::Get().ShiftDevice(seconds);
    return {};
  }
  if (verb == "set") return SetPref(args);
  if (verb == "prefs") return Prefs();
  if (verb == "disk") return Disk(args);
  if (verb == "remote" || verb == "outcome") return Forward(verb, args);
  // Has to stand before the plain `tank` query below, which would otherwise take the line and
  // ignore its arguments.
  if (verb == "tank" && !Trim(args).empty()) {
    EnsureBooted();
    return Forward("tank.add", args);
  }
  if (verb == "screen") return Screen();
  if (verb == "board" || verb == "journal" || verb == "tank" || verb == "hooks") {
    EnsureBooted();
    return Provided(verb);
  }
  if (verb == "stats") return Stats();
  if (verb == "fit") {
    EnsureBooted();
    return drive::TextFit();
  }
  if (verb == "shot") return Shot(args);
  if (verb == "bench") return Bench(args);
  if (verb == "help") return Help();
  throw CommandError(fmt::format("unknown command \"{}\"; help lists them", verb));
}

// Press at the first point, move along a straight line one step a frame for
// the given time, release at the second point.
json::Object DriveLoop::Drag(std::string_view args) {
  float x1 = static_cast<float>(Number(NextWord(args), "X1"));
  float y1 = static_cast<float>(Number(NextWord(args), "Y1"));
  float x2 = static_cast<float>(Number(NextWord(args), "X2"));
  float y2 = static_cast<float>(Number(NextWord(args), "Y2"));
  glm::vec2 from{x1, y1}, to{x2, y2};
  std::string_view msWord = NextWord(args);
  double ms = msWord.empty() ? kDragDefaultMs : Number(msWord, "MS");
  if (ms < 0) throw CommandError("MS must not be negative");
  // The default 300 ms gives 18 moves, and a time that rounds to zero still gives one. With the
  // press and release frames, a default drag runs 20 frames.
  int steps = std::max(1, static_cast<int>(std::lround(ms * 60.0 / 1000.0)));
  EnsureBooted();
  input::Press(from);
  Frames(1);
  for (int i = 1; i <= steps; ++i) {
    // Each point is worked out from the start rather than added to the last, so rounding does not
    // build up. At the last step the fraction is exactly 1, which matters because Release takes no
    // position.
    input::Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    Frames(1);
  }
  input::Release();
  Frames(1);
  return {};
}

// The kind of the JSON value decides the stored type; booleans, null, arrays and objects are
// refused. The value is the whole rest of the line, so a string may contain spaces.
json::Object DriveLoop::SetPref(std::string_view args) {
  std::string key(NextWord(args));
  std::string_view text = Trim(args);
  if (key.empty() || text.empty()) throw CommandError("usage: set KEY JSON");
  std::optional<json::Value> v = json::Value::Parse(text);
  if (!v) throw CommandError("the value is not JSON");
  ::Prefs& prefs = ::Prefs::Shared();
  if (v->GetKind() == json::Value::Kind::Int) {
    auto i = *v->AsInt();
    // Checked before the cast, which would otherwise change the number: 2147483648 is refused
    // rather than stored as a negative.
    if (i < INT32_MIN || i > INT32_MAX) throw CommandError("the integer does not fit 32 bits");
    prefs.SetInt(key, static_cast<int32_t>(i));
  } else if (v->GetKind() == json::Value::Kind::Float) {
    prefs.SetFloat(key, static_cast<float>(*v->AsDouble()));
  } else if (v->IsString()) {
    prefs.SetString(key, *v->AsString());
  } else {
    throw CommandError("the value must be an integer, a float or a string");
  }
  prefs.Commit();
  return {};
}

// "disk full [PAGES]": from now on the save may grow by no more than PAGES
// pages (none by default), as on a disk that has filled up; "disk free"
// gives it room again.
json::Object DriveLoop::Disk(std::string_view args) {
  std::string_view what = NextWord(args);
  std::string_view pages = NextWord(args);
  // "disk free" with a further word falls through to the usage error.
  if (what == "free" && pages.empty()) {
    ::Prefs::Shared().LimitGrowth(-1);
    return {};
  }
  if (what != "full") throw CommandError("usage: disk full [PAGES] | disk free");
  double room = pages.empty() ? 0 : Number(pages, "PAGES");
  // Negative room is refused because -1 is what `disk free` passes to lift the limit. Fractions
  // are cut, so 2.7 pages become 2.
  if (room < 0) throw CommandError("PAGES must not be negative");
  ::Prefs::Shared().LimitGrowth(static_cast<int64_t>(room));
  return {};
}

// Inside this class the name Prefs means this method, so the store has to be written ::Prefs.
json::Object DriveLoop::Prefs() {
  ::Prefs& prefs = ::Prefs::Shared();
  json::Object all;
  for (const std::string& key : prefs.AllKeys()) {
    // The type of a key is found by reading it with a default that stands for "not this type". For
    // integers that default could be a stored value, so a second read with default 0 decides: a
    // stored INT32_MIN comes back again, while a float key gives 0 and goes to the last branch.
    if (prefs.GetString(key, "\x01") != "\x01")
      all.emplace_back(key, prefs.GetString(key));
    else if (prefs.GetInt(key, INT32_MIN) != INT32_MIN || prefs.GetInt(key, 0) == INT32_MIN)
      all.emplace_back(key, prefs.GetInt(key));
    else
      all.emplace_back(key, prefs.GetFloat(key));
  }
  return {{"prefs", std::move(all)}};
}

// Three results are told apart: no value means nobody handles the name, an empty string means
// success, and any other string is the handler's own error.
json::Object DriveLoop::Forward(std::string_view name, std::string_view args) {
  std::optional<std::string> error = probe::Command(name, args);
  if (!error) throw CommandError(fmt::format("nothing answers \"{}\" yet", name));
  if (!error->empty()) throw CommandError(*error);
  return {};
}

json::Object DriveLoop::Provided(std::string_view name) {
  std::optional<probe::Answer> a = probe::Ask(name);
  if (!a) throw CommandError(fmt::format("nothing answers \"{}\" here", name));
  if (!a->error.empty()) throw CommandError(a->error);
  return std::move(a->fields);
}

json::Object DriveLoop::Screen() {
  EnsureBooted();
  json::Object out{{"scene", Scene::Get().Name()}};
  for (const char* part : {"dialogs", "items"}) {
    std::optional<probe::Answer> a = probe::Ask(part);
    // A part without a provider is listed as an empty array, where Provided would throw, so the
    // answer has both keys in any case.
    json::Value v = json::Array{};
    if (a && !a->fields.empty()) v = a->fields.front().second;
    out.emplace_back(part, std::move(v));
  }
  return out;
}

// Does not boot the game, so it can be asked before the start.
json::Object DriveLoop::Stats() {
  Scene& scene = Scene::Get();
  json::Array errors;
  for (std::string& e : logging::RecentErrors()) errors.emplace_back(std::move(e));
  // The 2 taken off are the two roots themselves, so an empty scene counts 0 nodes.
  int64_t nodes = CountNodes(scene.Root()) + CountNodes(scene.PersistentRoot()) - 2;
  return {{"errors", std::move(errors)},
          {"missing", gfx::MissingCount()},
          {"nodes", nodes},
          {"tweens", int64_t{tween::LiveCount()}},
          {"routines", static_cast<int64_t>(scene.GetScheduler().RoutineCount())},
          {"textureBytes", gfx::Renderer::Get().TextureBytes()}};
}

json::Object DriveLoop::Shot(std::string_view args) {
  // The path is all of the arguments, so it may contain spaces.
  std::string path(Trim(args));
  if (path.empty()) throw CommandError("usage: shot FILE");
  EnsureBooted();
  // Draws the present state without stepping the scene, so game time does not move.
  if (!m_Host.draw || !m_Host.draw(m_Options.size)) throw CommandError("this run cannot draw");
  if (!gfx::Renderer::Get().Capture(path)) throw CommandError(fmt::format("could not write {}", path));
  return {};
}

json::Object DriveLoop::Bench(std::string_view args) {
  int frames = static_cast<int>(Number(NextWord(args), "FRAMES"));
  // Guarantees at least one sample. The number is cut to an integer first, so 0.5 is refused too.
  if (frames <= 0) throw CommandError("FRAMES must be positive");
  EnsureBooted();
  // The layer is timed before and after the frames, and the two averaged,
  // so that a machine whose load changes meanwhile is measured as the frames were.
  bool layers = m_Host.draw && gfx::Renderer::Get().DrawingOn();
  double layerMs = layers ? LayerMs(m_Options.size) : 0.0;
  Timing logic, frame;
  int drawCalls = 0;
  for (int i = 0; i < frames; ++i) {
    auto start = std::chrono::steady_clock::now();
    Scene::Get().Step(kFrame);
    // Both samples share one start, so the frame time below includes this logic time.
    logic.samples.push_back(MillisSince(start));
    if (m_Host.draw) {
      m_Host.draw(m_Options.size);
      if (m_Host.finishGl) m_Host.finishGl();
      // The answer gives the highest count of any frame, not the last or the average.
      drawCalls = std::max(drawCalls, gfx::Renderer::Get().LastStats().drawCalls);
    }
    frame.samples.push_back(MillisSince(start));
  }
  json::Object answer{
      {"logicMs", logic.Summary()}, {"frameMs", frame.Summary()}, {"drawCalls", int64_t{drawCalls}}};
  // Where nothing is drawn the key is left out, so a missing layerMs cannot be mistaken for a cost
  // of zero.
  if (layers) answer.emplace_back("layerMs", (layerMs + LayerMs(m_Options.size)) / 2);
  return answer;
}
