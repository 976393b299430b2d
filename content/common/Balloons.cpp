#include "content/common/Balloons.h"

#include "content/common/FaceCamera.h"
#include "content/common/Palette.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ItemCountBalloon.h"
#include "ui/ItemCountRow.h"
#include "ui/SalesGoalBalloon.h"
#include "ui/SmoothScaler.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Sprite;

// A child rectangle of the given size, centred at position inside its parent.
RectTransform& Box(GameObject& parent, std::string name, const Vec2& position, const Vec2& size,
                   const Vec2& anchor = {0.5f, 0.5f}) {
  GameObject& go = parent.scene().CreateGameObject(std::move(name), &parent.transform());
  RectTransform& rt = RectTransform::Of(go);
  rt.SetAnchors(anchor, anchor);
  rt.SetPivot({0.5f, 0.5f});
  rt.SetAnchoredPosition(position);
  rt.SetSizeDelta(size);
  return rt;
}

Image& Background(GameObject& parent, std::string name, const Vec2& size,
                  const BalloonTuning& tuning, const engine::Vec4& color) {
  Image& image = Box(parent, std::move(name), {0, 0}, size)
                     .gameObject()
                     .AddComponent<Image>(Sprite::Rounded(tuning.cornerRadius));
  image.SetColor(color);
  image.SetRaycastTarget(false);
  return image;
}

GameObject& Icon(GameObject& row, const char* name, engine::ui::Icon icon,
                 const engine::Vec4& color, const BalloonTuning& tuning) {
  const float x = tuning.padding + tuning.iconSize * 0.5f;
  RectTransform& rt = Box(row, name, {x, 0}, Vec2(tuning.iconSize), {0.0f, 0.5f});
  Image& image = rt.gameObject().AddComponent<Image>(Sprite::OfIcon(icon));
  image.SetColor(color);
  image.SetRaycastTarget(false);
  return rt.gameObject();
}

}  // namespace

GameObject& BuildWorldBoard(GameObject& parent, std::string name, engine::Transform* target,
                            const engine::Vec3& offset, const Vec2& size,
                            const BalloonTuning& tuning) {
  GameObject& board = parent.scene().CreateGameObject(std::move(name), &parent.transform());
  auto& canvas = board.AddComponent<engine::ui::Canvas>();
  canvas.SetRenderMode(engine::ui::Canvas::RenderMode::WorldSpace);
  if (target) canvas.SetFollowTarget(target, offset);
  RectTransform::Of(board).SetSizeDelta(size);
  board.transform().SetLocalScale(engine::Vec3(tuning.worldUnitsPerCanvasUnit));
  if (target) board.transform().SetPosition(target->position() + offset);
  board.AddComponent<FaceCamera>();
  return board;
}

ItemCountRow& BuildItemCountRow(GameObject& parent, const BalloonTuning& tuning) {
  GameObject& rowObject = parent.scene().CreateGameObject("ItemCountRow", &parent.transform());
  RectTransform& rt = RectTransform::Of(rowObject);
  rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt.SetSizeDelta(tuning.rowSize);
  auto& row = rowObject.AddComponent<ItemCountRow>();
  row.iconMoney = &Icon(rowObject, "IconMoney", engine::ui::Icon::Coin, palette::White, tuning);
  row.iconWheat = &Icon(rowObject, "IconWheat", engine::ui::Icon::OilDrop, palette::RedOil, tuning);
  row.iconFlour =
      &Icon(rowObject, "IconFlour", engine::ui::Icon::OilDrop, palette::YellowOil, tuning);
  for (auto* icon : {row.iconMoney.Get(), row.iconWheat.Get(), row.iconFlour.Get()})
    icon->SetActive(false);
  const float textLeft = tuning.padding * 2.0f + tuning.iconSize;
  RectTransform& textRect = Box(rowObject, "Count", {0, 0}, {0, 0});
  textRect.SetAnchors({0, 0}, {1, 1});
  textRect.SetOffsetMin({textLeft, 0});
  textRect.SetOffsetMax({-tuning.padding, 0});
  auto& text = textRect.gameObject().AddComponent<engine::ui::Text>("", tuning.fontSize);
  text.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  text.SetBold(true);
  text.SetColor(palette::White);
  text.SetRaycastTarget(false);
  row.countText = &text;
  return row;
}

ItemCountBalloon& BuildItemCountBalloon(GameObject& parent, engine::Transform* target,
                                        const engine::Vec3& offset, const BalloonTuning& tuning) {
  GameObject& board =
      BuildWorldBoard(parent, "CountBalloon", target, offset, tuning.rowSize, tuning);
  RectTransform& body = Box(board, "Balloon", {0, 0}, tuning.rowSize);
  body.gameObject().AddComponent<SmoothScaler>();
  auto& balloon = body.gameObject().AddComponent<ItemCountBalloon>();
  Background(body.gameObject(), "Background", tuning.rowSize, tuning, palette::BalloonBack);
  balloon.itemCountRow = &BuildItemCountRow(body.gameObject(), tuning);
  return balloon;
}

SalesGoalBalloon& BuildSalesGoalBalloon(GameObject& parent, engine::Transform* target,
                                        const engine::Vec3& offset, const BalloonTuning& tuning) {
  const Vec2 twoLines{tuning.rowSize.x, tuning.rowSize.y * 2.0f};
  GameObject& board = BuildWorldBoard(parent, "GoalBalloon", target, offset, twoLines, tuning);
  RectTransform& body = Box(board, "Balloon", {0, 0}, twoLines);
  body.gameObject().AddComponent<SmoothScaler>();
  auto& balloon = body.gameObject().AddComponent<SalesGoalBalloon>();
  // One background per number of lines: index 0 for one line, index 1 for two.
  for (int lines = 1; lines <= 2; ++lines) {
    const Vec2 size{tuning.rowSize.x, tuning.rowSize.y * float(lines)};
    Image& back = Background(body.gameObject(), "Background" + std::to_string(lines), size, tuning,
                             palette::BalloonBack);
    back.rectTransform().SetAnchoredPosition({0, (twoLines.y - size.y) * 0.5f});
    balloon.balloons.emplace_back(&back.gameObject());
  }
  for (int line = 0; line < 2; ++line) {
    ItemCountRow& row = BuildItemCountRow(body.gameObject(), tuning);
    RectTransform::Of(row.gameObject())
        .SetAnchoredPosition({0, tuning.rowSize.y * (0.5f - float(line))});
    balloon.itemCountRows.emplace_back(&row);
  }
  return balloon;
}

GameObject& BuildOutputFullSign(GameObject& parent, engine::Transform* target,
                                const engine::Vec3& offset, const BalloonTuning& tuning) {
  GameObject& board =
      BuildWorldBoard(parent, "OutputFull", target, offset, tuning.fullSignSize, tuning);
  Background(board, "Background", tuning.fullSignSize, tuning, palette::Alert);
  RectTransform& textRect = Box(board, "Label", {0, 0}, tuning.fullSignSize);
  auto& text = textRect.gameObject().AddComponent<engine::ui::Text>("FULL", tuning.fontSize);
  text.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  text.SetBold(true);
  text.SetColor(palette::White);
  text.SetRaycastTarget(false);
  board.SetActive(false);
  return board;
}

}  // namespace content
