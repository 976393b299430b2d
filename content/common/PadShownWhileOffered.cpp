/*
 * Switches a pad's painted parts to match whether its target is contributable, checked at start
 * and every frame.
 */
#include "content/common/PadShownWhileOffered.h"

#include "contribution/BaseContributable.h"
#include "engine/core/GameObject.h"

namespace content {

void PadShownWhileOffered::Refresh() {
  engine::GameObject* parts = look.Get();
  if (!parts) return;
  // A target that is unset or gone counts as not offered.
  const bool offered = target && target->IsContributable();
  if (parts->activeSelf() != offered) parts->SetActive(offered);
}

}  // namespace content
