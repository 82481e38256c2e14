/*
 * Runs a toast as one tween sequence of about 1.55 seconds: rise, short hold, then leave while
 * fading. Create attaches the component to the kit's toast face, and Show resets everything the
 * previous run changed before it starts the next.
 */
#include "framework/ui/message_toast.h"

#include "framework/ui/kit/kit.h"

namespace {
constexpr glm::vec2 kStart{0.f, -155.f};
constexpr float kDepth = -500.f;
constexpr float kRiseY = -20.f;
constexpr float kRiseSeconds = 1.f;
constexpr float kHoldSeconds = 0.25f;
constexpr float kLeaveY = 150.f;
constexpr float kLeaveSeconds = 0.3f;

// Counts without decoding, so the input must be valid UTF-8: a two-byte letter adds 1, a four-byte
// emoji 2.
size_t Utf16Length(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s) {
    if ((c & 0xC0) == 0x80) continue;  // continuation byte
    n += c >= 0xF0 ? 2 : 1;            // four-byte forms are surrogate pairs
  }
  return n;
}
}  // namespace

MessageToast& MessageToast::Create(Node& parent) {
  kit::ToastParts parts = kit::Toast(parent);
  // The component goes on the text's parent, where the CanvasGroup is looked up.
  Node& node = parts.text->GetNode().Parent() ? *parts.text->GetNode().Parent() : parent;
  MessageToast& toast = node.Add<MessageToast>();
  toast.m_Rect = node;
  toast.m_MessageText = parts.text;
  toast.m_CanvasGroup = node.Get<CanvasGroup>();
  return toast;
}

void MessageToast::Show(std::string_view message, std::function<void()> onComplete) {
  // Exactly 36 units still get the large size; 37 get the small one.
  m_MessageText->SetFontSize(Utf16Length(message) > kLongMessage ? kLongSize : kShortSize);
  m_MessageText->SetText(message);
  m_CanvasGroup->SetAlpha(1.f);
  m_CanvasGroup->blocksRaycasts = false;
  Node& rect = *m_Rect;
  rect.SetAnchoredPosition(kStart);
  rect.localPosition.z = kDepth;
  rect.localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
  rect.localScale = glm::vec3(1.f);
  // A reused toast drops its old end: that message is gone.
  if (m_Ani) m_Ani.Stop();
  m_Ani = tween::NewSequence();
  m_Ani.Append(tween::AnchorMoveY(rect, kRiseY, kRiseSeconds));
  m_Ani.AppendInterval(kHoldSeconds);
  m_Ani.Append(tween::AnchorMoveY(rect, kLeaveY, kLeaveSeconds));
  m_Ani.Join(tween::Fade(*m_CanvasGroup, 0.f, kLeaveSeconds));
  m_Ani.OnComplete(*this, [this, done = std::move(onComplete)] {
    // Cleared before done runs, so a callback that calls Show again keeps the handle of its new
    // sequence.
    m_Ani = {};
    if (done) done();
  });
}
