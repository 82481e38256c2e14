/*
 * Holds the vocabulary of the event bus as string constants, and a table that pairs each constant
 * with its payload, raisers and hearers. The bus looks names up by their text, so a misspelled
 * literal would compile and reach nobody. The compiler doesn't tie a payload to a name either: a
 * type is checked only when a listener reads it, so the table's wording is what sender and
 * listener have to agree on. A payload sent as one value is read with Get, one sent as a list of
 * slots with At.
 */
#pragma once
// Every name that the event bus carries, with what each carries, who raises
// it and who hears it. Senders and listeners spell a name only through these
// constants; a test holds the raises and registrations of the source against
// this list. A name that one side never uses stands here with the reason.
#include <string_view>

namespace events {
inline constexpr std::string_view AddCoins = "AddCoins";
// Takes a GEvent_AddDiamond with two separate flags; both start false, so a sender has to set each
// one it wants.
inline constexpr std::string_view AddDiamond = "AddDiamond";
inline constexpr std::string_view AutoForkStateChange = "AutoForkStateChange";
// Tells that the setting changed but not what it is now, so a listener that needs the new state
// has to read it elsewhere.
inline constexpr std::string_view AutoHintStateChange = "AutoHintStateChange";
// The flag must be sent outright: a raise without a value reads as null, not as false. The type
// must match exactly too; an int 1 read as bool gives null and an error line.
inline constexpr std::string_view BlockHomeClick = "BlockHomeClick";
inline constexpr std::string_view ChangeBgColor = "ChangeBgColor";
inline constexpr std::string_view ChangeSceneBg = "ChangeSceneBg";
inline constexpr std::string_view CheckHomeDailyBtn = "CheckHomeDailyBtn";
inline constexpr std::string_view CheckLevelDuplication = "CheckLevelDuplication";
inline constexpr std::string_view ClickTurtle = "ClickTurtle";
// The constant and its text share the spelling "Befor"; to the bus, "Before" would be another
// name.
inline constexpr std::string_view CloseObjBeforPanel = "CloseObjBeforPanel";
inline constexpr std::string_view CollectCoinAni = "CollectCoinAni";
// Slot 0 is the amount and slot 1 the start. At(2) gives null without an error whether the
// completion slot is empty or left out.
inline constexpr std::string_view CollectDiamondAni = "CollectDiamondAni";
inline constexpr std::string_view CollectFinish = "CollectFinish";
// Has the slots of CollectDiamondAni, but the first two hold whole lists, so At<int>(0) would log
// an error and return null.
inline constexpr std::string_view CollectGroupDiamondAni = "CollectGroupDiamondAni";
// The prop kind comes first, which moves the start to slot 2; in CollectDiamondAni and
// CollectScoreAni it is in slot 1.
inline constexpr std::string_view CollectPropAni = "CollectPropAni";
// With nobody registered, the trigger returns before it builds an EventInfo; the sender has still
// built the list by then.
inline constexpr std::string_view CollectScoreAni = "CollectScoreAni";
inline constexpr std::string_view DoGameTopFishAni = "DoGameTopFishAni";
inline constexpr std::string_view DownCard = "DownCard";
inline constexpr std::string_view EVENT_GAME_OVER = "EVENT_GAME_OVER";
// A list even though it holds one number: read it with At<int>(0). Get<int>() would find no single
// value, log an error and return null.
inline constexpr std::string_view FinishLevel = "FinishLevel";
inline constexpr std::string_view FishFeedComplete = "FishFeedComplete";
inline constexpr std::string_view FishLoadCompleted = "FishLoadCompleted";
inline constexpr std::string_view FlyCollectionAnim = "FlyCollectionAnim";
inline constexpr std::string_view GameAutoHintPause = "GameAutoHintPause";
// GameController both raises and hears this. As the bus is synchronous, its listener then runs
// inside its own raise, before TriggerEvent returns.
inline constexpr std::string_view GameCardEnterOver = "GameCardEnterOver";
// Only a std::vector<std::any> picks the list overload of TriggerEvent. A vector of any other
// element type travels as one value and must be read with Get and that same vector type.
inline constexpr std::string_view GameChangeMoveTarget = "GameChangeMoveTarget";
// The payload is the pointer, not the tile. The raise is over when TriggerEvent returns, so a
// listener that keeps the pointer for later must know by other means that the tile still exists.
// The same holds for the other events that carry Card*.
inline constexpr std::string_view GameClickCoveredCard = "GameClickCoveredCard";
inline constexpr std::string_view GameCloseGetProp = "GameCloseGetProp";
inline constexpr std::string_view GameCollectAutoTargetCard = "GameCollectAutoTargetCard";
inline constexpr std::string_view GameCollectFishpond = "GameCollectFishpond";
inline constexpr std::string_view GameCollectInPondFish = "GameCollectInPondFish";
// May come without data, in which case Get returns null and logs nothing; a listener must test the
// pointer before it reads from it.
inline constexpr std::string_view GameCollectMoveTargetCard = "GameCollectMoveTargetCard";
inline constexpr std::string_view GameCollectMultilayerCard = "GameCollectMultilayerCard";
inline constexpr std::string_view GameOpenFishpond = "GameOpenFishpond";
inline constexpr std::string_view GameOpenGetProp = "GameOpenGetProp";
// The record is named for the home scene, not for this event. Its CurFrom starts as PanelQuit, so
// a sender that leaves it unset reports a quit; an empty raise gives null instead.
inline constexpr std::string_view GameSceneExit = "GameSceneExit";
inline constexpr std::string_view GameSelectedCard = "GameSelectedCard";
inline constexpr std::string_view HighlightStateChange = "HighlightStateChange";
inline constexpr std::string_view HitDiamond = "HitDiamond";
inline constexpr std::string_view HomeAniFinish = "HomeAniFinish";
// Success starts false and has to be checked, since a failed purchase can use the same record.
// Several listeners hear one raise in registration order, and an exception from one keeps the
// later ones from hearing it.
inline constexpr std::string_view IAP_Product = "IAP_Product";
inline constexpr std::string_view LoadingToMainScene = "LoadingToMainScene";
inline constexpr std::string_view MainSceneUpdateGameProp = "MainSceneUpdateGameProp";
// Lookup is case-sensitive, so the names in capitals must keep their exact form.
inline constexpr std::string_view MATCH_PAIR = "MATCH_PAIR";
inline constexpr std::string_view PanelHomeExitAni = "PanelHomeExitAni";
inline constexpr std::string_view PlayFishFeeding = "PlayFishFeeding";
// The position is optional, so a null from Get is a normal case here and not an error.
inline constexpr std::string_view PlayGameBtnAni = "PlayGameBtnAni";
inline constexpr std::string_view PlayHomeFishListBtnAni = "PlayHomeFishListBtnAni";
inline constexpr std::string_view PlayHomeLevelStarAni = "PlayHomeLevelStarAni";
inline constexpr std::string_view PlayLifeAni = "PlayLifeAni";
inline constexpr std::string_view PlayOutTransition = "PlayOutTransition";
// The bus doesn't filter by payload: every registered GamePropItem is called and has to compare
// the PropType with its own. PropStopShake and ResetPopClick work the same way.
inline constexpr std::string_view PropPlayShake = "PropPlayShake";
inline constexpr std::string_view PropStopShake = "PropStopShake";
inline constexpr std::string_view RankItemSelect = "RankItemSelect";
inline constexpr std::string_view RefreshHomeIconAni = "RefreshHomeIconAni";
inline constexpr std::string_view RefreshLifePower = "RefreshLifePower";
inline constexpr std::string_view RefreshTaskRedPoint = "RefreshTaskRedPoint";
inline constexpr std::string_view ResetPopClick = "ResetPopClick";
// All four flags of the record start false, so the sender sets just those that apply.
inline constexpr std::string_view ReviveGame = "ReviveGame";
inline constexpr std::string_view SCENE_CHANGED = "SCENE_CHANGED";
inline constexpr std::string_view SHOW_GAME_UI = "SHOW_GAME_UI";
inline constexpr std::string_view ShowGuideCircleMask = "ShowGuideCircleMask";
inline constexpr std::string_view ShowTurtleTrack = "ShowTurtleTrack";
inline constexpr std::string_view TargetFlyAni = "TargetFlyAni";
inline constexpr std::string_view TimeReady = "TimeReady";
// Reads like a command, but it reports that the last dialog has closed; raising it closes nothing.
inline constexpr std::string_view UI_EVENT_CLOSE_ALL_DIALOG = "UI_EVENT_CLOSE_ALL_DIALOG";
inline constexpr std::string_view UI_EVENT_EXIST_SHOW_DIALOG = "UI_EVENT_EXIST_SHOW_DIALOG";
inline constexpr std::string_view UnlockMapArea = "UnlockMapArea";
inline constexpr std::string_view UpdateBgUnlockRedPoint = "UpdateBgUnlockRedPoint";
inline constexpr std::string_view UpdateFeedCountRedPoint = "UpdateFeedCountRedPoint";
inline constexpr std::string_view UpdateFishBank = "UpdateFishBank";
// One raise can name several props through PropTypeList. The list starts empty, so a sender that
// doesn't fill it names none.
inline constexpr std::string_view UpdateGameProp = "UpdateGameProp";
// Its record is GEvent_UpdateGameLevel, without "Home" in the name; an empty raise is allowed too,
// so test for null.
inline constexpr std::string_view UpdateHomeGameLevel = "UpdateHomeGameLevel";
inline constexpr std::string_view UpdatePlayerLevel = "UpdatePlayerLevel";
inline constexpr std::string_view UpdateQuestRedPoint = "UpdateQuestRedPoint";
// The length depends on the goal: with two slots At<int>(2) returns null without an error, and
// only a tile-value goal fills the third.
inline constexpr std::string_view UpdateTargetData = "UpdateTargetData";
inline constexpr std::string_view UpdateThemeItem = "UpdateThemeItem";
inline constexpr std::string_view UpdateTimeBySeconds = "UpdateTimeBySeconds";
}  // namespace events

