/*
 * Reads the running game through its own components and fills one plain View per call, from which
 * the bot plays. Look fills in time, screen and money, then tries the run phase and falls back to
 * the idle field when no run is present. Idle looks come in two depths: a quick one reads the
 * panels, the character, the stick and the camera, and a full one adds the oil, the pads and the
 * places to avoid. The scene searches behind the idle looks are done once per idle controller and
 * kept in _fixtures, which both depths read from.
 */
#include "tools/bot/Perception.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <string>

#include "contribution/ContributionArea.h"
#include "data/store/PermanentStore.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Collectable.h"
#include "game/Game.h"
#include "player/Player.h"
#include "player/PlayerMove.h"
#include "player/TrashBox.h"
#include "production/FactoryController.h"
#include "production/FactorySourceReceiver.h"
#include "production/GoalOilReceiver.h"
#include "production/InitialWheatPackages.h"
#include "production/OilChanger.h"
#include "production/OilJack.h"
#include "rungame/RunGameController.h"
#include "rungame/RunGamePlayerController.h"
#include "shop/JetpackShop.h"
#include "shop/PlayerShop.h"
#include "stage/IdleGameController.h"
#include "ui/ContributionBalloon.h"
#include "ui/IdleGameStartPanel.h"
#include "ui/ItemCountRow.h"
#include "ui/JetpackShopPanel.h"
#include "ui/PlayerBalancePanel.h"
#include "ui/RunGameClearPanel.h"
#include "ui/RunGameStartPanel.h"
#include "ui/RunTutorialPanel.h"
#include "ui/SalesGoalBalloon.h"

