// The ranking tool's template: the command row on top, the list of levels,
// the warning panel and the (unused) replacement panel.
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "tools/ranking/panel_rank_level.h"

namespace tools {

namespace {
// The height equals the 820 that PanelRankLevel::OnInit takes as the least content height, so the
// two change together.
constexpr glm::vec2 kListSize{1500.f, 820.f};
// A height of 120 against the row step of 128 leaves a gap of 8 between rows.
constexpr glm::vec2 kRowSize{1460.f, 120.f};
constexpr glm::vec2 kMessageSize{1140.f, 650.f};
constexpr float kMessageMinSize = 12.f;
}  // namespace

// Makes an empty row. RankItem::Refresh fills in the picture and the text, and
// PanelRankLevel::RefreshItem sets the place in the list and the button's handler.
RankItem& RankItem::Create(Node& parent) {
  Node& node = ui::Panel(parent, "RankItem", 0, 0, kRowSize, {0.2f, 0.23f, 0.27f, 1.f});
  RankItem& item = node.Add<RankItem>();
  Node& picture = node.AddChild("PreviewImage");
  picture.SetAnchoredPosition({-640.f, 0});
  picture.SetSize({150.f, 108.f});
  item.PreviewImage = picture.Add<Image>();
  item.PreviewImage->raycastTarget = false;
  item.DescText = ui::Label(node, "", -80.f, 0, {900.f, 60.f}, 30.f);
  item.DescText->SetAlignment(TextAnchor::MiddleLeft);
  item.UpdateBtn = ui::Btn(node, "UpdateBtn", "选中", 620.f, 0, {180.f, 60.f});
  return item;
}

// Fills the Refs that InitComponents binds and OnInit uses for the rows, so it must run before
// them.
void PanelRankLevel::Build(Node& root) {
  root.Stretch();
  Node& tool = ui::ToolRoot(root);
  ui::Panel(tool, "Backdrop", 0, 0, {1920.f, 1080.f}, {0.11f, 0.13f, 0.16f, 1.f});
  ui::Label(tool, "关卡排序", 0, 490.f, {600.f, 60.f}, 40.f);
  CreateLevel = ui::Btn(tool, "CreateLevel", "编辑关卡", -300.f, 420.f, {240.f, 60.f});
  SaveLevel = ui::Btn(tool, "SaveLevel", "保存", 0, 420.f, {240.f, 60.f}, ui::kGreen);
  CheckLevel = ui::Btn(tool, "CheckLevel", "检查", 300.f, 420.f, {240.f, 60.f});

  Node& view = ui::Panel(tool, "LevelScrollView", 0, -50.f, kListSize, {0.08f, 0.09f, 0.1f, 1.f});
  view.Add<RectMask>();
  LevelScrollView = view;
  Node& content = view.AddChild("Content");
  content.SetSize({kListSize.x, kListSize.y});
  // With pivot and anchor both at the top centre, the content grows downwards when OnInit sets its
  // height, and the rows' negative y counts from its top edge.
  content.pivot = {0.5f, 1.f};
  content.anchorMin = content.anchorMax = {0.5f, 1.f};
  ListContent = content;
  ScrollRect& scroll = view.Add<ScrollRect>();
  scroll.content = content;

  // InitComponents switches this panel and the warning panel off, so neither covers the list at
  // the start.
  Node& preview = ui::Panel(tool, "PreviewLevel", 0, 0, {900.f, 800.f}, {0.1f, 0.12f, 0.15f, 0.98f});
  PreviewLevel = preview;
  Node& img = preview.AddChild("ShowImg");
  img.SetSize({600.f, 500.f});
  img.SetAnchoredPosition({0, 80.f});
  ShowImg = img.Add<Image>();
  OKBtn = ui::Btn(preview, "OKBtn", "确定", -250.f, -300.f, {200.f, 60.f}, ui::kGreen);
  ReselectBtn = ui::Btn(preview, "ReselectBtn", "重选", 0, -300.f, {200.f, 60.f});
  CancelBtn = ui::Btn(preview, "CancelBtn", "取消", 250.f, -300.f, {200.f, 60.f}, ui::kRed);

  // Room for a package run's list of refused levels; a long one shrinks to fit.
  Node& warn = ui::Panel(tool, "WarnPanel", 0, 0, {1200.f, 800.f}, {0.3f, 0.08f, 0.08f, 0.98f});
  WarnPanel = warn;
  // Centred at 45 and 650 high, the text spans -280 to 370. The close button at -340 reaches up to
  // -310, so 30 units stay between them.
  MsgText = ui::Label(warn, "", 0, 45.f, kMessageSize, 28.f);
  MsgText->SetAlignment(TextAnchor::UpperLeft);
  MsgText->GetNode().SetName("MsgText");
  MsgText->SetBestFit(true, kMessageMinSize, 28.f);
  WarnClosBtn = ui::Btn(warn, "WarnClosBtn", "关闭", 0, -340.f, {200.f, 60.f});
}

}  // namespace tools
