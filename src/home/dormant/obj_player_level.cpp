/*
 * Reads one row of the level table and shows it as a reached or locked level. SetData compares the
 * row with the player's level, sets up or hides the reward box, and leaves the colours and
 * backgrounds to RefreshLevelUI. A tap on the box is passed to the caller's callback only while
 * the level is locked.
 */
#include "home/dormant/obj_player_level.h"

#include <charconv>

#include "engine/ui/text_markup.h"
#include "framework/core/event_manager.h"
#include "framework/data/level_manager.h"

namespace {
constexpr const char* _unlockTxtColor = "#FBF7B7";
constexpr const char* _lockTxtColor = "#F1F8EB";
constexpr glm::vec3 _rectCloseBox{0.f, 10.f, 0.4f};
constexpr glm::vec3 _rectOpenBox{-11.f, 5.f, 0.35f};
constexpr int kBoxUnlockType = 2;
constexpr char kCloseKey = 0;

// Text that does not start with a number gives 0, and so does one too large for an int; "12abc"
// gives 12.
int ToInt(std::string_view s) {
  int v = 0;
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}

// Empty pieces are kept, so "3,,5" gives three and an empty string gives one. The pieces point
// into `s` and must not outlive it.
std::vector<std::string_view> Split(std::string_view s, char sep) {
  std::vector<std::string_view> out;
  for (size_t at = 0;;) {
    size_t next = s.find(sep, at);
    out.push_back(s.substr(at, next - at));
    if (next == std::string_view::npos) return out;
    at = next + 1;
  }
}

glm::vec4 Hex(const char* hex) {
  glm::vec4 c{1.f};
  ui::ParseHexColor(hex, c);
  c.a = 1.f;
  return c;
}
}  // namespace

void PlayerlevelTemplate::ReadData(std::string_view line) {
  auto f = Split(line, '|');
  // A line with too few fields leaves the row as it was.
  if (f.size() < 6) return;
  id = ToInt(f[0]), LevelID = ToInt(f[1]), UnlockType = ToInt(f[2]), UnlockItemID = ToInt(f[3]);
  Exist = f[4] == "True";
  UnlockArea.clear();
  for (auto part : Split(f[5], ','))
    if (!part.empty()) UnlockArea.push_back(ToInt(part));
}

void ObjPlayerLevel::OnCreate() {
  BtnBox->AddListener([this] { OnBtnBoxClick(); });
  EventManager::Instance().RegisterEvent(events::CloseObjBeforPanel, this, &kCloseKey,
                                         [this](const EventInfo&) { ActionBeforClose(); });
}

void ObjPlayerLevel::OnDestroy() {
  if (EventManager::CheckInstance()) EventManager::Instance().RemoveAll(this);
}

void ObjPlayerLevel::SetData(PlayerlevelTemplate row, glm::vec3 position, std::function<void(int)> click) {
  _levelData = std::move(row);
  _clickCallBack = std::move(click);
  // Only x follows the node; y keeps its preset value.
  _tipsPos.x = position.x;
  TextLevel->SetText(std::to_string(_levelData.LevelID));
  // Reaching the level exactly counts: level 5 is unlocked for a player at level 5.
  _unlock = LevelManager::Instance().GetPlayerData().PlayerLevel >= _levelData.LevelID;
  Node& box = m_Box->GetNode();
  if (_levelData.UnlockType == kBoxUnlockType) {
    glm::vec3 place = _unlock ? _rectOpenBox : _rectCloseBox;
    box.localPosition = {place.x, place.y, 0.f};
    box.localScale = glm::vec3(place.z);
    if (_unlock) m_Box->Play(_open);
  } else {
    BtnBox->GetNode().SetActive(false);
    box.SetActive(false);
    ImgBubble->GetNode().SetActive(false);
  }
  RefreshLevelUI(_unlock);
}

void ObjPlayerLevel::RefreshLevelUI(bool unlock) {
  TextLevel->SetColor(Hex(unlock ? _unlockTxtColor : _lockTxtColor));
  ImgBg->GetNode().SetActive(unlock);
  ImgRibbon->GetNode().SetActive(!unlock);
}

void ObjPlayerLevel::OnBtnBoxClick() {
  if (!_unlock && _clickCallBack) _clickCallBack(_levelData.LevelID);
}

void ObjPlayerLevel::ActionBeforClose() { BtnBox->GetNode().SetActive(false); }
