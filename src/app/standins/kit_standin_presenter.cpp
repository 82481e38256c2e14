#include "app/standins/kit_standin_presenter.h"

#include <fmt/format.h>

#include "engine/scene/build_scope.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "framework/ui/kit/kit.h"

namespace app {
namespace {
// Above every dialog and toast.
constexpr int kScreenOrder = 30000;
constexpr int kBannerOrder = 29000;
constexpr float kScreenHeight = 1000.f;
// Two or more buttons share one row on the face, each narrower than the
// kit's own, side by side with a gap; a lone button keeps the kit's size.
constexpr glm::vec2 kChoiceSize{360.f, 150.f};
constexpr float kButtonGap = 400.f;  // centre to centre
// The banner strip fits the 150 units under the bottom bar.
constexpr float kBannerHeight = 150.f;
}  // namespace

Node& KitStandInPresenter::Layer(const char* name, int order) {
  Node& node = Scene::Get().Create(name, /*persistent=*/true);
  Canvas& canvas = node.Add<Canvas>();
  canvas.mode = Canvas::Mode::Screen;
  canvas.SetSorting(SortingLayer::UpDialog, order);
  canvas.FitScreen();
  return node;
}

void KitStandInPresenter::Open(const platform::StandInScreen& screen, std::function<void(int)> onChoice) {
  Close();
  Node* root = nullptr;
  std::vector<Ref<ButtonTouchEffect>> buttons;
  {
    BuildScope scope;
    root = &Layer("StandInScreen", kScreenOrder);
    kit::DialogFrame frame =
        kit::Dialog(*root, {.title = screen.title, .height = kScreenHeight, .close = false});
    // An ad fills the screen, as a real one does: the dialog it opens over
    // does not show round its edges.
    if (screen.kind == "ad")
      if (Node* backdrop = root->Find("Backdrop")) backdrop->Get<Image>()->SetColor(kit::look::kAdBackdrop);
    kit::Label(*frame.body, screen.body, {.y = 180, .box = {760.f, 220.f}});
    kit::Label(*frame.body, screen.notice, {.size = 40.f, .y = 20, .box = {760.f, 0.f}});
    if (screen.countdownSeconds > 0)
      m_Countdown =
          Ref<Text>(kit::Label(*frame.body, fmt::format("{}", screen.countdownSeconds), {.y = -110}));
    const float first = -(static_cast<float>(screen.buttons.size()) - 1.f) * kButtonGap / 2.f;
    const glm::vec2 size = screen.buttons.size() > 1 ? kChoiceSize : kit::look::kButtonSize;
    for (size_t i = 0; i < screen.buttons.size(); ++i) {
      buttons.push_back(kit::Button(*frame.body, "Btn" + screen.buttons[i],
                                    {.label = screen.buttons[i],
                                     .x = first + kButtonGap * static_cast<float>(i),
                                     .y = -300,
                                     .size = size}));
    }
  }
  // Each button answers straight from its click, once the template is
  // awake: game time is held while the screen is up, and a delayed call
  // would wait for it.
  for (size_t i = 0; i < buttons.size(); ++i) {
    const int choice = static_cast<int>(i);
    if (buttons[i]) buttons[i]->GetButton().onClick.AddUnowned([onChoice, choice] { onChoice(choice); });
  }
  m_Screen = Ref<Node>(root);
}

void KitStandInPresenter::SetCountdown(int secondsLeft) {
  if (m_Countdown) m_Countdown->SetText(fmt::format("{}", secondsLeft));
}

void KitStandInPresenter::Close() {
  if (m_Screen) m_Screen->Destroy();
  m_Screen = nullptr;
  m_Countdown = nullptr;
}

void KitStandInPresenter::SetBannerVisible(bool visible) {
  if (!visible) {
    if (m_Banner) m_Banner->Destroy();
    m_Banner = nullptr;
    return;
  }
  if (m_Banner) return;
  BuildScope scope;
  Node& root = Layer("StandInBanner", kBannerOrder);
  Node& strip = kit::Inset(root, "Strip", {.size = {1080.f, kBannerHeight}});
  // On the screen's bottom edge, whatever its height.
  strip.SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
  strip.pivot = {0.5f, 0.f};
  strip.SetAnchoredPosition({0.f, 0.f});
  kit::Label(strip, "Test banner - no money moves", {.size = 40.f});
  m_Banner = Ref<Node>(&root);
}

}  // namespace app