// One row of the list. `raisedIn` or `heardIn` is empty where nothing raises
// or hears the name; `why` then says why it stays in the vocabulary.
struct EventListEntry {
  std::string_view name;
  // Text for the reader; the bus doesn't look at it, so a changed payload has to be changed here
  // by hand.
  std::string_view payload;
  std::string_view raisedIn;
  std::string_view heardIn;
  // Empty in the rows that have both a raiser and a hearer, and filled in all the others.
  std::string_view why;
};

namespace events {
// A listener kept for a sender that the game doesn't have.
inline constexpr std::string_view kNoSender = "a listener kept for a sender that the game doesn't have";
// A raise kept for listeners that the game doesn't have; it costs nothing.
inline constexpr std::string_view kNoListener =
    "raised for a listener that the game doesn't have; costs nothing";

// One row for each constant above, in the same order. The columns are filled by position and all
// five are string_views, so two swapped texts would still compile. The compiler doesn't notice a
// constant without a row either, so add both together. No row leaves both raisedIn and heardIn
// empty.
inline constexpr EventListEntry kList[] = {
    {AddCoins, "none sent", "", "home (BtnCoin)", kNoSender},
    {AddDiamond, "GEvent_AddDiamond", "LevelManager, home, aquarium", "home (BtnDiamond)", ""},
    {AutoForkStateChange, "none sent", "", "board view (HintController)", kNoSender},
    {AutoHintStateChange, "empty", "levelplay (pause dialog)", "board view (HintController)", ""},
    {BlockHomeClick, "flag: true blocks taps on the home screen", "home", "home (PanelHome)", ""},
    {ChangeBgColor, "empty", "levelplay (leaving a level)", "aquarium (MainBg)", ""},
    {ChangeSceneBg, "empty", "aquarium", "aquarium", ""},
    {CheckHomeDailyBtn, "empty", "home", "home", ""},
    {CheckLevelDuplication, "none sent", "", "tools", kNoSender},
    {ClickTurtle, "empty", "aquarium", "aquarium", ""},
    {CloseObjBeforPanel, "none sent", "", "home", kNoSender},
    {CollectCoinAni, "none sent", "", "home (BtnCoin)", kNoSender},
    {CollectDiamondAni, "list: amount (int), start (vec3), an empty completion slot", "home",
     "home (BtnDiamond)", ""},
    {CollectFinish, "empty", "home", "", "a reward fly has landed; nothing waits for it"},
    {CollectGroupDiamondAni, "list: amounts (int list), starts (vec3 list), an empty completion slot",
     "aquarium", "home (BtnDiamond)", ""},
    {CollectPropAni, "list: prop kind (PropType), count (int), start (vec3)", "home", "home (PanelHome)", ""},
    {CollectScoreAni, "list: count (int), start (vec3)", "home", "", kNoListener},
    {DoGameTopFishAni, "flag", "levelplay", "levelplay (GameController)", ""},
    {DownCard, "empty", "board view (a tile view when pressed)", "levelplay (GameController)", ""},
    {EVENT_GAME_OVER, "flag", "levelplay (GameController)", "", kNoListener},
    {FinishLevel, "list: the level number (int)", "levelplay (GameController, on a win)",
     "home (LevelStarManager, WaterDropActiveManager)", ""},
    {FishFeedComplete, "empty", "aquarium", "aquarium", ""},
    {FishLoadCompleted, "empty", "aquarium", "aquarium", ""},
    {FlyCollectionAnim, "none sent", "", "home", kNoSender},
    {GameAutoHintPause, "flag: true pauses the automatic hint", "levelplay (GameController)",
     "board view (HintController)", ""},
    {GameCardEnterOver, "EnterAniType", "board view (CardController), levelplay (GameController)",
     "levelplay (GameController)", ""},
    {GameChangeMoveTarget, "list of cell positions (integer vec3)", "board model (LevelData)",
     "board view (CardController)", ""},
    {GameClickCoveredCard, "Card*", "board view", "board view (CardController)", ""},
    {GameCloseGetProp, "empty", "levelplay", "levelplay", ""},
    {GameCollectAutoTargetCard, "Card*", "board view (special tiles)", "board view (CardController)", ""},
    {GameCollectFishpond, "Card*", "board view (special tiles)", "board view (CardController)", ""},
    {GameCollectInPondFish, "Card*", "board view (special tiles)", "board view (CardController)", ""},
    {GameCollectMoveTargetCard, "MoveTargetData, or empty", "board model (LevelData)",
     "board view (MoveTargetCard)", ""},
    {GameCollectMultilayerCard, "Card*", "board view (special tiles)", "board view (CardController)", ""},
    {GameOpenFishpond, "Card*", "board view (special tiles)", "board view (CardController)", ""},
    {GameOpenGetProp, "empty", "levelplay", "levelplay", ""},
    {GameSceneExit, "GEvent_OpenHomeScene, or empty", "levelplay (level dialogs, GameController)",
     "levelplay (GameController)", ""},
    {GameSelectedCard, "Card*", "board view (special tiles)", "board view (CardController)", ""},
    {HighlightStateChange, "empty", "levelplay (pause dialog)", "board view (CardController)", ""},
    {HitDiamond, "GEvent_HitDiamond; none sent", "", "home (BtnDiamond)", kNoSender},
    {HomeAniFinish, "empty", "home (PanelHome)", "",
     "the home screen's entry has ended; nothing waits for it"},
    {IAP_Product, "GEvent_IAP_Product", "EnterManager",
     "EventListenerManager, home (PanelHome, the shop and offer dialogs)", ""},
    {LoadingToMainScene, "empty", "EnterManager", "home (PanelHome)", ""},
    {MainSceneUpdateGameProp, "empty", "home", "home", ""},
    {MATCH_PAIR, "empty", "board view (CardController)", "", kNoListener},
    {PanelHomeExitAni, "empty", "levelplay (level-start dialog)", "home (PanelHome)", ""},
    {PlayFishFeeding, "list of FeedValeInfo", "aquarium (FishFeedManager)", "aquarium (FishTrackUI)", ""},
    {PlayGameBtnAni, "vec3 position, or empty", "home, aquarium",
     "levelplay (GameController), home (PanelHome)", ""},
    {PlayHomeFishListBtnAni, "none sent", "", "home (PanelHome)", kNoSender},
    {PlayHomeLevelStarAni, "empty", "home", "home", ""},
    {PlayLifeAni, "empty", "home", "home", ""},
    {PlayOutTransition, "empty", "levelplay (GameController), home (PanelHome)",
     "levelplay (transition dialog)", ""},
    {PropPlayShake, "PropType", "board view (CardController)", "levelplay (GamePropItem)", ""},
    {PropStopShake, "PropType", "board view (CardController)", "levelplay (GamePropItem)", ""},
    {RankItemSelect, "RankItemSelect", "tools", "tools", ""},
    {RefreshHomeIconAni, "empty", "home, aquarium", "home (PanelHome)", ""},
    {RefreshLifePower, "GEvent_RefreshLifePower", "LevelManager", "home (BtnLife, lives dialog)", ""},
    {RefreshTaskRedPoint, "empty", "home", "home", ""},
    {ResetPopClick, "PropType", "board view, levelplay", "levelplay (GamePropItem)", ""},
    {ReviveGame, "GEvent_ReviveGame", "levelplay (fail dialogs)", "levelplay (GameController)", ""},
    {SCENE_CHANGED, "empty", "MainSceneManager", "aquarium (FishFeedManager)", ""},
    {SHOW_GAME_UI, "flag: false hides the level's interface, true shows it",
     "levelplay (pause and quit dialogs)", "levelplay (GameController)", ""},
    {ShowGuideCircleMask, "none sent", "", "levelplay (tutorial mask)", kNoSender},
    {ShowTurtleTrack, "flag", "aquarium", "aquarium (FishTrackUI)", ""},
    {TargetFlyAni, "list of 2D screen positions", "levelplay (level intro)", "levelplay (TargetManager)", ""},
    {TimeReady, "empty", "TimeCenter", "", "the server time has come; readers ask the clock instead"},
    {UI_EVENT_CLOSE_ALL_DIALOG, "empty", "UIManager (the last open dialog has closed)", "", kNoListener},
    {UI_EVENT_EXIST_SHOW_DIALOG, "empty", "UIManager (a dialog is shown)", "", kNoListener},
    {UnlockMapArea, "GEvent_UnlockMapArea; none sent", "", "aquarium (DecorationCameraMove)", kNoSender},
    {UpdateBgUnlockRedPoint, "empty", "home, aquarium", "aquarium", ""},
    {UpdateFeedCountRedPoint, "empty", "aquarium", "aquarium", ""},
    {UpdateFishBank, "GEvent_UpdateFishBank; none sent", "", "home (DiamondPiggyBank)", kNoSender},
    {UpdateGameProp, "GEvent_UpdateGameProp", "LevelManager, EventListenerManager, home, tools",
     "levelplay (GamePropItem and the other prop buttons)", ""},
    {UpdateHomeGameLevel, "GEvent_UpdateGameLevel, or empty", "LevelManager, EventListenerManager",
     "home (PanelHome)", ""},
    {UpdatePlayerLevel, "GEvent_UpdatePlayerLevel", "LevelManager", "", kNoListener},
    {UpdateQuestRedPoint, "none sent", "", "home (PanelHome)", kNoSender},
    {UpdateTargetData,
     "list: goal kind (SpecialType), remaining (int), for a tile-value goal the value (int)",
     "board model (LevelData)", "levelplay (TargetManager)", ""},
    {UpdateThemeItem, "flag: true is the hard-level theme", "levelplay", "ThemeImageItem, ThemeTextItem", ""},
    {UpdateTimeBySeconds, "none sent", "", "levelplay (time-limit prop display)", kNoSender},
};
}  // namespace events
