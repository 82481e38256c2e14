#pragma once
// The hand level editor: a designer lays out one board on up to six layers
// of a half-tile grid, marks single tiles as special tiles, sets goal rows,
// saves the board as a level file, captures its preview and loads a file
// back. A dialog of the tools' window, opened by the generator panel and
// the ranking tool; it keeps nothing between openings.
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/model/board_maps.h"
#include "board/model/game_level.h"
#include "engine/scene/routine.h"
#include "framework/ui/ui_base.h"
#include "tools/base/tool_kit.h"
#include "tools/editor/card_generator.h"

namespace tools {

struct PanelLevelGeneratorData : IUIData {};

// Where the editor's files go; the tools' start-up sets it.
struct EditorFolders {
  std::filesystem::path desktop;
};
EditorFolders& EditorPaths();

class PanelLevelGenerator : public UIBase {
 public:
  static constexpr int _maxGroup = 6;
  static constexpr int _btnRow = 25;
  static constexpr int _btnCol = 35;
  static constexpr int _halfCardwidth = 40;
  static constexpr int _halfCardheight = 60;
  static inline const Vector3Int NullV3{100, 100, 100};
  using CardList = std::vector<Ref<CardGenerator>>;
  using CardType = CardGenerator::CardGType;

  // --- state ---
  int _cardCount = 0;
  int _groupCount = 1;
  std::map<int, std::vector<Ref<BtnCardGenerator>>> _btnCardGeneratorsDic;
  std::array<CardList, _maxGroup> _cardDatas;  // layer 1 .. 6, each in drawing order
  CardList _allCardDatas;
  CellMap cellDataDic;
  std::vector<Vector3Int> _autoClearCardDataList;
  std::vector<Vector3Int> _targetCardDataList;
  std::vector<Vector3Int> _reverseCardDataList;
  Vector3Int _containerData = NullV3;
  std::vector<Vector3Int> _goodsCardDataList;
  std::vector<Vector3Int> _multiLayerCardDataList;
  std::vector<Vector3Int> _updownCardDataList;
  InsertionMap<Vector3Int, glm::ivec2, Vector3IntHash> _updownCardDataDic;
  std::vector<Vector3Int> _fixedCardDataList;
  InsertionMap<Vector3Int, int, Vector3IntHash> _fixedCardDataDic;
  InsertionMap<Vector3Int, int, Vector3IntHash> normalCardDataDic;
  std::vector<Ref<TargetSetItem>> targetSetList;
  std::optional<OldGameLevel> _gameLevel;
  std::string _loadGameLevelInfo;
  int readLevelId = -1;
  std::string ChoicePath;

  // --- parts ---
  std::array<Ref<Node>, _maxGroup> RectLayout, LineGroups, BtnGroups, CardGroups;
  std::array<Ref<Button>, _maxGroup> BtnLevel;
  std::array<Ref<Toggle>, _maxGroup> ToggleLevel;
  Ref<Node> ImageMask, Bg, SidePanels;
  Ref<Text> TextCount, CommonCardNumText, LevelTxt, TextFile;
  Ref<ui::NumberStepper> BtnHint, BtnBomb, BtnGoldFish;
  Ref<Toggle> AutoClearCardToggle, BigCardToggle, TargetCardToggle, FixedCardToggle, AllFixedCardToggle,
      GoodsCardToggle, ContainerCardToggle, MultiCardToggle, ReverseToggle, UpDownCardToggle,
      UpDown2CardToggle, UpDownToggle, NormalSetTypeToggle;
  Ref<Text> AutoClearCardNum, TargetCardNum, FixedCardNum, GoodsCardNum, ContainerCardNum, MultiCardNum,
      ReverseNum, UpDownCardNum;
  Ref<ui::Choice> NormalSetTypeDropDown;
  Ref<InputField> PufferFishNum, DifficultyNum, LimitTimeNum, LimitTypeNum;
  Ref<Button> AddTargetBtn;
  Ref<Node> TargetParent;
  Ref<Node> ImageToast;
  Ref<Text> TextToastTitle;
  Ref<InputField> InputFieldLevel;
  Ref<Button> BtnSaveSure, BtnSaveCancel;
  Ref<Button> BtnReset, BtnPreView, BtnSave, BtnOneKeySave, BtnOverlaySave, BtnSelect, BtnLoad, BtnRank;
  Ref<Node> FileChooser;

  void Build(Node& root) override;

