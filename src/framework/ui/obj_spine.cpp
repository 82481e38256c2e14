/*
 * Drives one decoration's clip player from its catalogue row. SetData places the node, loads the
 * clips, starts the loop and notes the lengths of the entrance and tap clips. OnShow and
 * OnBtnClick play those clips and use the noted lengths to time the return to the loop, so SetData
 * has to come first.
 */
#include "framework/ui/obj_spine.h"

#include <algorithm>

#include "framework/core/extension_method.h"
#include "framework/media/assets_manager.h"

void ObjSpine::OnStart() {
  if (Btn) Btn->onClick.Add(*this, [this] { OnBtnClick(); });
}

void ObjSpine::SetData(const DecorationConfig* config, CollectionStatus status) {
  m_Config = config;
  // A null row leaves placement and clips as they were, but ShowLoopAni does nothing from then on.
  if (!config) return;
  if (Node* rect = RectSpine.Get()) {
    rect->localPosition = config->Pos;
    rect->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    rect->localScale = glm::vec3(config->Scale);
  }
  if (!m_Player) return;
  if (const std::vector<Clip>* clips =
          AssetsManager::Instance().GetSpineAsset({config->NameID.x, config->NameID.y}))
    for (const Clip& clip : *clips) m_Player->AddClip(clip);
  // The loop is chosen before the speed is set, so an uncollected decoration is frozen on its loop
  // clip.
  ShowLoopAni();
  if (status == CollectionStatus::Collected)
    Play();
  else
    Pause();
  // Zeroed first, so a clip this decoration lacks does not keep the length from an earlier row.
  m_EnterAniTime = m_ClickAniTime = 0.f;
  if (const auto* clips = AssetsManager::Instance().GetSpineAsset({config->NameID.x, config->NameID.y}))
    for (const Clip& clip : *clips) {
      if (clip.name == DecorationConfig::EnterAniName) m_EnterAniTime = clip.length;
      if (clip.name == DecorationConfig::TouchAniName) m_ClickAniTime = clip.length;
    }
}

void ObjSpine::ShowLoopAni() {
  if (!m_Config || !m_Player) return;
  const auto& special = DecorationConfig::SpecialDecorationIDs;
  bool isSpecial = std::find(special.begin(), special.end(), m_Config->ItemID) != special.end();
  m_Player->Play(isSpecial ? DecorationConfig::UIShowAniName : DecorationConfig::LoopAniName);
}

void ObjSpine::Play() {
  if (m_Player) m_Player->SetSpeed(1.f);
}

void ObjSpine::Pause() {
  if (m_Player) m_Player->SetSpeed(0.f);
}

void ObjSpine::OnShow() {
  if (m_Player) m_Player->Play(DecorationConfig::EnterAniName);
  ExtensionMethod::DelayToInvoke(
      *this, [this] { ShowLoopAni(); }, m_EnterAniTime);
}

void ObjSpine::OnBtnClick() {
  if (m_Player) m_Player->Play(DecorationConfig::TouchAniName);
  ExtensionMethod::DelayToInvoke(
      *this, [this] { ShowLoopAni(); }, m_ClickAniTime);
}
