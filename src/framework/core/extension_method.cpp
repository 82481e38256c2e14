/*
 * Provides free functions over scene nodes, texts, dates and tile cells. The shake functions build
 * a tween sequence from the node's current transform and return it, either playing or still
 * paused; both axis shakes share ShakeAxis. Compare and Total count in UTF-16 units decoded by
 * Utf16, and Sort takes its order from Compare. The cell-list functions filter through Clashes, so
 * a change to its overlap test changes which positions they keep.
 */
#include "framework/core/extension_method.h"

#include <fmt/format.h>
#include <array>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/ui/graphic.h"

namespace ExtensionMethod {
namespace {
// Two colours closer than this (as rgba vectors) count as the same.
constexpr float kSameColorDistance = 0.0039f;
// A swing of at most this many units ends a damped shake.
constexpr float kShakeRest = 1.f;

constexpr std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};

// The number of UTF-16 units of one UTF-8 sequence starting with `lead`.
int Utf16Units(unsigned char lead) { return lead >= 0xF0 ? 2 : 1; }

// Decodes UTF-8 into UTF-16 units, one per element. The lead byte gives the number of bytes that
// follow, and 0x3F >> extra masks out its payload bits: for C3 A9, extra is 1, 0xC3 & 0x1F is 3,
// and (3 << 6) | 0x29 is 0xE9.
std::vector<uint32_t> Utf16(std::string_view s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    auto lead = static_cast<unsigned char>(s[i]);
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    uint32_t cp = extra ? lead & (0x3F >> extra) : lead;
    // The bound on s.size() keeps a sequence cut short by the end of the text from reading past
    // it.
    for (int k = 1; k <= extra && i + static_cast<size_t>(k) < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
    i += static_cast<size_t>(extra) + 1;
    if (Utf16Units(lead) == 2) {
      // Splits a code point above 0xFFFF into a surrogate pair: 0x1F600 less 0x10000 is 0xF600,
      // which gives 0xD83D and 0xDE00.
      cp -= 0x10000;
      out.push_back(0xD800 + (cp >> 10));
      out.push_back(0xDC00 + (cp & 0x3FF));
    } else {
      out.push_back(cp);
    }
  }
  return out;
}
}  // namespace

// A null node is ignored, and SetActive is called only when the node's own flag would change.
void SafeSetActive(Node* node, bool active) {
  if (node && node->ActiveSelf() != active) node->SetActive(active);
}

void ClearTransformChild(Node& node, bool checkActive) {
  // Counting down keeps the lower indices valid even if Destroy shortens the child list at once.
  // The test comes before the decrement, so zero children never wrap the unsigned index.
  for (size_t i = node.ChildCount(); i-- > 0;) {
    Node* child = node.Child(i);
    if (!child || child->Destroying()) continue;
    if (checkActive && !child->ActiveSelf()) continue;
    child->Destroy();
  }
}

uint64_t ShuffleSeed() { return static_cast<uint64_t>(Clock::Get().RealTime() * 1000.0); }

RoutineHandle DelayToInvoke(Component& owner, std::function<void()> action, float seconds) {
  return owner.StartRoutine(DelayToInvoke(std::move(action), seconds));
}

// Both parameters are taken by value because the coroutine outlives the call and must hold its own
// copies.
Routine DelayToInvoke(std::function<void()> action, float seconds) {
  if (seconds > 0.f)
    co_await Seconds(seconds);
  else
    co_await NextFrame();
  // An empty action is allowed; the routine then only waits.
  if (action) action();
}

namespace {
// The damped swings of a position along one axis, as the board shakes a
// covered tile.
tween::Sequence ShakeAxis(Node& node, float duration, float range, float weaken, std::function<void()> onEnd,
                          bool needPlay, bool alongX) {
  // The targets below are absolute and built around this position, so the node should be at rest
  // when the shake is created.
  float start = alongX ? node.localPosition.x : node.localPosition.y;
  // Counts the swings until range * weaken^k is at most 1, which needs range above 1 and weaken
  // between 0 and 1. Range 10 with weaken 0.5 gives log2(10) = 3.32, so n is 4 and part is a fifth
  // of the duration. The offsets run 10, -5, 2.5, -1.25, 0.625, then 0; the first and last moves
  // take half a part, so the times add up to duration.
  int n = static_cast<int>(std::ceil(std::log(range) / std::log(1.f / weaken)));
  float part = duration / static_cast<float>(n + 1);
  auto move = [&](float to, float seconds) {
    return alongX ? tween::LocalMoveX(node, to, seconds) : tween::LocalMoveY(node, to, seconds);
  };
  tween::Sequence seq = tween::NewSequence();
  // Held paused while it is built; without needPlay the caller has to play it.
  seq.Pause();
  seq.Append(move(start + range, part * 0.5f));
  for (int k = 1;; ++k) {
    // The negative base flips the side of the start position on each swing.
    seq.Append(move(start + range * std::pow(-weaken, static_cast<float>(k)), part));
    if (std::abs(range * std::pow(weaken, static_cast<float>(k))) <= kShakeRest) break;
  }
  seq.Append(move(start, part * 0.5f));
  if (onEnd) seq.OnComplete(std::move(onEnd));
  if (needPlay) seq.Play();
  return seq;
}
}  // namespace

tween::Sequence DoShakeLocalPosX(Node& node, float duration, float range, float weaken,
                                 std::function<void()> onEnd) {
  return ShakeAxis(node, duration, range, weaken, std::move(onEnd), true, true);
}

tween::Sequence DoShakeLocalPosY(Node& node, float duration, float range, float weaken,
                                 std::function<void()> onEnd, bool needPlay) {
  return ShakeAxis(node, duration, range, weaken, std::move(onEnd), needPlay, false);
}

