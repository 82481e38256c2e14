#pragma once
// One tile of the backgrounds dialog: the background's preview, a lock
// with the level to win, a "new" mark and a check on the chosen one; a tap
// chooses it. The dialog makes one per row of the background table.
#include <functional>

#include "aquarium/core/new_fish_config.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/button_touch_effect.h"

class BgItem : public Component {
 public:
  static constexpr float kLockMaskAlpha = 0.7f;

  Ref<ButtonTouchEffect> m_Btn;
  Ref<Image> m_ScenePreImage;
  Ref<Node> m_SceneParent;
  Ref<Image> m_Frame;
  Ref<Node> m_SelectedObj;
  Ref<Node> m_LockObj;
  Ref<Image> m_LockMaskImage;
  Ref<Text> m_LockText;
  Ref<Node> m_NewUnlockObj;
  std::string m_FrameSprite;

  static BgItem& Build(Node& parent);
  // Lays the tiles under `parent` out in the dialog's grid.
  static void Grid(Node& parent);

  void OnCreate() override;
  void InitItem(const NewBgConfig& bgConfig);
  void SetCheck(bool check);
  void UpdateNewUnlockUI();
  void HideNewUnlockObj();
  bool IsNewUnlockBg() const { return m_IsNewUnlockBg; }
  bool Checked() const { return m_Checked; }
  bool IsLock() const { return m_IsLock; }
  const NewBgConfig& Config() const { return m_BgConfig; }
  void SetCloseDialogAction(std::function<void()> a) { m_CloseDialogAction = std::move(a); }
  void SetUncheckAction(std::function<void(BgItem&)> a) { m_UncheckAction = std::move(a); }
  void OnClickBtn();

 private:
  void ChangeScene();
  NewBgConfig m_BgConfig;
  bool m_Checked = false;
  std::function<void()> m_CloseDialogAction;
  std::function<void(BgItem&)> m_UncheckAction;
  bool m_IsLock = false;
  bool m_IsNewUnlockBg = false;
};