namespace bot {

namespace {

using engine::Vec2;
using engine::Vec3;

// Keeps x and z as the two ground axes and drops the height: (3, 7, 5) becomes (3, 5).
Vec2 Ground(const Vec3& p) {
  return {p.x, p.z};
}

// Uses the corners of the collider's bounds, so a round or turned collider gives the rectangle
// around it, not its outline.
GroundBox BoxOf(const engine::Collider& collider) {
  const engine::Bounds& b = collider.bounds();
  return {Ground(b.min()), Ground(b.max())};
}

// Null counts as not shown, so callers can pass the result of Get() straight in. The whole parent
// chain decides: an active panel under an inactive parent is not shown.
bool Shown(const engine::Component* c) {
  return c && c->gameObject().activeInHierarchy();
}

// Where a rectangle is on the screen. Laying it out first is what drawing it would do too.
Vec2 ScreenCentre(const engine::ui::RectTransform& rect) {
  const engine::Rect r = const_cast<engine::ui::RectTransform&>(rect).screenRect();
  return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

// A missing or hidden rectangle gives the default button, so its centre means something only while
// shown is set.
ScreenButton ButtonOf(const engine::ui::RectTransform* rect) {
  ScreenButton b;
  if (!Shown(rect)) return b;
  b.shown = true;
  const engine::ui::Selectable* control = rect->selectable();
  // A rectangle without a control counts as interactable: that is what lets a plain image be
  // tapped like a button.
  b.interactable = !control || control->IsInteractable();
  b.centre = ScreenCentre(*rect);
  return b;
}

// A control whose object has no RectTransform ends up as a null rectangle, which the other
// overload reports as not shown.
ScreenButton ButtonOf(const engine::ui::Selectable* control) {
  if (!control) return {};
  return ButtonOf(control->gameObject().GetComponent<engine::ui::RectTransform>());
}

// The number a balloon row shows ("1,250" reads 1250); 0 when it shows none.
long ShownNumber(const ItemCountRow& row) {
  long n = 0;
  // Characters other than digits are skipped: "1,250" builds up as 1, 12, 125, 1250. The cast is
  // needed because isdigit is undefined for negative char values.
  for (char c : row.currentText())
    if (std::isdigit(static_cast<unsigned char>(c))) n = n * 10 + (c - '0');
  return n;
}

// The money a pad's balloon still asks for.
long AskedMoney(const ContributionBalloon* balloon) {
  // A hidden balloon asks for nothing. IdlePlayer::Choose passes over pads priced at 0 or less, so
  // 0 also means "do not buy here".
  if (!Shown(balloon)) return 0;
  long money = 0;
  for (const auto& row : balloon->itemCountRows)
    if (Shown(row.Get()) && row->currentItemType() == ItemType::Money) money += ShownNumber(*row);
  return money;
}

// A null target fails each cast and comes out as Other, so callers need no check of their own.
PadKind KindOf(const BaseContributable* target) {
  if (dynamic_cast<const OilJack*>(target)) return PadKind::OilJack;
  if (dynamic_cast<const OilChanger*>(target)) return PadKind::OilChanger;
  if (dynamic_cast<const PlayerShop*>(target)) return PadKind::PlayerShop;
  return PadKind::Other;
}

// The first trigger on the owner or below it, or null when there is none. Passing true includes
// inactive children, so a shop or pad that is still switched off yields its volume too.
const engine::Collider* TriggerOf(const engine::Component& owner) {
  for (const engine::Collider* c :
       owner.gameObject().GetComponentsInChildren<engine::Collider>(true))
    if (c->isTrigger()) return c;
  return nullptr;
}

}  // namespace

// After a quick look the items, pads, goal and avoid boxes are at their defaults, not at their
// last values. A caller that needs them between full looks must keep a copy, as IdlePlayer does
// with avoid.
View Perception::Look(bool full) {
  View view;
  view.full = full;
  const engine::Time& time = _scene.time();
  view.gameTime = time.time();
  view.frameTime = time.deltaTime();
  if (const auto* screen = _scene.Get<engine::Screen>())
    view.screen = Vec2(float(screen->width()), float(screen->height()));
  const Store::PermanentStore& store = Store::PermanentStore::Instance();
  // The stored index counts from 0 and the view from 1: index 1 is stage 2.
  view.stage = store.stageIndex + 1;
  // Both amounts start from the store. Only money is then replaced by the balance panel's amount,
  // and not while the panel still holds InitialAmount; savedMoney keeps the stored value.
  view.money = view.savedMoney = static_cast<long>(store.money);
  if (const Game* game = Game::Instance())
    if (const UI::PlayerBalancePanel* balance = game->BalancePanel())
      if (balance->Amount() != UI::PlayerBalancePanel::InitialAmount)
        view.money = static_cast<long>(balance->Amount());

  const GamePhase phase = Game::Phase();
  // This must come before the idle look: LookRun sets run.present only when an active run
  // controller exists, and that flag decides whether the idle field is read.
  if (phase == GamePhase::Run) LookRun(view);
  // The idle field stays in view during the walk to the run phase, until the run takes over.
  if (!view.run.present) LookIdle(view, full);
  return view;
}

// Rebuilds the cache from empty when the idle controller differs from the cached one, and
// otherwise returns it unchanged. Only put things here that last as long as the controller;
// whatever changes during a stage has to be read in LookIdle or LookAtField.
const Perception::IdleFixtures& Perception::Fixtures(const IdleGameController& idle) {
  if (_fixtures.idle.Get() == &idle) return _fixtures;
  _fixtures = {};
  _fixtures.idle = const_cast<IdleGameController*>(&idle);
  // Pads may wait inactive for their stage; the bin is always out and carries its tag.
  for (ContributionArea* area : _scene.FindObjectsOfType<ContributionArea>(true)) {
    // pads, padVolumes and padKinds grow together, one entry per area, because LookAtField reads
    // all three with the same index. An area without a trigger therefore still gets a null volume.
    _fixtures.pads.emplace_back(area);
    engine::Collider* c = const_cast<engine::Collider*>(TriggerOf(*area));
    _fixtures.padVolumes.emplace_back(c);
    _fixtures.padKinds.push_back(KindOf(area->contributeTarget.Get()));
    // The avoid list has no tie to the pad indices, so an area without a volume is simply left
    // out.
    if (c) _fixtures.avoid.emplace_back(c);
  }
  for (engine::GameObject* object : _scene.FindGameObjectsWithTag(TrashBox::Tag))
    if (const engine::Collider* c = object->GetComponent<engine::Collider>())
      _fixtures.avoid.emplace_back(const_cast<engine::Collider*>(c));
  if (const JetpackShop* shop = idle.jetpackShop.Get())
    if (const engine::Collider* c = TriggerOf(*shop))
      _fixtures.jetpackShop = const_cast<engine::Collider*>(c);
  if (const GoalOilReceiver* goal = idle.goalOilReceiver.Get())
    if (const engine::Collider* c = goal->gameObject().GetComponent<engine::Collider>())
      _fixtures.goal = const_cast<engine::Collider*>(c);
  if (const OilChanger* changer = idle.oilChanger.Get()) {
    if (const auto* receiver =
            changer->gameObject().GetComponentInChildren<FactorySourceReceiver>(true))
      if (const engine::Collider* c = TriggerOf(*receiver))
        _fixtures.intake = const_cast<engine::Collider*>(c);
    // What is kept is the container, not the items in it: its children come and go and are listed
    // afresh on each full look.
    if (changer->distributionsContainer)
      _fixtures.itemPiles.push_back(changer->distributionsContainer);
  }
  if (const OilJack* jack = idle.oilJack.Get())
    if (jack->distributionsContainer) _fixtures.itemPiles.push_back(jack->distributionsContainer);
  // The starting pile lies on the stage's field, under the idle controller.
  for (InitialWheatPackages* pile :
       idle.gameObject().GetComponentsInChildren<InitialWheatPackages>(true))
    _fixtures.itemPiles.emplace_back(&pile->transform());
  // Solid volumes without a body are the walls the character walks around: the field's edges
  // (under the idle controller) and the machines and shops (beside the oil jack).
  std::vector<const engine::Transform*> roots{&idle.transform()};
  if (const OilJack* jack = idle.oilJack.Get(); jack && jack->transform().parent())
    roots.push_back(jack->transform().parent());
  // Walls are stored as finished rectangles, measured once here, unlike the pads and the goal,
  // whose colliders are measured again on each full look.
  for (const engine::Transform* root : roots)
    for (const engine::Collider* c : root->gameObject().GetComponentsInChildren<engine::Collider>())
      if (!c->isTrigger() && !c->attachedRigidbody()) _fixtures.walls.push_back(BoxOf(*c));
  return _fixtures;
}

// Leaves idle.present false and the rest at defaults when there is no active idle controller.
void Perception::LookIdle(View& view, bool full) {
  const IdleGameController* idle = IdleGameController::Instance();
  if (!idle || !idle->isActiveAndEnabled()) return;
  const IdleFixtures& f = Fixtures(*idle);
  IdleView& v = view.idle;
  v.present = true;
  // The field's walls never move: the steering goes round them on every frame, quick looks too.
  v.walls = f.walls;
  v.stageCleared = idle->StageIsCleared();
  if (const UI::IdleGameStartPanel* start = idle->gameStartPanel.Get(); Shown(start))
    v.startButton = ButtonOf(start->startButton.Get());

  if (const Player* player = idle->GetPlayer()) {
    v.player = Ground(player->transform().position());
    if (const auto* body = player->gameObject().GetComponent<engine::Collider>()) {
      const engine::Bounds& b = body->bounds();
      // Half the wider ground side: a body of 0.8 by 0.6 gives 0.4.
      v.bodyRadius = std::max(b.max().x - b.min().x, b.max().z - b.min().z) * 0.5f;
    }
    v.capacity = player->MaxStock();
    v.carriedTotal = player->backpackCount();
    for (int i = 0; i < v.carriedTotal; ++i) {
      const ItemType kind = player->BackpackKindAt(i);
      // Wheat is counted as red oil and Flour as yellow; each comparison adds 1 or 0. Wheat,
      // Flour, Wheat gives 2 red and 1 yellow. Any other kind shows up only in carriedTotal.
      v.carriedRed += kind == ItemType::Wheat;
      v.carriedYellow += kind == ItemType::Flour;
    }
  }
  if (const PlayerMove* move = idle->GetPlayerMove()) {
    // Both conditions must hold, or IdlePlayer lets go of the stick and watches. For the reach
    // below, a top-speed drag of 100 with an origin shift at 140 gives 120, halfway; with no gap
    // between the two it gives 110.
    v.stickFree = move->inputEnabled() && move->isActiveAndEnabled();
    // Past the top-speed drag and short of where the stick's centre starts to follow.
    v.stickReach = move->shiftOriginDistance > move->maxSwipeDistance
                       ? (move->maxSwipeDistance + move->shiftOriginDistance) * 0.5f
                       : move->maxSwipeDistance * 1.1f;
  }
  if (const UI::JetpackShopPanel* panel = idle->JetpackShopPanel(); Shown(panel)) {
    // Set before the shop block below, which tests it to read the offer on quick looks as well.
    v.shopPanelOpen = true;
    v.upgradeButton = ButtonOf(panel->upgradeButton.Get());
    v.closeButton = ButtonOf(panel->closeButton.Get());
  }
  // The shop's offer matters when planning and while its panel is open.
  if (const JetpackShop* shop = idle->jetpackShop.Get(); shop && (full || v.shopPanelOpen)) {
    // On a quick look with the panel closed these four fields stay at their defaults, so grades
    // must not be compared then; IdlePlayer::WatchPurchases returns early for that case.
    v.jetpackBuyable = shop->CanChargeMoney();
    v.jetpackMaxed = JetpackShop::IsMaxGrade();
    v.jetpackPrice = JetpackShop::NextRequiredMoney();
    v.jetpackGrade = JetpackShop::Grade();
  }
  if (const engine::Camera* camera = engine::Camera::main(_scene)) {
    const Vec3 forward = camera->transform().forward();
    const Vec3 right = camera->transform().right();
    // Directions are flattened to the ground and made unit length: (0, -0.8, 0.6) becomes (0, 1).
    // A camera looking straight down has no ground part, and normalizing that would divide by
    // zero, so the default direction is kept.
    if (glm::length(Vec2(forward.x, forward.z)) > 1e-5f)
      v.cameraForward = glm::normalize(Vec2(forward.x, forward.z));
    if (glm::length(Vec2(right.x, right.z)) > 1e-5f)
      v.cameraRight = glm::normalize(Vec2(right.x, right.z));
  }
  if (full) LookAtField(*idle, f, v);
}

// The part of the idle look done only on full looks. f must come from the same controller as
// idleRef; its handles are tested again here before use.
void Perception::LookAtField(const IdleGameController& idleRef, const IdleFixtures& f,
                             IdleView& v) {
  const IdleGameController* idle = &idleRef;
  // The goal balloon lists red, then yellow, still required; it is up while the tank takes oil.
  if (const GoalOilReceiver* goal = idle->goalOilReceiver.Get()) {
    const SalesGoalBalloon* balloon = goal->GetSalesGoalBalloon();
    v.goalWorking = goal->IsWorking();
    if (balloon)
      for (const auto& row : balloon->itemCountRows) {
        // The row's item type decides which count it fills, not its place in the list. A row whose
        // text holds no digits reads as 0, meaning nothing more of that oil is wanted.
        if (!row) continue;
        if (row->currentItemType() == ItemType::Wheat) v.goalRed = int(ShownNumber(*row));
        if (row->currentItemType() == ItemType::Flour) v.goalYellow = int(ShownNumber(*row));
      }
  }
  // Entry 0 is red and entry 1 yellow; an entry not there yet counts as 0.
  const auto& charged = Store::PermanentStore::Instance().goal.chargedCounts;
  v.chargedRed = charged.size() > 0 ? charged[0] : 0;
  v.chargedYellow = charged.size() > 1 ? charged[1] : 0;
  if (f.goal) v.goal = BoxOf(*f.goal);
  if (f.intake) v.intake = BoxOf(*f.intake);

  if (const OilJack* jack = idle->oilJack.Get())
    if (jack->distributionsContainer) v.jackPile = Ground(jack->distributionsContainer->position());
  if (const OilChanger* changer = idle->oilChanger.Get()) {
    if (changer->distributionsContainer)
      v.changerPile = Ground(changer->distributionsContainer->position());
    if (const FactoryController* pace = changer->factoryController.Get())
      v.intakeHasRoom = pace->CanAddSource(ItemType::Wheat, 1, true);
    if (const Store::BaseFactoryState* state = changer->State()) {
      const Store::Stock& s = state->stock;
      // Adds up the oil at every step through the changer: waiting, in work, lying ready and,
      // below, still being received. With 2 + 1 + 3 + 1 that is 7, so IdlePlayer, wanting 9 more
      // yellow, brings only 2 more red.
      v.changerPipeline = (s.sources.empty() ? 0 : s.sources[0]) + s.processing + s.distributions;
      if (const FactoryController* pace = changer->factoryController.Get())
        v.changerPipeline += pace->receivingCount();
    }
  }

  // What the character's body touches reaches as high as its collider.
  float reach = std::numeric_limits<float>::max();
  // Without a body collider the reach stays at the largest float and every listed item counts as
  // reachable.
  if (const Player* player = idle->GetPlayer())
    if (const auto* body = player->gameObject().GetComponent<engine::Collider>())
      reach = body->bounds().max().y;
  for (const auto& pile : f.itemPiles) {
    if (!pile) continue;
    for (const engine::Transform* child : pile->children()) {
      const auto* item = child->gameObject().GetComponent<Collectable>();
      const auto* collider = child->gameObject().GetComponent<engine::Collider>();
      // Only items with an active collider are listed, since the character picks oil up by walking
      // into it.
      if (!item || !collider || !collider->isActiveAndEnabled()) continue;
      // An item too high up is still listed, but marked unreachable, and IdlePlayer skips it. With
      // the body's top at 1.8, an item starting at 1.7 is in reach and one at 1.9 is not.
      v.items.push_back(
          {item->GetItemType(), Ground(child->position()), collider->bounds().min().y <= reach});
    }
  }

  for (size_t i = 0; i < f.pads.size(); ++i) {
    const ContributionArea* area = f.pads[i].Get();
    if (!area) continue;
    const BaseContributable* target = area->contributeTarget.Get();
    Pad pad;
    if (const engine::Collider* c = f.padVolumes[i].Get()) pad.area = BoxOf(*c);
    pad.kind = f.padKinds[i];
    // The target must accept contributions and its balloon must be up, because the price is read
    // from that balloon.
    pad.offered = target && target->IsContributable() && Shown(area->contributionUI.Get());
    pad.price = pad.offered ? AskedMoney(area->contributionUI.Get()) : 0;
    pad.grade = target ? target->Grade() : 0;
    v.pads.push_back(pad);
  }
  for (const auto& c : f.avoid)
    if (c) v.avoid.push_back(BoxOf(*c));

  if (f.jetpackShop) v.jetpackShop = BoxOf(*f.jetpackShop);
}

// The panels are read before the runner, so a start or result panel can still be tapped when there
// is no runner and the function returns early.
void Perception::LookRun(View& view) {
  RunGame::RunGameController* run = RunGame::RunGameController::Instance();
  if (!run || !run->isActiveAndEnabled()) return;
  RunView& v = view.run;
  v.present = true;
  if (const UI::RunGameStartPanel* start = run->gameStartPanel.Get(); Shown(start))
    v.startButton = ButtonOf(start->startButton.Get());
  if (const UI::RunTutorialPanel* tutorial = run->runTutorialPanel.Get())
    if (const engine::ui::Image* overlay = tutorial->overlay.Get(); Shown(overlay))
      v.firstFlightPrompt =
          ButtonOf(overlay->gameObject().GetComponent<engine::ui::RectTransform>());
  if (const UI::RunGameClearPanel* result = run->gameClearPanel.Get(); Shown(result)) {
    v.resultShown = true;
    v.resultCleared = Shown(result->clearStageContainer.Get());
    // If several buttons are interactable, the last one in the list wins; if none is, nextButton
    // stays not shown.
    for (const engine::ui::Button* button :
         result->gameObject().GetComponentsInChildren<engine::ui::Button>())
      if (button->IsInteractable()) v.nextButton = ButtonOf(button);
  }
  const RunGame::RunGamePlayerController* runner = run->playerController.Get();
  if (!runner) return;
  v.state = runner->PlayerState();
  v.windowOpen = runner->CanTakeOff();
  v.judgement = runner->TapTiming();
  v.tapped = runner->Tapped();
  v.distance = runner->GetMaxFliedDistance();
  // Guards the divisions below; at zero speed the hop and timing fields keep their defaults.
  if (runner->speed > 0.0f) {
    // Distance over speed, so this is a time despite its name: a jump of 12 at speed 8 gives 1.5
    // seconds.
    v.hopLength = runner->firstJumpDistance / runner->speed;
    v.perfectWidth = runner->perfectTimingDuration;
    v.greatWidth = runner->greatTimingDuration;
    if (const engine::Rigidbody* body = runner->playerRigidbody.Get()) {
      // Worked out from the position, not a clock: 4 past FirstJumpZ at speed 8 is 0.5 seconds
      // into the hop, and before that line the value is negative. It can be compared directly with
      // hopLength.
      v.hopSeconds =
          (body->position().z - RunGame::RunGamePlayerController::FirstJumpZ) / runner->speed;
      // Forward velocity as a share of the set speed: 1 at full speed, 0 when standing.
      v.speedRatio = body->velocity().z / runner->speed;
    }
  }
}

}  // namespace bot