  // --- grid, layers and tiles ---
  void InitUI();
  void InitEvent();
  void InitBtnPoints(Node& parent, int layer);
  BtnCardGenerator& AllocateBtn(Node& parent);
  void OnBtnGeneratorClick(BtnCardGenerator& button, int layer);
  void GeneratorCard(Node& parent, BtnCardGenerator& button, int layer);
  CardGenerator& AllocateCard(Node& parent);
  void RecycleCard(int layer, BtnCardGenerator& button);
  void RecycleCard(CardGenerator& card);
  void ReSortCard(int layer);
  static void ResetCardIndex(CardList& list);
  static int CardsCompare(const CardGenerator& a, const CardGenerator& b);
  // The drawing order of two cells (x, y, layer): lower layers first, then
  // along the diagonal so that nearer tiles overlap farther ones.
  static int CardDataComapre(glm::vec3 a, glm::vec3 b);
  void RefreshCardCoverStatus();
  void RefreshCardCountUI();
  void ResetCardCount(int add);
  void OnBtnLevelClick(int level);  // 1 to 6
  void OnLevelToggleValueChange(int level, bool on);
  void OnBtnPreViewClick();
  void OnBtnRankClick() { CloseSelf(); }
  void OnBtnResetClick();
  void AddTargetBtnClick();
  void AddTargetSetItem(int option, int count);
  void RemoveTargetOfIndex(TargetSetItem& item);
  void ClearTargetList();
  BtnCardGenerator* GridButton(int layer, int x, int y);

  // --- marks ---
  void OnCardClick(CardGenerator& card);
  void ClearCardValue(int code, CardGenerator& card);
  CardType GetCardType(Vector3Int p) const;
  bool IsTargetCard(Vector3Int p) const;
  bool IsAutoClearCard(Vector3Int p) const;
  bool IsBigClearCard(Vector3Int p) const;
  bool IsContainerCard(Vector3Int p) const;
  bool IsGoodsCard(Vector3Int p) const;
  bool IsMultiLayerCard(Vector3Int p) const;
  bool IsNormalSetCard(Vector3Int p) const;
  bool IsFixedCard(Vector3Int p) const;
  bool IsAllFixedCard(Vector3Int p) const;
  bool IsReverseCard(Vector3Int p) const;
  bool IsUpDownCard(Vector3Int p) const;
  int GetCommonCardCount() const;
  int GetCardTypeOfDropDownValue() const;
  static int GetDropDownValueOfTargetType(int face) { return face - 1; }

  // --- files ---
  void OnBtnSaveClick();
  void OnBtnSaveSureClick();
  void OnBtnSaveCancelClick();
  void OnBtnCaptureClick();
  bool SaveLevel(const std::string& name, bool fragment);
  GameLevel InitGameLevel(int id, int groupCount, const EntryList& cells) const;
  bool SaveGameLevel(GameLevel& level, const std::string& fileName, bool fragment);
  std::filesystem::path GetLevelPath(bool fragment) const;
  std::filesystem::path GetLoadLevelPath() const;
  bool Capture(const std::string& fileName);
  void OnBtnOverlaySaveClick();
  void OnBtnLoadClick();
  static int MatchLevelId(const std::string& name);
  // The file chooser: lists the level files of the start folder.
  void OnBtnSelectClick();
  void ChooseFile(const std::filesystem::path& file);
  // Lists the level files of a folder in the chooser, under its typed path.
  // The chooser over a folder's level files, a page of them at a time.
  void ListChooser(const std::filesystem::path& folder, size_t page = 0);

 protected:
  void OnInit(const IUIData* data) override;

 private:
  CellData& AddCell(Vector3Int size, Vector3Int pos);
  void Refuse(const std::string& message);
  bool CheckFullSave();
  // Every number input and goal count is empty or a whole number.
  bool CheckNumbers();
  void FillLevel(GameLevel& level) const;
  void RefreshMarkCounts();
  void ApplyLoadedMarks(const OldGameLevel& level);
  Routine CaptureAfterSave(std::string name);
  // `whole`: a full level, which must also pass the game's level check.
  bool WriteLevel(GameLevel& level, const std::filesystem::path& path, bool whole);
  std::vector<std::unique_ptr<CellData>> m_CellStore;
  // The window's backdrop around the board; black while a picture is taken.
  static constexpr glm::vec4 kBackdropColour{0.11f, 0.13f, 0.16f, 1.f};
  Ref<Image> m_Backdrop;
  std::vector<std::pair<Vector3Int, int>> m_LoadedFaces;
  bool m_Wired = false;
};

}  // namespace tools
