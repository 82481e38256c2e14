/*
 * Switches the node and UnlockIcon together and keeps LockIcon off in either state.
 */
#include "levelplay/props_btn_icon.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"

void PropsBtnIcon::ShowIcon(bool locked) {
  GetNode().SetActive(!locked);
  if (LockIcon) LockIcon->GetNode().SetActive(false);
  if (UnlockIcon) UnlockIcon->GetNode().SetActive(!locked);
}
