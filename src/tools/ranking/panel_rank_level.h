#pragma once
// The ranking tool: one row a shipped level, with its preview and a short
// description, read from the master table; Save packages the whole list,
// and the create button opens the hand editor. A dialog of the tools'
// window; the generator panel opens it.
#include <memory>
#include <optional>

#include "engine/gfx/sprite.h"
#include "framework/ui/ui_base.h"
#include "tools/base/tool_kit.h"
#include "tools/ranking/rank_book.h"

namespace tools {

struct PanelRankLevelData : IUIData {};

struct RankItemSelect {
  int index = 0;
  bool isClear = false;
  RankLevel level;
};

// Where the ranking folder lies; the tools' start-up sets it.
std::filesystem::path& RankingFolder();

class RankItem : public Component {
 public:
  int index = 0;
  RankLevel level;
  Ref<Image> PreviewImage;
  Ref<Button> UpdateBtn;
  Ref<Text> DescText;

  static RankItem& Create(Node& parent);
  void Refresh(int i, const RankLevel& row);
  static std::string Describe(const RankLevel& row);
};

class PanelRankLevel : public UIBase {
 public:
  Ref<Button> CreateLevel, SaveLevel, CheckLevel;
  Ref<Node> LevelScrollView, ListContent;
  Ref<Node> PreviewLevel;
  Ref<Image> ShowImg;
  Ref<Button> OKBtn, ReselectBtn, CancelBtn;
  Ref<Node> WarnPanel;
  Ref<Text> MsgText;
  Ref<Button> WarnClosBtn;
  std::optional<RankItemSelect> currentItem;
  std::string loadPath;

  void Build(Node& root) override;
  void ShowError(const std::string& message);
  void OnSaveBtnClick();
  void OnOKBtnClick();
  void OnCancelBtnClick();
  RankBook& Book() { return *m_Book; }
  const std::vector<Ref<RankItem>>& Items() const { return m_Items; }

 protected:
  void OnInit(const IUIData* data) override;
  void OnClose() override;

 private:
  void InitComponents();
  void RefreshItem(Node& cell, int index);
  void OnUpdateClick(const RankItemSelect& select);
  std::unique_ptr<RankBook> m_Book;
  std::vector<Ref<RankItem>> m_Items;
  bool m_Wired = false;
};

// A sprite over the whole of a PNG file, kept for the process; null when
// the file can't be read.
const gfx::Sprite* PreviewSprite(const std::string& path);

}  // namespace tools
