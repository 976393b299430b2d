/*
 * Builds UI hierarchies that hang in the world: BuildWorldBoard makes a canvas object sized in
 * canvas units and scaled down to world units, and the other builders lay out backgrounds, rows
 * and text on it. The count, goal and contribution boards hold a body that carries a SmoothScaler
 * and the balloon component, which keeps the body's scale apart from the board's unit scale. Those
 * builders wire the parts they make into the balloon's fields and return the balloon. The images
 * and texts give up raycasts, so none of them takes the pointer.
 */
#include "content/common/Balloons.h"

#include "content/common/FaceCamera.h"
#include "content/common/GameIcons.h"
#include "content/common/Palette.h"
#include "content/common/ScreenFraming.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ContributionBalloon.h"
#include "ui/ItemCountBalloon.h"
#include "ui/ItemCountRow.h"
#include "ui/LookAtMainCamera.h"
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
  // Both anchors are the same point, so the size delta is the rectangle's full size and does not
  // change with the parent's.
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
  // Measured from the row's left edge to the icon's centre: 14 + 74 * 0.5 = 51 by default, which
  // puts the icon between 14 and 88.
  const float x = tuning.padding + tuning.iconSize * 0.5f;
  RectTransform& rt = Box(row, name, {x, 0}, Vec2(tuning.iconSize), {0.0f, 0.5f});
  Image& image = rt.gameObject().AddComponent<Image>(Sprite::OfIcon(icon));
  image.SetColor(color);
  image.SetRaycastTarget(false);
  return rt.gameObject();
}

}  // namespace

// Without a target the board stays where its parent puts it: nothing is followed, nothing is added
// to ScreenFraming, and offset is unused.
GameObject& BuildWorldBoard(GameObject& parent, std::string name, engine::Transform* target,
                            const engine::Vec3& offset, const Vec2& size,
                            const BalloonTuning& tuning, BoardFacing facing) {
  GameObject& board = parent.scene().CreateGameObject(std::move(name), &parent.transform());
  auto& canvas = board.AddComponent<engine::ui::Canvas>();
  canvas.SetRenderMode(engine::ui::Canvas::RenderMode::WorldSpace);
  if (target) {
    canvas.SetFollowTarget(target, offset);
    ScreenFraming::Of(parent.scene()).AddBoard(canvas);  // kept readable on the screen
  }
  RectTransform::Of(board).SetSizeDelta(size);
  // One uniform scale turns canvas units into world units: at 0.022 a 240-unit row is 5.28 wide,
  // provided the parents are unscaled.
  board.transform().SetLocalScale(engine::Vec3(tuning.worldUnitsPerCanvasUnit));
  if (target) board.transform().SetPosition(target->position() + offset);
  if (facing == BoardFacing::EveryFrame)
    board.AddComponent<FaceCamera>();
  else
    board.AddComponent<UI::LookAtMainCamera>();
  return board;
}

