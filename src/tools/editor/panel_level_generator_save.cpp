// The editor's file side: the save dialog, full and fragment saves, the
// one-key save with its preview picture, overwriting a loaded file, the
// file chooser and loading a level back into the board.
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "board/model/level_validator.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/gfx/png_file.h"
#include "engine/gfx/renderer.h"
#include "engine/host/app.h"
#include "engine/store/prefs.h"
#include "framework/data/json_util.h"
#include "framework/ui/ui_manager.h"
#include "tools/base/tool_files.h"
#include "tools/editor/panel_level_generator.h"
#include "tools/generator/preview_card.h"
#include "tools/ranking/level_renamer.h"

namespace tools {

namespace {

constexpr int kMaxPlain = 144;
constexpr float kHideDelay = 0.1f;
// Has to equal the colour that Build gives Bg, since CaptureAfterSave restores the board with it.
constexpr glm::vec4 kBoardColour{0.9825336f, 0.990566f, 0.9111338f, 1.f};
// Given as left, top, width and height: the strip from x = 210 to x = 1710 over the full height.
// Capture scales it to the real window.
constexpr glm::vec4 kCaptureRect{210.f, 0.f, 1500.f, 1080.f};  // of a 1920 x 1080 window
constexpr size_t kChooserRows = 14;

IntList Cell(Vector3Int p) { return {p.x, p.y, p.z}; }

// Whole-number halves of 35 and 25 give x from -17 to 17 and y from -12 to 12, with layers 0 to 5.
// The length is tested first because the later tests read three numbers.
bool OnGrid(const IntList& e) {
  return e.size() >= 3 && std::abs(e[0]) <= PanelLevelGenerator::_btnCol / 2 &&
         std::abs(e[1]) <= PanelLevelGenerator::_btnRow / 2 && e[2] >= 0 &&
         e[2] < PanelLevelGenerator::_maxGroup;
}

// The whole name must be a number that fits 32 bits: "12" gives 12, while "12_1_4" stops at the
// underscore and gives nothing. strtoll returns its limit for a longer number, so the range test
// catches that too. An empty name needs its own test, as parsing it also ends on the terminator.
std::optional<int> ReadId(const std::string& name) {
  char* end = nullptr;
  long long v = std::strtoll(name.c_str(), &end, 10);
  if (name.empty() || *end != '\0' || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
  return static_cast<int>(v);
}

// WriteLevel runs CheckNumbers before using this, so by then the fallback stands in for an empty
// input, not for bad text.
int Or(const InputField& f, int fallback) { return ui::ReadWhole(f.Value()).Or(fallback); }

}  // namespace

// The message goes into the save dialog's text. Commands that work without the dialog read it back
// from there for their toast, so it must be set before they return to the caller.
void PanelLevelGenerator::Refuse(const std::string& message) {
  TextToastTitle->SetText(message);
  logging::Error("{}", message);
}

void PanelLevelGenerator::OnBtnSaveClick() {
  // The dialog opens only when 1 to 144 tiles are left after hints, bombs and goldfish pairs. With
  // 150 tiles, 2 hints, 2 bombs and 1 pair, 150 - 2 - 2 - 2 = 144 still passes.
  int n = _cardCount - BtnHint->value - BtnBomb->value - 2 * BtnGoldFish->value;
  if (n < 1 || n > kMaxPlain) return;
  TextToastTitle->SetText(
      fmt::format("当前关卡总块数目:<color=green>{0}</color>\n【提示块:<color=green>{1}</"
                  "color>】\n【炸弹块:<color=green>{2}</color>】\n"
                  "【Combo块:<color=green>{3}</color>】\n【金鱼块:<color=green>{4}</"
                  "color>】\n【河豚块:<color=green>{5}</color>】\n"
                  "【破冰块:<color=green>{6}</color>】",
                  _cardCount, BtnHint->value, BtnBomb->value, 0, 2 * BtnGoldFish->value,
                  AutoClearCardNum->GetText(), TargetCardNum->GetText()));
  // Offers the clock's tick count as a ready file name, which the designer can type over.
  InputFieldLevel->SetValue(std::to_string(std::llabs(Clock::Get().LocalNow().ticks)));
  ImageToast->SetActive(true);
  // A successful SaveLevel leaves this button disabled, so it has to be enabled at each opening.
  BtnSaveSure->SetInteractable(true);
}

// The dialog saves fragments, which skip CheckFullSave and the game's level check: a part of a
// board needn't be solvable by itself.
void PanelLevelGenerator::OnBtnSaveSureClick() { SaveLevel(InputFieldLevel->Value(), true); }

void PanelLevelGenerator::OnBtnSaveCancelClick() { ImageToast->SetActive(false); }

// Rules for a whole level that depend on the marks: ordinary tiles and target tiles must each come
// out even. The caller shows the message that Refuse leaves behind.
bool PanelLevelGenerator::CheckFullSave() {
  if (GetCommonCardCount() % 2 != 0 || _targetCardDataList.size() % 2 != 0) {
    Refuse("请确保关卡能完成!!!");
    return false;
  }
  bool pond = _containerData != NullV3;
  // Refuses a pond without fish and fish without a pond; both together or neither passes.
  if (pond != !_goodsCardDataList.empty()) {
    Refuse("鱼缸玩法数据错误!!!");
    return false;
  }
  return true;
}

// Shared by the dialog, with fragment true, and the one-key save, with fragment false. It gathers
// the cells, builds the level and writes it as "level_" plus the name. False means that Refuse has
// already set the reason.
bool PanelLevelGenerator::SaveLevel(const std::string& name, bool fragment) {
  if (name.empty()) {
    Refuse("请输入保存文件名称!!!");
    return false;
  }
  if (!fragment && !CheckFullSave()) return false;
  // Blocks a second press during the save. A failed write enables it again so that the name can be
  // corrected; after a success it stays off while the dialog waits to close.
  BtnSaveSure->SetInteractable(false);
  logging::Info("开始生成!");
  EntryList cells;
  for (const auto& slot : cellDataDic) cells.push_back(Cell(slot.key));
  // A name that holds no id keeps the loaded level's id, or 0.
  std::optional<int> id = ReadId(name);
  if (!id) logging::Warn("名称不是关卡号: {}，使用 {}", name, _gameLevel ? _gameLevel->id : 0);
  GameLevel level = InitGameLevel(id.value_or(_gameLevel ? _gameLevel->id : 0), _groupCount, cells);
  if (!SaveGameLevel(level, "level_" + name, fragment)) {
    BtnSaveSure->SetInteractable(true);
    return false;
  }
  logging::Info("生成中...");
  Component::Invoke(kHideDelay, [this] { ImageToast->SetActive(false); });
  return true;
}

// Builds the level from the editor's present state. The number inputs, file name and fixed faces
// are still absent here; WriteLevel adds them.
GameLevel PanelLevelGenerator::InitGameLevel(int id, int groupCount, const EntryList& cells) const {
  GameLevel level;
  level.cardList = cells;
  level.id = id;
  level.groupCount = groupCount;
  level.HintSize = BtnHint->value;
  level.BombSize = BtnBomb->value;
  // The stepper counts pairs and the file counts tiles: 3 pairs are saved as 6, and loading halves
  // that to 3 again.
  level.GoldFishSize = 2 * BtnGoldFish->value;
  FillLevel(level);
  return level;
}

// Turns the marks into number lists, position first and any extras after it. ApplyLoadedMarks
// reads the same shapes back, so the two must change together.
void PanelLevelGenerator::FillLevel(GameLevel& level) const {
  EntryList targets, autoClear, fixed, goods, covered, multi, lifts, presets, goals;
  for (Vector3Int p : _targetCardDataList) targets.push_back(Cell(p));
  for (Vector3Int p : _autoClearCardDataList) {
    CellData* const* cell = cellDataDic.Find(p);
    // The size is what separates big shells from small ones in the file: a big one at {2, 4, 1} is
    // saved as {2, 4, 1, 2, 2, 1}.
    Vector3Int size = cell ? (*cell)->Size() : Vector3Int{1, 1, 1};
    autoClear.push_back({p.x, p.y, p.z, size.x, size.y, size.z});
  }
  for (Vector3Int p : _fixedCardDataList) {
    const int* kind = _fixedCardDataDic.Find(p);
    fixed.push_back({p.x, p.y, p.z, kind ? *kind : 0});
  }
  for (Vector3Int p : _goodsCardDataList) goods.push_back(Cell(p));
  for (Vector3Int p : _reverseCardDataList) covered.push_back(Cell(p));
  for (Vector3Int p : _multiLayerCardDataList) multi.push_back(Cell(p));
  for (Vector3Int k : _updownCardDataList) {
    // The order is height, then direction, after a layer that is always 0: a lift of height 2 and
    // direction 1 at column 3, 5 becomes {3, 5, 0, 2, 1}.
    const glm::ivec2* lift = _updownCardDataDic.Find(k);
    lifts.push_back({k.x, k.y, 0, lift ? lift->x : 0, lift ? lift->y : 0});
  }
  for (const auto& slot : normalCardDataDic)
    presets.push_back({slot.key.x, slot.key.y, slot.key.z, slot.value});
  for (const Ref<TargetSetItem>& row : targetSetList) {
    auto [face, count] = row->GetValue();
    // A row whose count is below 1 sets no goal and is left out of the file.
    if (count >= 1) goals.push_back({face, count});
  }
  level.targetCardPosList = std::move(targets);
  level.autoClearTargetPosList = std::move(autoClear);
  level.fixedCardPosList = std::move(fixed);
  // Assigned only when a container is marked, so the NullV3 marker never reaches the file.
  if (_containerData != NullV3) level.containerCardPos = Cell(_containerData);
  level.goodsCardPosList = std::move(goods);
  level.coveredCardPosList = std::move(covered);
  level.multiLayerCardPosList = std::move(multi);
  level.upDownCardPosList = std::move(lifts);
  level.NormalSetValueList = std::move(presets);
  level.SetOtherTargetValueList = std::move(goals);
}

// The name may have been typed by the designer and becomes part of a path, so it is checked before
// it is joined to the folder.
bool PanelLevelGenerator::SaveGameLevel(GameLevel& level, const std::string& fileName, bool fragment) {
  std::string name = fileName + ".txt";
  if (!IsBareName(name)) {
    Refuse(fmt::format("文件名不对: {}", name));
    return false;
  }
  return WriteLevel(level, GetLevelPath(fragment) / name, !fragment);
}

// Stops at the first input that isn't a whole number and names it in the message. Empty inputs
// pass, since WriteLevel has defaults for the four fields and FillLevel drops goals without a
// count.
bool PanelLevelGenerator::CheckNumbers() {
  const std::pair<InputField*, const char*> inputs[] = {{PufferFishNum.Get(), "河豚"},
                                                        {DifficultyNum.Get(), "难度"},
                                                        {LimitTimeNum.Get(), "时间"},
                                                        {LimitTypeNum.Get(), "种类"}};
  for (const auto& [field, label] : inputs)
    if (ui::ReadWhole(field->Value()).Bad()) {
      Refuse(ui::NotWhole(label, field->Value()));
      return false;
    }
  for (const Ref<TargetSetItem>& row : targetSetList)
    if (ui::ReadWhole(row->numTxt->Value()).Bad()) {
      Refuse(ui::NotWhole("目标数量", row->numTxt->Value()));
      return false;
    }
  return true;
}

// The last step of fragment, one-key and overwriting saves alike. The level must already have its
// cardList, as InitGameLevel gives it. Every check comes before the write, so a refused level
// leaves the file on disk as it was.
bool PanelLevelGenerator::WriteLevel(GameLevel& level, const std::filesystem::path& path, bool whole) {
  if (!CheckNumbers()) return false;
  // Must come before the faces are collected: face i in valueList belongs to tile i in cardList,
  // and sorting later would break the pairs.
  SortLayout(*level.cardList);
  level.from = 0;
  level.fileName = fmt::format("Level_{}", level.id);
  level.FlyCardSize = Or(*PufferFishNum, 0);
  level.difficulty = Or(*DifficultyNum, 1);
  level.limitTime = Or(*LimitTimeNum, 180);
  level.LimitCardTypeNum = Or(*LimitTypeNum, 36);
  // Faces fixed in the loaded file travel with their positions.
  if (_gameLevel && _gameLevel->valueList) {
    IntList faces;
    // Faces are looked up by position, because tiles may have been removed or reordered since
    // loading. A tile added since then has no face, and one such tile refuses the whole save, as
    // the two lists must stay equally long.
    for (const IntList& e : *level.cardList) {
      auto it = std::find_if(m_LoadedFaces.begin(), m_LoadedFaces.end(), [&](const auto& f) {
        return f.first == Vector3Int{e[0], e[1], e[2]};
      });
      if (it == m_LoadedFaces.end()) {
        Refuse("关卡带有固定牌面(valueList)，新的块没有牌面，不能保存");
        return false;
      }
      faces.push_back(it->second);
    }
    level.valueList = std::move(faces);
  }
  // A whole level must pass the game's own check now, not when it is packaged.
  if (whole) {
    // All faults are joined into one message, a line for each, so that the designer sees them
    // together.
    std::vector<LevelFault> faults = LevelValidator::Check(level, path.filename().string());
    if (!faults.empty()) {
      std::string why;
      for (const LevelFault& f : faults) why += (why.empty() ? "" : "\n") + f.Text();
      Refuse("关卡不能保存:\n" + why);
      return false;
    }
  }
  if (!WriteTextAtomic(path, JsonUtil::SerializeObjToJson(level) + "\n")) {
    Refuse(fmt::format("不能写入 {}", path.string()));
    return false;
  }
  logging::Info("保存: {}", path.string());
  return true;
}

// Fragments and whole levels go to separate folders. Capture also uses the whole-level folder,
// which puts the picture beside its level.
std::filesystem::path PanelLevelGenerator::GetLevelPath(bool fragment) const {
  return EditorPaths().desktop / "GameLevel" / (fragment ? "LevelFragment1" : "NewGame");
}

// A folder stored under "level_path" in the preferences wins over the default one.
std::filesystem::path PanelLevelGenerator::GetLoadLevelPath() const {
  if (Prefs::Shared().Has("level_path")) return Prefs::Shared().GetString("level_path");
  return EditorPaths().desktop / "GameLevelOri";
}

int PanelLevelGenerator::MatchLevelId(const std::string& name) { return LevelRenamer::MatchLevelId(name); }

// Saves the loaded level under a name that tells which marks it has, then takes its picture. The
// picture is started only after the save succeeded, so a refused level leaves no picture.
void PanelLevelGenerator::OnBtnCaptureClick() {
  if (!_gameLevel) {
    UIManager::Instance().ShowToast("请先加载关卡");
    logging::Error("一键保存需要先加载关卡");
    return;
  }
  std::string name = _gameLevel->fileName.value_or("");
  // Repeats until no prefix is left, since SaveLevel puts one in front again: "level_level_7"
  // becomes "7".
  for (size_t at; (at = name.find("level_")) != std::string::npos;) name.erase(at, 6);
  // A shipped level names no file of its own: it takes the chosen file's
  // number, so its saves don't all meet under one empty name.
  if (name.empty() && readLevelId != -1) name = std::to_string(readLevelId);
  // The suffixes follow in this fixed order: "12" with shells and a container becomes "12_1_4".
  // SaveLevel finds no whole number in such a name and so keeps the loaded level's id.
  const std::pair<bool, const char*> suffixes[] = {
      {!_autoClearCardDataList.empty(), "_1"}, {!_targetCardDataList.empty(), "_2"},
      {!_fixedCardDataList.empty(), "_3"},     {_containerData != NullV3, "_4"},
      {!_reverseCardDataList.empty(), "_5"},   {!_multiLayerCardDataList.empty(), "_6"},
      {!_updownCardDataList.empty(), "_7"},
  };
  for (const auto& [present, suffix] : suffixes)
    if (present) name += suffix;
  std::error_code ec;
  // Builds the same path that SaveGameLevel will write to, so this command stops at an existing
  // file and doesn't replace it.
  if (std::filesystem::exists(GetLevelPath(false) / ("level_" + name + ".txt"), ec)) {
    logging::Error("File Exist");
    UIManager::Instance().ShowToast("File Exist");
    return;
  }
  if (!SaveLevel(name, false)) {
    UIManager::Instance().ShowToast(TextToastTitle->GetText());
    return;
  }
  StartRoutine(CaptureAfterSave("level_" + name));
}

// The name is taken by value because the routine goes on after its caller has returned; a
// reference to the caller's temporary string would dangle after the wait.
Routine PanelLevelGenerator::CaptureAfterSave(std::string name) {
  // The picture's rectangle is wider than the board: the window's backdrop
  // turns black with the board's so that all of the surroundings clear.
  Bg->Get<Image>()->SetColor({0.f, 0.f, 0.f, 1.f});
  m_Backdrop->SetColor({0.f, 0.f, 0.f, 1.f});
  OnBtnLevelClick(_maxGroup);
  OnBtnPreViewClick();
  ImageMask->SetActive(false);
  SidePanels->SetActive(false);
  // Gives the hidden panels and new colours a frame to take effect before the picture is taken.
  co_await NextFrame();
  // A failed picture only shows a toast and doesn't return, so the side panels and both colours
  // are restored either way.
  if (!Capture(name)) UIManager::Instance().ShowToast("预览图没有保存");
  SidePanels->SetActive(true);
  Bg->Get<Image>()->SetColor(kBoardColour);
  m_Backdrop->SetColor(kBackdropColour);
}

// Draws a frame, cuts the board's strip out of the window's pixels, clears the dark ones and
// writes the rest as a PNG. It relies on CaptureAfterSave having blackened the surroundings.
// Without drawing there is nothing to read, so it fails at once.
bool PanelLevelGenerator::Capture(const std::string& fileName) {
  host::App& app = host::App::Get();
  if (!app.DrawingAvailable()) {
    logging::Error("不能截图: 没有绘制");
    return false;
  }
  // Draws now, so that the pixels read next show the state just set up.
  app.DrawFrame();
  glm::ivec2 size{0};
  std::vector<uint8_t> pixels = gfx::Renderer::Get().ReadPixels(size);
  if (pixels.empty()) return false;
  // The rectangle is given for 1920 x 1080 and scaled to the real size: a 960 x 540 window halves
  // it, giving x0 = 105, w = 750 and h = 540. The min calls keep the copy from running past the
  // window's right and bottom edges.
  float sx = static_cast<float>(size.x) / 1920.f, sy = static_cast<float>(size.y) / 1080.f;
  int x0 = static_cast<int>(kCaptureRect.x * sx), y0 = static_cast<int>(kCaptureRect.y * sy);
  int w = std::min(size.x - x0, static_cast<int>(kCaptureRect.z * sx));
  int h = std::min(size.y - y0, static_cast<int>(kCaptureRect.w * sy));
  gfx::RgbaImage image;
  image.size = {w, h};
  image.pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  // Copied row by row because a window row is longer than a picture row; each pixel takes four
  // bytes.
  for (int row = 0; row < h; ++row)
    std::copy_n(
        &pixels[(static_cast<size_t>(row + y0) * static_cast<size_t>(size.x) + static_cast<size_t>(x0)) * 4],
        static_cast<size_t>(w) * 4, &image.pixels[static_cast<size_t>(row) * static_cast<size_t>(w) * 4]);
  ClearDarkPixels(image);
  std::filesystem::path path = GetLevelPath(false) / (fileName + ".png");
  std::error_code ec;
  // Its error code isn't looked at: if the folder can't be made, WritePng fails and that is
  // reported.
  std::filesystem::create_directories(path.parent_path(), ec);
  if (!gfx::WritePng(path.string(), image)) {
    logging::Error("不能写入 {}", path.string());
    return false;
  }
  logging::Info("预览图: {}", path.string());
  return true;
}

void PanelLevelGenerator::OnBtnOverlaySaveClick() {
  if (!_gameLevel) {
    UIManager::Instance().ShowToast("请先加载关卡");
    logging::Error("覆盖保存需要先加载关卡");
    return;
  }
  // The same rules as for a one-key save, since this too writes a whole level.
  if (!CheckFullSave()) {
    UIManager::Instance().ShowToast(TextToastTitle->GetText());
    return;
  }
  logging::Info("开始生成!");
  std::error_code ec;
  // The chosen file must still exist, so this command replaces a file and doesn't start a new one.
  if (ChoicePath.empty() || !std::filesystem::exists(ChoicePath, ec)) {
    logging::Error("存储路径不存在:{}", ChoicePath);
    UIManager::Instance().ShowToast("存储路径不存在:" + ChoicePath);
    return;
  }
  EntryList cells;
  for (const auto& slot : cellDataDic) cells.push_back(Cell(slot.key));
  GameLevel level = InitGameLevel(_gameLevel->id, _groupCount, cells);
  if (!WriteLevel(level, ChoicePath, true)) UIManager::Instance().ShowToast(TextToastTitle->GetText());
}

void PanelLevelGenerator::OnBtnSelectClick() { ListChooser(GetLoadLevelPath()); }

// Rebuilds the chooser from scratch for each folder and page, then shows it. A page past the end
// shows the last one, and an empty folder still counts as one page.
void PanelLevelGenerator::ListChooser(const std::filesystem::path& folder, size_t page) {
  Node& chooser = *FileChooser;
  // Counts down so that the indexes still to come stay valid if a destroyed child leaves the list
  // at once.
  for (size_t i = chooser.ChildCount(); i-- > 0;) chooser.Child(i)->Destroy();
  // Another folder is typed over this one; Enter lists it (next frame, as
  // the field that heard the key goes with the old list).
  InputField& path = ui::Field(chooser, "ChooserPath", 0, 410.f, {860.f, 46.f});
  path.SetValue(folder.string());
  path.onSubmit.Add(*this, [this](const std::string& typed) {
    Component::Invoke(0.f, [this, typed] { ListChooser(typed); });
  });
  std::vector<std::filesystem::path> files;
  for (const std::filesystem::path& f : ListFiles(folder))
    if (f.extension() == ".txt") files.push_back(f);
  // Two columns a page; a longer folder is paged through, so every file can be chosen.
  size_t perPage = 2 * kChooserRows, pages = std::max<size_t>(1, (files.size() + perPage - 1) / perPage);
  // For 60 files at 28 a page, (60 + 27) / 28 gives 3 pages. Asking for page 5 is cut to index 2,
  // which starts at file 56 and shows the last 4.
  size_t shown = std::min(page, pages - 1);
  for (size_t k = 0, i = shown * perPage; k < perPage && i < files.size(); ++k, ++i) {
    // The first 14 entries fill the left column and the next 14 the right; the remainder of k
    // gives the row in both.
    float x = k < kChooserRows ? -220.f : 220.f;
    float y = 350.f - 52.f * static_cast<float>(k % kChooserRows);
    ui::Btn(chooser, "File" + std::to_string(i), files[i].filename().string(), x, y, {420.f, 46.f})
        .onClick.Add(*this, [this, f = files[i]] { ChooseFile(f); });
  }
  if (files.empty()) ui::Label(chooser, "没有关卡文件", 0, 0, {800.f, 40.f}, 26.f);
  if (pages > 1) {
    ui::Label(chooser, fmt::format("第 {}/{} 页，共 {} 个文件", shown + 1, pages, files.size()), 0, -352.f,
              {420.f, 40.f}, 24.f)
        .GetNode()
        .SetName("ChooserPage");
    // Waits for the next frame because listing destroys the very button whose click is being
    // handled. The folder is copied into the handler, as the parameter is gone by then.
    auto turn = [this, folder](size_t to) {
      Component::Invoke(0.f, [this, folder, to] { ListChooser(folder, to); });
    };
    if (shown > 0)
      ui::Btn(chooser, "PrevPage", "上一页", -330.f, -352.f, {160.f, 46.f}).onClick.Add(*this, [turn, shown] {
        turn(shown - 1);
      });
    if (shown + 1 < pages)
      ui::Btn(chooser, "NextPage", "下一页", 330.f, -352.f, {160.f, 46.f}).onClick.Add(*this, [turn, shown] {
        turn(shown + 1);
      });
  }
  ui::Btn(chooser, "Close", "关闭", 0, -410.f, {200.f, 52.f}, ui::kRed).onClick.Add(*this, [this] {
    FileChooser->SetActive(false);
  });
  chooser.SetActive(true);
}

// Only remembers the file's text, number and path; the board changes when the load button is
// pressed. If the file can't be read, the earlier choice stays as it was.
void PanelLevelGenerator::ChooseFile(const std::filesystem::path& file) {
  FileChooser->SetActive(false);
  std::optional<std::string> text = ReadText(file);
  if (!text) {
    UIManager::Instance().ShowToast("不能读取 " + file.string());
    return;
  }
  _loadGameLevelInfo = *text;
  readLevelId = MatchLevelId(file.filename().string());
  ChoicePath = file.string();
  BtnLoad->GetNode().SetActive(true);
}

// Reads and checks the whole file before it touches the board, so a bad file leaves the present
// work in place. After the reset it adds the cells, then the marks, then the cards, and last the
// counters that depend on them.
void PanelLevelGenerator::OnBtnLoadClick() {
  std::string why;
  std::optional<OldGameLevel> read = JsonUtil::DeserializeJsonToObj<OldGameLevel>(_loadGameLevelInfo, &why);
  std::string problem = read ? "" : "关卡文件读不出来: " + why;
  if (read && read->cardList) {
    std::vector<Vector3Int> seen;
    for (const IntList& e : *read->cardList) {
      if (!OnGrid(e)) {
        problem = fmt::format("关卡有块在格子外: [{}]", fmt::join(e, ","));
        break;
      }
      Vector3Int p{e[0], e[1], e[2]};
      // Cells are keyed by position, so two tiles in one place would fall together and the tile
      // count would no longer match the file.
      if (std::find(seen.begin(), seen.end(), p) != seen.end()) {
        problem = fmt::format("关卡有重复的块: [{}]", fmt::join(e, ","));
        break;
      }
      seen.push_back(p);
    }
  }
  if (!problem.empty()) {
    logging::Error("{}", problem);
    UIManager::Instance().ShowToast(problem);
    return;
  }
  ImageMask->SetActive(false);
  BtnLoad->GetNode().SetActive(false);
  OnBtnResetClick();
  OldGameLevel level = std::move(*read);
  // The number from the file's name wins over the id stored inside; -1 means the name gave none.
  if (readLevelId != -1) level.id = readLevelId;
  LevelTxt->SetText(fmt::format("level {}", level.id));
  if (!level.cardList || level.cardList->empty()) return;
  // Shipped levels carry no layer count: the highest layer of the tiles
  // tells it, so every tile shows on its layer and the save keeps them all.
  int highest = 0;
  // Layers count from 0, so a tile on layer 3 needs 4 of them. A file that says 0 layers but has
  // such a tile gets max(0, 4) = 4, and the clamp keeps the result from 1 to 6.
  for (const IntList& e : *level.cardList) highest = std::max(highest, e[2] + 1);
  _groupCount = std::clamp(std::max(level.groupCount, highest), 1, _maxGroup);
  // Every input shows the file's value, its default when the file has none:
  // nothing of the level loaded before stays behind.
  PufferFishNum->SetValue(std::to_string(level.FlyCardSize));
  DifficultyNum->SetValue(std::to_string(level.difficulty));
  LimitTimeNum->SetValue(std::to_string(level.limitTime));
  LimitTypeNum->SetValue(std::to_string(level.LimitCardTypeNum));
  m_LoadedFaces.clear();
  // Faces are paired with tiles by index, which only works when both lists have the same length.
  // From here on they are kept by position, as WriteLevel needs them.
  if (level.valueList && level.valueList->size() == level.cardList->size())
    for (size_t i = 0; i < level.cardList->size(); ++i) {
      const IntList& e = (*level.cardList)[i];
      m_LoadedFaces.emplace_back(Vector3Int{e[0], e[1], e[2]}, (*level.valueList)[i]);
    }
  // The cells must exist first: ApplyLoadedMarks looks each one up and skips marks without a cell.
  for (const IntList& e : *level.cardList) AddCell({1, 1, 1}, {e[0], e[1], e[2]});
  ApplyLoadedMarks(level);
  _gameLevel = level;
  _cardCount = static_cast<int>(cellDataDic.Size());
  RefreshCardCountUI();
  for (const auto& slot : cellDataDic)
    if (BtnCardGenerator* button = GridButton(slot.key.z, slot.key.x, slot.key.y))
      GeneratorCard(*CardGroups[static_cast<size_t>(slot.key.z)], *button, slot.key.z);
  for (int layer = 0; layer < _maxGroup; ++layer) ReSortCard(layer);
  OnBtnLevelClick(_groupCount);
  // The editor has one stepper for both counts: a file with 1 combo and 2 hints shows 3, and
  // InitGameLevel writes that back as HintSize.
  BtnHint->SetValue(level.ComboSize + level.HintSize);
  BtnBomb->SetValue(level.BombSize);
  BtnGoldFish->SetValue(level.GoldFishSize / 2);
  for (const Ref<Toggle>& t : {AutoClearCardToggle, TargetCardToggle, FixedCardToggle, ContainerCardToggle,
                               GoodsCardToggle, BigCardToggle, MultiCardToggle, UpDown2CardToggle,
                               UpDownCardToggle, UpDownToggle, NormalSetTypeToggle})
    t->SetIsOn(false);
  RefreshMarkCounts();
  CommonCardNumText->GetNode().SetActive(true);
  // Read only after the marks and steppers are set, since GetCommonCardCount subtracts both.
  CommonCardNumText->SetText(std::to_string(GetCommonCardCount()));
}

// The reverse of FillLevel: it fills the mark lists and sets the special type or size on the
// cells. An entry that is too short or has no tile at its position is skipped, so the lists hold
// only marks that belong to the board.
void PanelLevelGenerator::ApplyLoadedMarks(const OldGameLevel& level) {
  auto cellAt = [&](const IntList& e) -> CellData* {
    if (e.size() < 3) return nullptr;
    CellData* const* cell = cellDataDic.Find({e[0], e[1], e[2]});
    return cell ? *cell : nullptr;
  };
  auto pos = [](const IntList& e) { return Vector3Int{e[0], e[1], e[2]}; };
  for (const IntList& e : level.autoClearTargetPosList.value_or(EntryList{}))
    if (CellData* c = cellAt(e); c && e.size() >= 6) {
      // The last three numbers are the size, from which IsBigClearCard later tells a 2-wide shell
      // from a small one.
      c->SetSpecialSize(SpecialType::AutoClearTarget, {e[3], e[4], e[5]});
      _autoClearCardDataList.push_back(pos(e));
    }
  auto simple = [&](const std::optional<EntryList>& list, SpecialType type, std::vector<Vector3Int>& into) {
    for (const IntList& e : list.value_or(EntryList{}))
      if (CellData* c = cellAt(e)) {
        c->SetSpecialType(type);
        into.push_back(pos(e));
      }
  };
  simple(level.targetCardPosList, SpecialType::Target, _targetCardDataList);
  for (const IntList& e : level.fixedCardPosList.value_or(EntryList{}))
    if (CellData* c = cellAt(e); c && e.size() >= 4) {
      c->SetSpecialType(SpecialType::GoldFish);
      _fixedCardDataList.push_back(pos(e));
      // The fourth number is the kind: 0 for a fixed tile, 1 for a fully fixed one.
      _fixedCardDataDic.Set(pos(e), e[3]);
    }
  if (level.containerCardPos)
    if (CellData* c = cellAt(*level.containerCardPos)) {
      c->SetSpecialSize(SpecialType::Fishpond, {3, 2, 1});
      _containerData = pos(*level.containerCardPos);
    }
  simple(level.goodsCardPosList, SpecialType::InPondFish, _goodsCardDataList);
  simple(level.coveredCardPosList, SpecialType::TurnOverTarget, _reverseCardDataList);
  simple(level.multiLayerCardPosList, SpecialType::Multilayer, _multiLayerCardDataList);
  for (const IntList& e : level.upDownCardPosList.value_or(EntryList{})) {
    if (e.size() < 5) continue;
    // Lifts are keyed by column, so the file's layer is ignored and the tile on layer 0 receives
    // the size.
    Vector3Int k{e[0], e[1], 0};
    CellData* const* cell = cellDataDic.Find(k);
    if (!cell) continue;
    (*cell)->SetSpecialSize(SpecialType::Pillar, {1, 1, e[4] == 1 ? e[3] : 0});
    _updownCardDataList.push_back(k);
    _updownCardDataDic.Set(k, {e[3], e[4]});
  }
  for (const IntList& e : level.NormalSetValueList.value_or(EntryList{}))
    if (e.size() >= 4 && cellAt(e)) normalCardDataDic.Set(pos(e), e[3]);
  // Faces in the file count from 1 and options in the row's list from 0, so face 3 selects option
  // 2.
  for (const IntList& e : level.SetOtherTargetValueList.value_or(EntryList{}))
    if (e.size() >= 2) AddTargetSetItem(e[0] - 1, e[1]);
}

// OnCardClick updates one counter per click, but loading fills the lists directly, so all the
// counters are set here together.
void PanelLevelGenerator::RefreshMarkCounts() {
  AutoClearCardNum->SetText(std::to_string(_autoClearCardDataList.size()));
  TargetCardNum->SetText(std::to_string(_targetCardDataList.size()));
  FixedCardNum->SetText(std::to_string(_fixedCardDataList.size()));
  GoodsCardNum->SetText(std::to_string(_goodsCardDataList.size()));
  ContainerCardNum->SetText(_containerData == NullV3 ? "0" : "1");
  MultiCardNum->SetText(std::to_string(_multiLayerCardDataList.size()));
  ReverseNum->SetText(std::to_string(_reverseCardDataList.size()));
  UpDownCardNum->SetText(std::to_string(_updownCardDataList.size()));
}

}  // namespace tools
