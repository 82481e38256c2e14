#include "aquarium/aquarium_home.h"

#include "aquarium/aquarium_hooks.h"
#include "aquarium/core/fish_feed_manager.h"
#include "aquarium/core/fish_reward_manager.h"
#include "aquarium/core/fish_track_ui.h"
#include "aquarium/effects/camera_water_wave.h"
#include "aquarium/effects/camera_water_wave_process.h"
#include "aquarium/effects/effect_material.h"
#include "aquarium/effects/tessellated_water.h"
#include "aquarium/tank/decoration_camera_move.h"
#include "aquarium/tank/fish_model.h"
#include "aquarium/tank/fish_swim_manager.h"
#include "aquarium/tank/main_bg.h"
#include "aquarium/tank/tank_view.h"
#include "aquarium/tank/water_splash.h"
#include "aquarium/turtle/turtle_data_manager.h"
#include "aquarium/turtle/turtle_entity.h"
#include "engine/scene/build_scope.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/startup/enter_manager.h"
#include "framework/startup/main_scene_manager.h"

namespace {
constexpr glm::vec4 kLevelDim{0.55f, 0.6f, 0.7f, 1.f};
// The home tank's swim boxes: the fish keep between the button columns and
// the top bar, and a shallow depth keeps them side-on while they cruise.
constexpr FishSwimManager::FishArea kSwimArea{{-5.f, -0.5f, -1.5f}, {5.f, 6.2f, 1.5f}};
// The surface light's drift: two layers a little apart in speed and way.
constexpr glm::vec4 kWaveSpeed{0.6f, -0.45f, 0.f, 0.f};
constexpr glm::vec4 kDispSpeed{0.35f, 0.5f, 0.f, 0.f};
constexpr float kWaveScale = 1.f;
constexpr FishSwimManager::FishArea kEaseSwimArea{{-5.f, -0.5f, -2.5f}, {5.f, 6.2f, -1.1f}};
}  // namespace

namespace aquarium {

Node& BuildTank(Node& root) {
  BuildScope scope;
  Node& tank = root.AddChild("Tank");
  TankView& view = tank.Add<TankView>();
  MainBg& bg = tank.Add<MainBg>();
  CameraWaterWave& wave = tank.Add<CameraWaterWave>();
  view.m_Bg = Ref<MainBg>(&bg);
  view.m_Wave = Ref<CameraWaterWave>(&wave);
  view.m_Ripples = Ref<CameraWaterWaveProcess>(&tank.Add<CameraWaterWaveProcess>());
  EffectMaterial& water = tank.Add<EffectMaterial>();
  water.vectors = {{"WaveSpeed", kWaveSpeed}, {"DispSpeed", kDispSpeed}};
  water.floats = {{"_WaveScale", kWaveScale}};
  view.m_Water = Ref<TessellatedWater>(&tank.Add<TessellatedWater>());
  FishSwimManager& swim = tank.Add<FishSwimManager>();
  swim.m_FishArea = kSwimArea;
  swim.m_EaseFishArea = kEaseSwimArea;
  Node& fish = tank.AddChild("Fish");
  swim.m_FishParent = Ref<Node>(&fish);
  swim.m_InWaterAni = &WaterSplash::Build;
  // One map area: the camera keeps to x = 0 unless a saved x says otherwise.
  Node& rig = tank.AddChild("CameraRig");
  DecorationCameraMove& cameraMove = rig.Add<DecorationCameraMove>();
  cameraMove.Camera3D = Ref<Node>(&rig);
  cameraMove._fishFlockView = Ref<Node>(&fish);
  Node& turtle = tank.AddChild("Turtle");
  turtle.Add<FishModel>().Build("sea_turtle");
  swim.m_TurtleEntity = Ref<TurtleEntity>(&turtle.Add<TurtleEntity>());
  swim.m_TurtleObj = Ref<Node>(&turtle);
  // The fish overlay lies between the tank and the home screen's UI.
  Node& overlay = root.AddChild("FishTrackCanvas");
  overlay.Add<Canvas>();
  FishTrackUI::Build(overlay);
  return tank;
}

Node& BuildLevelBg(Node& root) {
  BuildScope scope;
  Node& canvasNode = root.AddChild("MainBg");
  canvasNode.Add<Canvas>();
  Node& picture = canvasNode.AddChild("Bg");
  picture.Stretch();
  Image& image = picture.Add<Image>();
  image.SetPreserveAspect(true);
  image.SetColor(kLevelDim);
  picture.Add<MainBg>().m_BgImage = Ref<Image>(&image);
  return canvasNode;
}

void Install() {
  // The aquarium manager is made on first use, so the default fish are
  // bought when a player first meets the tank, not when the app starts.
  EnterManager::SetManagerInit("FishRewardManager", [] { FishRewardManager::Instance(); });
  EnterManager::SetManagerInit("FishFeedManager", [] { FishFeedManager::Instance(); });
  EnterManager::SetManagerInit("TurtleDataManager", [] { TurtleDataManager::Instance(); });
  InstallHomeHooks();
}

}  // namespace aquarium
