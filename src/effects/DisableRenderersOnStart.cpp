/*
 * Hands its transform to Helper, with MeshRenderer as the renderer type.
 */
#include "effects/DisableRenderersOnStart.h"

#include "engine/render/MeshRenderer.h"
#include "game/Helper.h"

void DisableRenderersOnStart::Start() {
  Helper::DisableAllRenderersInside<engine::MeshRenderer>(transform());
}