ItemCountRow& BuildItemCountRow(GameObject& parent, const BalloonTuning& tuning) {
  GameObject& rowObject = parent.scene().CreateGameObject("ItemCountRow", &parent.transform());
  RectTransform& rt = RectTransform::Of(rowObject);
  rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt.SetSizeDelta(tuning.rowSize);
  auto& row = rowObject.AddComponent<ItemCountRow>();
  row.iconMoney = &Icon(rowObject, "IconMoney", GameIcons::Coin(), palette::White, tuning);
  row.iconWheat = &Icon(rowObject, "IconWheat", GameIcons::OilDrop(), palette::RedOil, tuning);
  row.iconFlour = &Icon(rowObject, "IconFlour", GameIcons::OilDrop(), palette::YellowOil, tuning);
  // A new row starts with all three icons off; they share one spot, so two shown together would
  // overlap.
  for (auto* icon : {row.iconMoney.Get(), row.iconWheat.Get(), row.iconFlour.Get()})
    icon->SetActive(false);
  // Padding, icon, padding: 14 * 2 + 74 = 102. With 14 kept free on the right, a 240-wide row
  // leaves 124 for the number, centred in that space and not in the row.
  const float textLeft = tuning.padding * 2.0f + tuning.iconSize;
  RectTransform& textRect = Box(rowObject, "Count", {0, 0}, {0, 0});
  // Stretched anchors turn the offsets below into insets from the row's edges, which replace the
  // zero size given to Box.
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
  BalloonTuning larger = tuning;
  // Only the board gets the larger scale, 0.022 * 1.3 = 0.0286. The body, background and row
  // inherit it, so they are built with the plain tuning and are not enlarged twice.
  larger.worldUnitsPerCanvasUnit *= tuning.countBalloonScale;
  GameObject& board = BuildWorldBoard(parent, "CountBalloon", target, offset, tuning.rowSize,
                                      larger, BoardFacing::WhenShown);
  // The scaler and the balloon share this body, one level below the board, so the returned
  // balloon's object is not the canvas object.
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
    // Lifts the shorter background so that both share a top edge: one line is 90 high and moves up
    // (180 - 90) * 0.5 = 45, two lines stay at 0. Row 0, centred at 45 below, then lies exactly on
    // the one-line background.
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

ContributionBalloon& BuildContributionBalloon(GameObject& parent, engine::Transform* target,
                                              const engine::Vec3& offset, int maxRows,
                                              const BalloonTuning& tuning) {
  BalloonTuning rowTuning = tuning;
  // Rows and frames both take their width from this copy, so they stay aligned.
  rowTuning.rowSize.x = tuning.contributionRowWidth;
  const Vec2 row = rowTuning.rowSize;
  const float header = tuning.headerHeight;
  const Vec2 largest{row.x, row.y * float(maxRows) + header};
  GameObject& board =
      BuildWorldBoard(parent, "ContributionBalloon", target, offset, largest, tuning);
  // The body's origin is the middle of row 0; its frames grow down with the rows and up with
  // the header, so the scaler keeps row 0 in place.
  RectTransform& body = Box(board, "Balloon", {0, 0}, row);
  body.gameObject().AddComponent<SmoothScaler>();
  auto& balloon = body.gameObject().AddComponent<ContributionBalloon>();

  // One frame per number of rows; withHeader adds a coloured strip above the first row.
  auto frames = [&](const char* name, bool withHeader, const engine::Vec4& accent) {
    std::vector<engine::Ref<GameObject>> list;
    for (int rows = 1; rows <= maxRows; ++rows) {
      // Measured from the middle of row 0. Two rows with a header give top 45 + 72 = 117 and
      // bottom -90 * 1.5 = -135, so the frame is 252 high and centred at -9; one plain row runs
      // from 45 to -45.
      const float top = row.y * 0.5f + (withHeader ? header : 0.0f);
      const float bottom = -row.y * (float(rows) - 0.5f);
      const Vec2 size{row.x, top - bottom};
      Image& back = Background(body.gameObject(), name + std::to_string(rows), size, tuning,
                               palette::BalloonBack);
      back.rectTransform().SetAnchoredPosition({0, (top + bottom) * 0.5f});
      if (withHeader) {
        // The strip is a child of the frame, so it shows and hides with it. It is taller than the
        // header by the padding and reaches 14 into row 0. In a 252-high frame it sits at (252 -
        // 72 - 14) * 0.5 = 83, so its top edge, 83 + 43 = 126, meets the frame's.
        Image& strip = Background(back.gameObject(), "Header", {row.x, header + tuning.padding},
                                  tuning, accent);
        strip.rectTransform().SetAnchoredPosition({0, (size.y - header - tuning.padding) * 0.5f});
      }
      list.emplace_back(&back.gameObject());
    }
    return list;
  };
  // Each list keeps the frame for n rows at index n - 1 and has maxRows entries, like the rows
  // added below. The accent colours only header strips, so the one passed for Plain is not drawn.
  balloon.balloonsPlain = frames("Plain", false, palette::BalloonBack);
  balloon.balloonsForGradeUp = frames("GradeUp", true, palette::Teal);
  balloon.balloonsForFacility = frames("Facility", true, palette::Flame);

  // The middle of the header band, 45 + 36 = 81 by default. The level text and both grade icons
  // are laid over this same band, so two shown at once would overlap.
  const float headerY = row.y * 0.5f + header * 0.5f;
  RectTransform& levelRect = Box(body.gameObject(), "Level", {0, headerY}, {row.x, header});
  auto& level = levelRect.gameObject().AddComponent<engine::ui::Text>("", tuning.levelFontSize);
  level.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  level.SetBold(true);
  level.SetColor(palette::White);
  level.SetRaycastTarget(false);
  balloon.gradeText = &level;

  // The player grade icons: an up arrow and the grade the player reaches.
  auto gradeIcon = [&](const char* name, const char* label) -> GameObject& {
    // Arrow and label hang under one holder, so switching the returned object shows or hides both.
    RectTransform& rt = Box(body.gameObject(), name, {0, headerY}, {row.x, header});
    const float arrow = header * 0.8f;
    RectTransform& arrowRect = Box(rt.gameObject(), "Arrow", {-row.x * 0.22f, 0}, Vec2(arrow));
    Image& arrowImage =
        arrowRect.gameObject().AddComponent<Image>(Sprite::OfIcon(engine::ui::Icon::Arrow));
    arrowImage.SetColor(palette::White);
    arrowImage.SetRaycastTarget(false);
    RectTransform& textRect =
        Box(rt.gameObject(), "Grade", {row.x * 0.12f, 0}, {row.x * 0.6f, header});
    auto& text =
        textRect.gameObject().AddComponent<engine::ui::Text>(label, tuning.levelFontSize * 1.33f);
    text.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    text.SetBold(true);
    text.SetColor(palette::White);
    text.SetRaycastTarget(false);
    return rt.gameObject();
  };
  balloon.iconPlayerGrade2 = &gradeIcon("IconPlayerGrade2", "Lv2");
  balloon.iconPlayerGrade3 = &gradeIcon("IconPlayerGrade3", "Lv3");

  for (int line = 0; line < maxRows; ++line) {
    ItemCountRow& itemRow = BuildItemCountRow(body.gameObject(), rowTuning);
    // Row 0 lies on the body's origin and each later row one row height lower (0, -90, ...), which
    // keeps the rows inside the frames computed above.
    RectTransform::Of(itemRow.gameObject()).SetAnchoredPosition({0, -row.y * float(line)});
    balloon.itemCountRows.emplace_back(&itemRow);
  }
  return balloon;
}

GameObject& BuildOutputFullSign(GameObject& parent, engine::Transform* target,
                                const engine::Vec3& offset, const BalloonTuning& tuning) {
  BalloonTuning smaller = tuning;
  smaller.worldUnitsPerCanvasUnit *= tuning.fullSignScale;
  GameObject& board = BuildWorldBoard(parent, "OutputFull", target, offset, tuning.fullSignSize,
                                      smaller, BoardFacing::WhenShown);
  // There is no body or scaler here: the parts sit directly on the board, and the caller gets that
  // board to switch on and off.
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
