/*
 * Turns the state of the idle stage into one arrow on a screen canvas. Start gathers the pile and
 * the pads and registers PlaceOnScreen with the framing; each run then goes from ChoosePlace
 * through ReadFacts to a place, from WorldPointOf to a point, and on to a search for a clear spot
 * on the screen. ReadFacts leaves its pick in _affordablePad, which WorldPointOf reads, so the
 * facts must be read before the point is asked for. PlaceOnScreen leaves through Hide whenever it
 * draws no arrow, which keeps _rect empty then.
 */
#include "content/idle/GuideArrow.h"

#include <algorithm>
#include <cmath>

#include "content/common/ScreenFraming.h"
#include "contribution/BaseContributable.h"
#include "contribution/ContributionArea.h"
#include "data/store/PermanentStore.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "player/Player.h"
#include "player/PlayerMove.h"
#include "production/FactoryController.h"
#include "production/InitialWheatPackages.h"
#include "production/OilChanger.h"
#include "production/OilJack.h"
#include "shop/JetpackShop.h"
#include "stage/IdleGameController.h"
#include "stage/Tutorial.h"
#include "ui/IdleGameStartPanel.h"
#include "ui/JetpackShopPanel.h"

namespace content {

namespace {

using engine::Rect;
using engine::Vec2;
using engine::Vec3;

// Rectangles that merely touch do not overlap, and one without width overlaps nothing, so an empty
// rectangle in the avoid list blocks no spot.
bool Overlap(const Rect& a, const Rect& b) {
  return a.width > 0 && b.width > 0 && a.x < b.x + b.width && b.x < a.x + a.width &&
         a.y < b.y + b.height && b.y < a.y + a.height;
}

// A missing factory or one without state counts as an empty pile.
int Distributions(const OilFactory* factory) {
  const Store::BaseFactoryState* state = factory ? factory->State() : nullptr;
  return state ? state->stock.distributions : 0;
}

// Counts direct children by their own active flag, so canisters switched off but still attached do
// not make the pile look stocked.
int ActiveChildren(const engine::Transform* t) {
  if (!t) return 0;
  return int(
      std::count_if(t->children().begin(), t->children().end(),
                    [](const engine::Transform* c) { return c->gameObject().activeSelf(); }));
}

// Zero means the pad asks for no money, and ReadFacts passes over such pads.
long MoneyAsked(ContributionArea& area) {
  long money = 0;
  for (const auto& [type, count] : area.AggregateRemainingRequiredItems())
    if (type == ItemType::Money) money += count;
  return money;
}

}  // namespace

void GuideArrow::Start() {
  if (auto* pile = scene().FindObjectOfType<InitialWheatPackages>()) _pile = &pile->transform();
  // Gathered once: ReadFacts tests each pad's active state on every read, so pads switched on
  // later count, but pads created later are not in the list.
  for (ContributionArea* area : scene().FindObjectsOfType<ContributionArea>(true))
    _pads.emplace_back(area);
  ScreenFraming::Of(scene()).AddAfterFraming(*this, [this] { PlaceOnScreen(); });
  Hide();
}

// Besides returning the facts, this chooses _affordablePad anew, so a call from outside changes
// the pad too.
GuideFacts GuideArrow::ReadFacts() {
  GuideFacts f;
  IdleGameController* game = idle.Get();
  if (!game) return f;
  if (const Player* player = game->GetPlayer()) {
    const int carried = player->backpackCount();
    for (int i = 0; i < carried; ++i) {
      // Wheat is the red oil and Flour the yellow. Each comparison adds 0 or 1; other kinds still
      // count towards a full backpack.
      f.carriedRed += player->BackpackKindAt(i) == ItemType::Wheat;
      f.carriedYellow += player->BackpackKindAt(i) == ItemType::Flour;
    }
    f.backpackFull = carried >= player->MaxStock();
  }
  for (const auto& [type, count] : game->AggregateRemainingRequiredItemCounts()) {
    if (type == ItemType::Wheat) f.goalRed = count;
    if (type == ItemType::Flour) f.goalYellow = count;
  }
  const OilChanger* changer = game->GetOilChanger();
  f.changerYellow = Distributions(changer);
  if (changer && changer->factoryController)
    f.intakeHasRoom = changer->factoryController->CanAddSource(ItemType::Wheat, 1, true);
  f.jackHasOil = Distributions(game->GetOilJack()) > 0;
  f.pileHasOil = ActiveChildren(_pile.Get()) > 0;
  if (const JetpackShop* shop = game->jetpackShop.Get())
    f.jetpackAffordable = shop->CanChargeMoney();
  // The nearest pad whose upgrade the money covers.
  const long money = static_cast<long>(Store::PermanentStore::Instance().money);
  // Cleared first, so a pad chosen earlier does not linger once it is paid for or out of reach of
  // the money.
  _affordablePad = nullptr;
  float nearest = 1e9f;
  const Vec3 at = game->GetPlayer() ? game->GetPlayer()->transform().position() : Vec3(0.0f);
  for (const auto& ref : _pads) {
    ContributionArea* area = ref.Get();
    if (!area || !area->gameObject().activeInHierarchy()) continue;
    const BaseContributable* target = area->contributeTarget.Get();
    if (!target || !target->IsContributable()) continue;
    const long asked = MoneyAsked(*area);
    // With 50 money and pads asking 30 at 8 m, 50 at 5 m and 80 at 2 m, the last is skipped and
    // the one at 5 m wins.
    if (asked <= 0 || asked > money) continue;
    const float d = glm::distance(at, area->transform().position());
    if (d < nearest) nearest = d, _affordablePad = area;
  }
  f.padAffordable = _affordablePad.Get() != nullptr;
  return f;
}

// The facts are read only after every guard has passed. A stage without a tutorial counts as
// having finished it.
GuidePlace GuideArrow::ChoosePlace() {
  IdleGameController* game = idle.Get();
  if (!game || game->StageIsCleared() || !game->StartPanelIsClosed()) return GuidePlace::None;
  if (const Tutorial* tutorial = game->GetTutorial(); tutorial && !tutorial->IsCompleted())
    return GuidePlace::None;
  const PlayerMove* move = game->GetPlayerMove();
  if (!move || !move->inputEnabled()) return GuidePlace::None;  // a camera move or a shop
  if (const auto* panel = game->JetpackShopPanel();
      panel && panel->gameObject().activeInHierarchy())
    return GuidePlace::None;
  return ChooseGuidePlace(ReadFacts());
}

std::optional<Vec3> GuideArrow::WorldPointOf(GuidePlace place) {
  IdleGameController* game = idle.Get();
  const Tutorial* tutorial = game ? game->GetTutorial() : nullptr;
  // The tutorial's arrows rest over the chain's places: the same spots serve here.
  auto arrowAt = [&](engine::GameObject* arrow) -> std::optional<Vec3> {
    // Only the position is taken, without adding above, since these arrows already hang over their
    // places.
    if (!arrow) return std::nullopt;
    return arrow->transform().position();
  };
  switch (place) {
    case GuidePlace::Pile:
      // With above at 0.8 the point lies 1.6 over the pile's origin and 0.6 to its side.
      if (_pile) return _pile->position() + Vec3(0.6f, above + 0.8f, 0);
      return std::nullopt;
    case GuidePlace::OilJack:
      return tutorial ? arrowAt(tutorial->oilJackArrow.Get()) : std::nullopt;
    case GuidePlace::ChangerIntake:
      return tutorial ? arrowAt(tutorial->oilChangerSourcesArrow.Get()) : std::nullopt;
    case GuidePlace::ChangerOutput:
      return tutorial ? arrowAt(tutorial->oilChangerDistributionsArrow.Get()) : std::nullopt;
    case GuidePlace::Goal:
      return tutorial ? arrowAt(tutorial->goalOilReceiverArrow.Get()) : std::nullopt;
    case GuidePlace::JetpackShop:
      return tutorial ? arrowAt(tutorial->jetpackShopArrow.Get()) : std::nullopt;
    case GuidePlace::Pad:
      if (ContributionArea* pad = _affordablePad.Get())
        return pad->transform().position() + Vec3(0, above, 0);
      return std::nullopt;
    case GuidePlace::None:
      break;
  }
  return std::nullopt;
}

// Leaves _place alone, so Place() can still name a place while the arrow is hidden.
void GuideArrow::Hide() {
  _rect = {};
  if (canvas && canvas->gameObject().activeSelf()) canvas->gameObject().SetActive(false);
}

void GuideArrow::PlaceOnScreen() {
  _place = ChoosePlace();
  const std::optional<Vec3> point = WorldPointOf(_place);
  const engine::Camera* camera = engine::Camera::main(scene());
  const engine::Screen* screen = scene().Get<engine::Screen>();
  engine::ui::Canvas* on = canvas.Get();
  IdleGameController* game = idle.Get();
  if (!point || !camera || !screen || !on || !mark || !game || !game->GetPlayer()) return Hide();
  const Vec3 feet = game->GetPlayer()->transform().position();
  // Measured on the ground plane, as the point is raised: 1.5 m off along both x and z is about
  // 2.12 m, within the default 2.2.
  if (glm::distance(Vec2(feet.x, feet.z), Vec2(point->x, point->z)) < arrivedDistance)
    return Hide();

  // Pixel settings are meant for a height of 960: at 1920 the scale is 2, so a size of 52 becomes
  // 104 pixels.
  const float scale = float(screen->height()) / 960.0f;
  const float side = size * scale, inset = edgeInset * scale;
  const Rect safe = screen->safeArea();
  const Rect inner{safe.x + inset, safe.y + inset, safe.width - 2 * inset, safe.height - 2 * inset};
  const Vec3 s = camera->WorldToScreenPoint(*point);
  const Vec2 p(s.x, s.y);
  const bool onScreen = s.z > 0.0f && p.x >= inner.x && p.x <= inner.x + inner.width &&
                        p.y >= inner.y && p.y <= inner.y + inner.height;

  // What it keeps off: the balloons, the character, the HUD.
  const ScreenFraming& framing = ScreenFraming::Of(scene());
  std::vector<Rect> avoid = framing.boardRects();
  const std::vector<Rect> hud = framing.KeepOutRects();
  avoid.insert(avoid.end(), hud.begin(), hud.end());
  avoid.push_back(framing.subjectRect());
  // The box the arrow takes on the screen: its outline turned to way, and the bob around it.
  auto drawnBox = [&](const Vec2& centre, const Vec2& way) {
    // A turned square needs a wider upright box: the factor is 1 along an axis and about 1.41 on a
    // diagonal. At scale 1, pointing down, 52 * 1.28 is 66.56, and half of that plus the bob of 7
    // gives 40.28 each way.
    const float turned = side * outlineGrowth * (std::abs(way.x) + std::abs(way.y));
    const float half = turned * 0.5f + bobPixels * scale;
    return Rect{centre.x - half, centre.y - half, 2.0f * half, 2.0f * half};
  };
  auto clear = [&](const Vec2& centre, const Vec2& way) {
    const Rect r = drawnBox(centre, way);
    return std::none_of(avoid.begin(), avoid.end(), [&](const Rect& a) { return Overlap(r, a); });
  };

  // Candidates: the arrow's centre and the way it points (a unit vector on the screen).
  std::vector<std::pair<Vec2, Vec2>> candidates;
  const float gap = side * outlineGrowth;
  if (onScreen) {
    // The order is the preference, as the first clear candidate wins: above the point, below it,
    // left, then right.
    for (const Vec2 from : {Vec2(0, 1), Vec2(0, -1), Vec2(-1, 0), Vec2(1, 0)})
      candidates.emplace_back(p + from * gap, -from);
  } else {
    // From the middle of the safe area towards the place (through the back of the view when
    // the place is behind it), to where that line leaves the inner rectangle.
    const Vec2 middle(inner.x + inner.width * 0.5f, inner.y + inner.height * 0.5f);
    // A point behind the camera projects mirrored, so it is reflected through the middle: 200
    // pixels right of it becomes 200 left.
    Vec2 d = (s.z > 0.0f ? p : 2.0f * middle - p) - middle;
    // A point right at the middle has no direction to normalize; up is used instead.
    if (glm::length(d) < 1e-3f) d = Vec2(0, 1);
    d = glm::normalize(d);
    // Distances along d to the side edges and to the top or bottom; the shorter is met first. For
    // an inner area of 600 by 1000 and d of (0.6, 0.8), tx is 500 and ty 625, so the arrow sits on
    // the side edge.
    const float tx = std::abs(d.x) > 1e-5f ? inner.width * 0.5f / std::abs(d.x) : 1e9f;
    const float ty = std::abs(d.y) > 1e-5f ? inner.height * 0.5f / std::abs(d.y) : 1e9f;
    const Vec2 edge = middle + d * std::min(tx, ty);
    // Along the edge, both ways, when something is in the way.
    const Vec2 along = tx < ty ? Vec2(0, 1) : Vec2(1, 0);
    // Tries the exact spot, then ever further to either side. The clamp stops steps at the
    // corners, and the arrow keeps pointing along d wherever it slides.
    for (const float step : {0.0f, 1.0f, -1.0f, 2.0f, -2.0f, 3.0f, -3.0f}) {
      Vec2 c = edge + along * step * side * 1.2f;
      c = glm::clamp(c, Vec2(inner.x, inner.y),
                     Vec2(inner.x + inner.width, inner.y + inner.height));
      candidates.emplace_back(c, d);
    }
  }
  const auto chosen = std::find_if(candidates.begin(), candidates.end(),
                                   [&](const auto& c) { return clear(c.first, c.second); });
  if (chosen == candidates.end()) return Hide();
  const auto [centre, way] = *chosen;

  // Drawn bobbing along the way it points, turned from pointing up to pointing along way.
  const float bob = bobPixels * scale *
                    (0.5f - 0.5f * std::cos(float(scene().time().time()) / bobSeconds * 3.14159f));
  // Subtracting draws the arrow back from its place, never past centre. With bobSeconds at 0.5 it
  // is furthest back at 0.5 s and home again at 1 s.
  const Vec2 drawn = centre - way * bob;
  // Shown first and laid over the screen, so the arrow is placed on the canvas as it is drawn.
  if (!on->gameObject().activeSelf()) {
    on->gameObject().SetActive(true);
    on->UpdatePlacement();
  }
  const float factor = on->scaleFactor();
  // Screen pixels become canvas units: at a factor of 2, 300 pixels are 150 units.
  mark->SetAnchoredPosition(drawn / factor);
  mark->SetSizeDelta(Vec2(side / factor));
  // Up gives 0 degrees, right gives -90 and down a half turn.
  mark->transform().SetLocalEulerAngles(Vec3(0, 0, std::atan2(-way.x, way.y) * 57.2957795f));
  // Taken from the resting centre, so the reported box holds still while the arrow bobs inside it.
  _rect = drawnBox(centre, way);
}

}  // namespace content