tween::Sequence DoShakeScale(Node& node, float duration, float range, float weaken,
                             std::function<void()> onEnd, bool needPlay) {
  glm::vec3 s0 = node.localScale;
  int n = static_cast<int>(std::ceil((range - 1.f) / weaken));
  float part = duration / static_cast<float>(n + 1);
  tween::Sequence seq = tween::NewSequence();
  seq.Pause();
  seq.Append(tween::Scale(node, s0 * range, part * 0.5f));
  // Ends once the multiplier is within weaken of 1, so weaken must be above 0. Each pass mirrors
  // the multiplier across 1 and then moves it back by weaken: 1.5 mirrors to 0.5 and becomes 0.75.
  while (std::abs(1.f - range) >= weaken) {
    float mirrored = 2.f - range;
    range = mirrored < 1.f ? mirrored + weaken : mirrored - weaken;
    seq.Append(tween::Scale(node, s0 * range, part));
  }
  seq.Append(tween::Scale(node, s0, part * 0.5f));
  if (onEnd) seq.OnComplete(std::move(onEnd));
  if (needPlay) seq.Play();
  return seq;
}

tween::Sequence DOScaleInOut(Node& node, glm::vec3 startScale, glm::vec3 endScale, float time, Ease ease) {
  tween::Sequence seq = tween::NewSequence();
  seq.Append(tween::Scale(node, startScale, time * 0.5f)).Append(tween::Scale(node, endScale, time * 0.5f));
  seq.Ease(ease);
  return seq;
}

// Unlike the overload above, each leg has its own time and no ease is set.
tween::Sequence DOScaleInOut(Node& node, float startScale, float endScale, float firstTime,
                             float secondTime) {
  tween::Sequence seq = tween::NewSequence();
  seq.Append(tween::Scale(node, startScale, firstTime)).Append(tween::Scale(node, endScale, secondTime));
  return seq;
}

tween::Tween DOAnchorSize(Node& node, glm::vec2 size, float time) { return tween::Size(node, size, time); }

void ColorAlpha(Graphic& graphic, float alpha) { graphic.SetAlpha(alpha); }

// Alpha counts as well. With channels from 0 to 1, one step of 1/255 in a single channel is about
// 0.00392, which already makes the colours differ.
bool IsSameColor(glm::vec4 a, glm::vec4 b) { return glm::length(a - b) < kSameColorDistance; }

int Compare(std::string_view a, std::string_view b) {
  std::vector<uint32_t> ua = Utf16(a), ub = Utf16(b);
  // Length decides before content, so "10" is greater than "9" and "b" is less than "aa".
  if (ua.size() != ub.size()) return ua.size() > ub.size() ? 1 : -1;
  for (size_t i = 0; i < ua.size(); ++i)
    if (ua[i] != ub[i]) return ua[i] > ub[i] ? 1 : -1;
  return 0;
}

void Sort(std::vector<std::string>& list, bool isForward) {
  // Both directions use a strict test, as the sort requires: equal texts must never come before
  // each other.
  std::stable_sort(list.begin(), list.end(), [isForward](const std::string& x, const std::string& y) {
    int c = Compare(x, y);
    return isForward ? c < 0 : c > 0;
  });
}

int Total(const std::vector<std::string>& texts, bool addSpace) {
  int sum = 0;
  for (const std::string& t : texts) sum += static_cast<int>(Utf16(t).size());
  // One space between neighbours: "ab" and "c" give 3 + 1 = 4.
  if (addSpace) sum += static_cast<int>(texts.size()) - 1;
  return sum;
}

std::string ToMonthString(DateTime date, bool isSample) {
  // Month() has to be 1 to 12; month 9 reads index 8, and the short form is "Sep".
  std::string name = kMonths[static_cast<size_t>(date.Month() - 1)];
  return isSample ? name.substr(0, 3) : name;
}

std::string ToStandard(DateTime date) {
  return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", date.Year(), date.Month(), date.Day(),
                     date.Hour(), date.Minute(), date.Second());
}

std::string ToYMD(DateTime date) {
  return fmt::format("{:04}/{:02}/{:02}", date.Year(), date.Month(), date.Day());
}

// Returns the folder with its closing slash and all separators as '/': "a\b\c.txt" gives "a/b/". A
// path with no separator gives an empty string.
std::string GetDirPath(std::string_view path) {
  std::string p(path);
  std::replace(p.begin(), p.end(), '\\', '/');
  size_t slash = p.rfind('/');
  return slash == std::string::npos ? std::string() : p.substr(0, slash + 1);
}

bool Clashes(CellPosition a, CellPosition b) {
  // A difference of 1 on both axes still overlaps, while 2 on either axis only touches: {0,0,0}
  // clashes with {1,1,0} but not with {2,0,0}.
  return a.z == b.z && std::abs(a.x - b.x) < 2 && std::abs(a.y - b.y) < 2;
}

bool HaveIntersection(const std::vector<CellPosition>* list, CellPosition pos) {
  if (!list) return false;
  return std::any_of(list->begin(), list->end(), [pos](CellPosition p) { return Clashes(p, pos); });
}

// Drops a position that overlaps a stored one, not just an equal one; a null list is left alone.
void AddDeduplication(std::vector<CellPosition>* list, CellPosition pos) {
  if (list && !HaveIntersection(list, pos)) list->push_back(pos);
}

void AddRangeDeduplication(std::vector<CellPosition>& list, const std::vector<CellPosition>& add) {
  // An empty list takes `add` unchanged, without comparing its entries with each other. Otherwise
  // each entry is also checked against those added just before it.
  if (list.empty()) {
    list.insert(list.end(), add.begin(), add.end());
    return;
  }
  for (CellPosition p : add) AddDeduplication(&list, p);
}

}  // namespace ExtensionMethod
