#include "ui/JumpScoreCanvas.h"

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace UI {

void JumpScoreCanvas::SetPlayerPosition(const engine::Vec3& playerPosition) {
  engine::Vec3 position = transform().position();
  position.z = playerPosition.z;
  transform().SetPosition(position);
}

void JumpScoreCanvas::SetScore(double score) {
  if (!scoreText) return;
  std::string text = fmt::format("{:.1f}m", score);
  // Called every frame of the flight: the text is laid out again only when it changes.
  if (text != scoreText->text()) scoreText->SetText(std::move(text));
}

}  // namespace UI
