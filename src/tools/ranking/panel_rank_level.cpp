/*
 * Shows the ranking table as a list of rows and passes the user's commands to a RankBook. OnInit
 * reads the table and makes one RankItem for each row, so a position in m_Items is also a position
 * in the table. A click on a row's button goes out as a RankItemSelect event, which OnUpdateClick
 * keeps in currentItem; OK then applies loadPath to that row, and Save packages the table.
 * RefreshItem brings a row's view up to date with the table.
 */
#include "tools/ranking/panel_rank_level.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/log.h"
#include "engine/gfx/png_file.h"
#include "engine/gfx/texture_store.h"
#include "framework/core/event_manager.h"
#include "framework/ui/ui_manager.h"
#include "tools/editor/panel_level_generator.h"

namespace tools {

namespace {
constexpr float kRowStep = 128.f;
constexpr int kHardDifficulty = 2;
constexpr glm::vec4 kHardColour{1.f, 0.3f, 0.3f, 1.f};
constexpr glm::vec4 kPlainColour{0.92f, 0.93f, 0.94f, 1.f};
}  // namespace

// The path is empty until it is assigned through the returned reference. OnInit reads it when
// making the RankBook, so it must be set before the panel opens.
std::filesystem::path& RankingFolder() {
  static std::filesystem::path folder;
  return folder;
}

const gfx::Sprite* PreviewSprite(const std::string& path) {
  static std::map<std::string, std::unique_ptr<gfx::Sprite>> sprites;
  // The map owns the sprites by pointer, so a returned address stays valid as more are added. A
  // failed read is not stored, so the next call tries again; a cached path is not read again.
  if (auto it = sprites.find(path); it != sprites.end()) return it->second.get();
  std::optional<gfx::RgbaImage> image = gfx::ReadPng(path);
  if (!image) return nullptr;
  auto sprite = std::make_unique<gfx::Sprite>();
  sprite->key = path;
  sprite->texture = gfx::TextureStore::Get().AddFile(path, image->size);
  sprite->size = glm::vec2(image->size);
  return (sprites[path] = std::move(sprite)).get();
}

std::string RankItem::Describe(const RankLevel& row) {
  // Row 12 with no goal, with props and without elevators reads "12-白鱼块".
  return fmt::format("{0}-{1}{2}{3}", row.id, row.goal.empty() ? "白" : row.goal, row.prop ? "鱼块" : "",
                     row.updown ? "升降" : "");
}

void RankItem::Refresh(int i, const RankLevel& row) {
  index = i;
  level = row;
  const gfx::Sprite* sprite = row.preview.empty() ? nullptr : PreviewSprite(row.preview);
  PreviewImage->GetNode().SetActive(sprite != nullptr);
  if (sprite) PreviewImage->SetSprite(sprite);
  DescText->SetText(Describe(row));
  DescText->SetColor(row.difficulty == kHardDifficulty ? kHardColour : kPlainColour);
}

void PanelRankLevel::OnInit(const IUIData* data) {
  UIBase::OnInit(data);
  // A second pass would register the events, bind the buttons and create the rows again.
  if (m_Wired) return;
  m_Wired = true;
  EventManager::Instance().RegisterEvent(events::RankItemSelect, this, nullptr, [this](const EventInfo& e) {
    if (const RankItemSelect* s = e.Get<RankItemSelect>()) OnUpdateClick(*s);
  });
  EventManager::Instance().RegisterEvent(events::CheckLevelDuplication, this, nullptr,
                                         [this](const EventInfo& e) {
                                           if (const std::string* path = e.Get<std::string>())
                                             m_Book->IsUsed(*path);
                                         });
  m_Book = std::make_unique<RankBook>(RankingFolder(), [this](const std::string& m) { ShowError(m); });
  // This hides the warning panel, so it has to come before the table is read; the other way round,
  // an error reported by the reading would vanish at once.
  InitComponents();
  m_Book->ReadRankLevelConfig();
  for (size_t i = 0; i < m_Book->Table().rows.size(); ++i) {
    RankItem& item = RankItem::Create(*ListContent);
    m_Items.push_back(item);
    RefreshItem(item.GetNode(), static_cast<int>(i));
  }
  // Six rows need 768, so the content keeps the view's 820; ten rows need 1280.
  ListContent->SetSize(
      {ListContent->RectSize().x, std::max(820.f, kRowStep * static_cast<float>(m_Items.size()))});
}

void PanelRankLevel::OnClose() { EventManager::Instance().RemoveAll(this); }

void PanelRankLevel::InitComponents() {
  PreviewLevel->SetActive(false);
  WarnPanel->SetActive(false);
  OKBtn->onClick.Add(*this, [this] { OnOKBtnClick(); });
  CancelBtn->onClick.Add(*this, [this] { OnCancelBtnClick(); });
  ReselectBtn->onClick.Add(*this, [] {});
  CheckLevel->onClick.Add(*this, [] {});
  CreateLevel->onClick.Add(*this, [] { UIManager::Instance().ShowUI<PanelLevelGenerator>(); });
  SaveLevel->onClick.Add(*this, [this] { OnSaveBtnClick(); });
  WarnClosBtn->onClick.Add(*this, [this] { WarnPanel->SetActive(false); });
}

void PanelRankLevel::RefreshItem(Node& cell, int index) {
  RankItem* item = cell.Get<RankItem>();
  if (!item) return;
  cell.anchorMin = cell.anchorMax = {0.5f, 1.f};
  // Measured from the top edge to the row's centre: index 0 lies at -64, index 2 at -320.
  cell.SetAnchoredPosition({0, -kRowStep * (static_cast<float>(index) + 0.5f)});
  item->Refresh(index, m_Book->Table().rows[static_cast<size_t>(index)]);
  // A row is refreshed again after OK and Save. Without the Clear, one click would send the event
  // once for every refresh so far.
  item->UpdateBtn->onClick.Clear();
  item->UpdateBtn->onClick.Add(*item, [item] {
    EventManager::Instance().TriggerEvent(events::RankItemSelect,
                                          RankItemSelect{item->index, item->level.goal.empty(), item->level});
  });
}

void PanelRankLevel::OnUpdateClick(const RankItemSelect& select) { currentItem = select; }

void PanelRankLevel::ShowError(const std::string& message) {
  WarnPanel->SetActive(true);
  MsgText->SetText(message);
  logging::Error("{}", message);
}

void PanelRankLevel::OnSaveBtnClick() {
  if (m_Book->WriteRankLevelConfig(false)) logging::Info("打包完成: {}", m_Book->PackageFolder().string());
  for (size_t i = 0; i < m_Items.size(); ++i)
    if (m_Items[i]) RefreshItem(m_Items[i]->GetNode(), static_cast<int>(i));
}

void PanelRankLevel::OnOKBtnClick() {
  if (!currentItem) return;
  size_t index = static_cast<size_t>(currentItem->index);
  // When the book refuses the picture, the selection and the preview panel stay as they are.
  if (!m_Book->ApplyPreview(index, loadPath)) return;
  if (index < m_Items.size() && m_Items[index])
    RefreshItem(m_Items[index]->GetNode(), static_cast<int>(index));
  OnCancelBtnClick();
}

// Ends the selection for Cancel and for a successful OK alike, so the next OK does nothing until a
// row is selected again.
void PanelRankLevel::OnCancelBtnClick() {
  loadPath.clear();
  if (currentItem) currentItem->index = -1;
  currentItem.reset();
  ShowImg->SetSprite(static_cast<const gfx::Sprite*>(nullptr));
  PreviewLevel->SetActive(false);
}

}  // namespace tools
