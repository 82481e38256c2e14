#pragma once
// The switched-off player level: one row of a level table and the node that
// shows it, locked or reached, with a reward box on some. Nothing loads a
// table, places a node or raises the event it hears.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/anim/clip_player.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/button_touch_effect.h"

struct PlayerlevelTemplate {
  int id = 0;
  int LevelID = 0;
  int UnlockType = 0;
  int UnlockItemID = 0;
  bool Exist = false;
  std::vector<int> UnlockArea;

  // "id|LevelID|UnlockType|UnlockItemID|True|1,2,3".
  void ReadData(std::string_view line);
};

class ObjPlayerLevel : public Component {
 public:
  static constexpr const char* _open = "4_kaiqi_xunhuan";
  static constexpr const char* _readyOpen = "2_daiji";
  static constexpr const char* _startOpen = "3_kaiqi";

  Ref<Image> ImgBg, ImgRibbon, ImgBubble;
  Ref<Text> TextLevel;
  Ref<ButtonTouchEffect> BtnBox;
  Ref<ClipPlayer> m_Box;
  glm::vec2 _tipsPos{0.f, -160.f};

  static ObjPlayerLevel& Build(Node& parent);

  void SetData(PlayerlevelTemplate row, glm::vec3 position, std::function<void(int)> click);
  void RefreshLevelUI(bool unlock);
  void OnBtnBoxClick();
  void ActionBeforClose();
  bool Unlocked() const { return _unlock; }

  void OnCreate() override;
  void OnDestroy() override;

 private:
  PlayerlevelTemplate _levelData;
  bool _unlock = false;
  std::function<void(int)> _clickCallBack;
};
