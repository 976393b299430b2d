// DisableRenderersOnStart: hides an auxiliary object (markers, placeholders) when it starts by
// switching off every renderer on it and under it; the objects stay active.
#pragma once

#include "engine/core/Component.h"

class DisableRenderersOnStart : public engine::Behaviour {
 protected:
  void Start() override;
};
