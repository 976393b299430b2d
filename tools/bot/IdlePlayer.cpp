#include "tools/bot/IdlePlayer.h"

#include <algorithm>
#include <array>
#include <limits>

#include <fmt/format.h>

#include "tools/bot/Actions.h"

namespace bot {

namespace {

using engine::Vec2;

// The reachable item of the kind nearest to p, leaving out those passed over.
const LyingItem* Nearest(const IdleView& idle, ItemType kind, Vec2 p,
                         const std::vector<Vec2>& passedOver) {
  // The result points into idle.items, so it is good only as long as the view is; it stays null
  // when nothing qualifies.
  const LyingItem* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (const LyingItem& item : idle.items) {
    if (item.kind != kind || !item.reachable) continue;
    // Items are told apart by place alone, so another item lying within 0.3 of a spot given up on
    // is left out too.
    if (std::any_of(passedOver.begin(), passedOver.end(),
                    [&](Vec2 q) { return glm::distance(q, item.ground) < 0.3f; }))
      continue;
    const float d = glm::distance(item.ground, p);
    if (d < bestDistance) {
      bestDistance = d;
      best = &item;
    }
  }
  return best;
}

// The point of the box nearest to p, pulled `inset` towards its middle (the middle itself when the
// box is thinner than that).
Vec2 InsidePoint(const GroundBox& box, Vec2 p, float inset) {
  // With inset 1, a side from 0 to 4 allows 1 to 3. A side from 0 to 1 gives 0.5 for both limits,
  // which is the middle, so lo does not pass hi and the clamp stays valid.
  const Vec2 lo = glm::min(box.min + inset, box.Centre());
  const Vec2 hi = glm::max(box.max - inset, box.Centre());
  return glm::clamp(p, lo, hi);
}

const char* PadName(PadKind kind) {
  switch (kind) {
    case PadKind::OilJack:
      return "oilJack";
    case PadKind::OilChanger:
      return "oilChanger";
    case PadKind::PlayerShop:
      return "playerShop";
    case PadKind::Other:
      break;
  }
  return "pad";
}

const char* PadTitle(PadKind kind) {
  switch (kind) {
    case PadKind::OilJack:
      return "the oil jack";
    case PadKind::OilChanger:
      return "the oil changer";
    case PadKind::PlayerShop:
      return "the player shop";
    case PadKind::Other:
      break;
  }
  return "a pad";
}

}  // namespace

std::vector<Purchase> IdlePlayer::TakePurchases() {
  std::vector<Purchase> taken;
  taken.swap(_purchases);
  return taken;
}

void IdlePlayer::Act(const View& view, bool planning, Actions& actions) {
  WatchPurchases(view);
  if (planning) {
    _plan = Choose(view);
    // Only full looks list these boxes, so they are kept for Follow to test on the frames between
    // plans.
    _avoid = view.idle.avoid;
  } else if (const Plan now = Urgent(view); now.errand != Errand::None) {
    // Panels and the game taking the stick over are seen at once, between plans too.
    if (now.errand != _plan.errand) _plan = now;
  } else if (IsUrgent(_plan.errand)) {
    _plan = {};  // that moment is over: stand still until the next plan
  }
  if (view.idle.startButton.shown) _passedOver.clear();  // a new idle phase
  if (planning) {
    const bool fetching = _plan.errand == Errand::FetchRed || _plan.errand == Errand::FetchYellow;
    // The clock restarts when the target shifts by more than 0.3. An item chased since 10.0 is
    // given up at the first plan after 18.0; this frame still walks at it, and the next plan's
    // Nearest leaves it out.
    if (!fetching || _chasedSince < 0.0 || glm::distance(_chased, _plan.target) > 0.3f) {
      _chased = _plan.target;
      _chasedSince = fetching ? view.gameTime : -1.0;
    } else if (view.gameTime - _chasedSince > GiveUpItemSeconds) {
      _passedOver.push_back(_chased);
      _chasedSince = -1.0;
    }
    // The grade and price are noted once, when the pad is first chosen; noting them again on later
    // plans for the same pad would hide the rise that WatchPurchases looks for.
    if (_plan.errand == Errand::BuyAtPad && _plan.pad != _padBought) {
      _padBought = _plan.pad;
      _padKindBought = view.idle.pads[_plan.pad].kind;
      _padGradeSeen = view.idle.pads[_plan.pad].grade;
      _padPriceSeen = view.idle.pads[_plan.pad].price;
    } else if (_plan.errand != Errand::BuyAtPad) {
      // WatchPurchases has already run in this frame, so a grade gained before the bot turns
      // elsewhere is booked before the watch ends.
      _padBought = -1;
    }
  }
  Follow(view, actions);
  // Describe indexes idle.pads and prints prices that a light look may lack, so ordinary errands
  // are described on planning frames and keep that text in between.
  if (planning || _doing.empty() || IsUrgent(_plan.errand)) _doing = Describe(view);
}

bool IdlePlayer::IsUrgent(Errand errand) {
  return errand == Errand::StartPanel || errand == Errand::ToRun || errand == Errand::ShopPanel ||
         errand == Errand::Watch;
}

// The stick is tested last, so an open panel is still tapped while the game holds the stick.
IdlePlayer::Plan IdlePlayer::Urgent(const View& view) {
  const IdleView& idle = view.idle;
  Plan plan;
  if (idle.startButton.shown)
    plan.errand = Errand::StartPanel;
  else if (idle.stageCleared)
    plan.errand = Errand::ToRun;
  else if (idle.shopPanelOpen)
    plan.errand = Errand::ShopPanel;
  else if (!idle.stickFree)
    plan.errand = Errand::Watch;
  return plan;
}

IdlePlayer::Plan IdlePlayer::Choose(const View& view) const {
  const IdleView& idle = view.idle;
  Plan plan = Urgent(view);
  if (plan.errand != Errand::None) return plan;
  auto stand = [&](Errand errand, const GroundBox& area, float inset) {
    plan.errand = errand;
    plan.area = area;
    plan.standsInArea = true;
    // Never deeper than a third of the volume's narrower side.
    const Vec2 size = area.max - area.min;
    // On a pad 1.5 wide, an inset of 0.6 is cut to 0.5, which leaves a strip in the middle where
    // the bot counts as arrived.
    plan.arriveInset = std::min(inset, std::min(size.x, size.y) / 3.0f);
    // Aiming 0.5 deeper than the arrival line makes the walk cross that line rather than end on
    // it.
    plan.target = InsidePoint(area, idle.player, plan.arriveInset + 0.5f);
    return plan;
  };

  // Shopping: the jetpack first; a pad only with what is left over above its next price.
  if (idle.jetpackBuyable) {
    plan.errand = Errand::BuyJetpack;
    plan.target = idle.jetpackShop.Centre();
    return plan;
  }
  // With the next jetpack grade at 300 and 450 in hand, a pad asking 120 leaves 330 and is bought;
  // one asking 200 would leave 250 and is passed by.
  const long reserve = idle.jetpackMaxed ? 0 : idle.jetpackPrice;
  // The outer loop sets the priority between kinds; pads of kind Other are not in the list, so no
  // money is planned for them.
  for (PadKind kind : {PadKind::OilChanger, PadKind::OilJack, PadKind::PlayerShop})
    for (size_t i = 0; i < idle.pads.size(); ++i) {
      const Pad& pad = idle.pads[i];
      if (pad.kind != kind || !pad.offered || pad.price <= 0) continue;
      if (view.money - pad.price < reserve) continue;
      stand(Errand::BuyAtPad, pad.area, PadInset);
      plan.target = pad.area.Centre();
      plan.pad = int(i);
      return plan;
    }

  // The oil: red into the changer for the yellow still to be made, then both into the tank.
  const int red = idle.carriedRed;
  const int yellow = idle.carriedYellow;
  const int room = idle.capacity - idle.carriedTotal;
  const int needRed = std::max(0, idle.goalRed - red);
  const int needYellow = std::max(0, idle.goalYellow - yellow);
  // Oil already in the changer counts as yellow to come: with 5 yellow required, 1 carried and 2
  // in the pipeline, needYellow is 4 and 2 red are still to be handed in.
  const int toChanger = std::max(0, needYellow - idle.changerPipeline);
  // A place stays free for yellow oil while yellow is still wanted: a back full of red could
  // wait forever where the tank takes nothing before the first yellow.
  const int keepFree = needYellow > 0 ? 1 : 0;

  if (red > 0 && toChanger > 0 && idle.intakeHasRoom)
    return stand(Errand::FeedChanger, idle.intake, IntakeInset);
  if (needYellow > 0 && room > 0)
    if (const LyingItem* item = Nearest(idle, ItemType::Flour, idle.player, _passedOver)) {
      plan.errand = Errand::FetchYellow;
      plan.target = item->ground;
      return plan;
    }
  if (needRed + toChanger > red && room > keepFree)
    if (const LyingItem* item = Nearest(idle, ItemType::Wheat, idle.player, _passedOver)) {
      plan.errand = Errand::FetchRed;
      plan.target = item->ground;
      return plan;
    }
  const bool carriesWanted = (red > 0 && idle.goalRed > 0) || (yellow > 0 && idle.goalYellow > 0);
  if (idle.goalWorking && carriesWanted) return stand(Errand::Deliver, idle.goal, GoalInset);

  // Nothing to carry now: wait where the next canister is needed from.
  if (red > 0 && toChanger > 0) return stand(Errand::WaitForOil, idle.intake, IntakeInset);
  const Vec2 pile = needYellow > 0 ? idle.changerPile : idle.jackPile;
  plan.errand = Errand::WaitForOil;
  // A square 1.2 wide around the pile; arriveInset stays 0, so its edge is close enough to stand.
  plan.area = {pile - 0.6f, pile + 0.6f};
  plan.standsInArea = true;
  plan.target = pile;
  return plan;
}

void IdlePlayer::Follow(const View& view, Actions& actions) {
  const IdleView& idle = view.idle;
  switch (_plan.errand) {
    case Errand::None:
    case Errand::Watch:
    case Errand::ToRun:
      _steering.Stop(actions);
      return;
    case Errand::StartPanel:
      _steering.Stop(actions);
      if (idle.startButton.interactable && view.gameTime >= _nextTapTime) {
        actions.Tap(idle.startButton.centre);
        _nextTapTime = view.gameTime + TapCooldown;
      }
      return;
    case Errand::ShopPanel:
      FollowShopPanel(view, actions);
      return;
    default:
      break;
  }
  // Standing still on the bin or on another pad would throw oil away or spend money.
  const bool onSomethingElse = std::any_of(_avoid.begin(), _avoid.end(), [&](const GroundBox& b) {
    // _avoid also lists the pad being bought at. Its centre matches that of the plan's area, so
    // the distance test keeps it from counting as something else.
    return b.Contains(idle.player) && glm::distance(b.Centre(), _plan.area.Centre()) > 0.1f;
  });
  if (_plan.standsInArea && _plan.area.Contains(idle.player, -_plan.arriveInset) &&
      !onSomethingElse) {
    // There: let go and stand; the volume does the rest.
    _steering.Stop(actions);
    return;
  }
  // Once standing, a small drift inside the volume does not start a walk again.
  if (_plan.standsInArea && _plan.area.Contains(idle.player) && !actions.pressed() &&
      !onSomethingElse)
    return;
  _steering.Walk(view, _plan.target, actions);
}

void IdlePlayer::FollowShopPanel(const View& view, Actions& actions) {
  const IdleView& idle = view.idle;
  _steering.Stop(actions);
  if (view.gameTime < _nextTapTime) return;
  if (idle.jetpackBuyable && idle.upgradeButton.shown && idle.upgradeButton.interactable) {
    // The grade and price from before the first tap are kept through repeated taps, until
    // WatchPurchases sees the grade rise or the panel close.
    if (_shopGradeSeen < 0) {
      _shopGradeSeen = idle.jetpackGrade;
      _shopPriceSeen = idle.jetpackPrice;
    }
    actions.Tap(idle.upgradeButton.centre);
  } else if (idle.closeButton.shown && idle.closeButton.interactable) {
    actions.Tap(idle.closeButton.centre);
  }
  // Set even when neither button could be tapped, so the panel is tried again after 0.3 seconds
  // rather than on the next frame.
  _nextTapTime = view.gameTime + TapCooldown;
}

void IdlePlayer::WatchPurchases(const View& view) {
  const IdleView& idle = view.idle;
  if (!view.full && !idle.shopPanelOpen) return;  // the grades are read then
  if (_shopGradeSeen >= 0 && idle.jetpackGrade > _shopGradeSeen) {
    _purchases.push_back({"jetpack", idle.jetpackGrade + 1, _shopPriceSeen});
    _shopGradeSeen = -1;
  }
  if (!idle.shopPanelOpen) _shopGradeSeen = -1;
  if (view.full && _padBought >= 0 && _padBought < int(idle.pads.size())) {
    const Pad& pad = idle.pads[_padBought];
    // Once the grade is up the balloon asks for the grade after it: that is not this price.
    if (pad.grade == _padGradeSeen) _padPriceSeen = std::max(_padPriceSeen, pad.price);
    if (pad.grade > _padGradeSeen) {
      const int level = pad.kind == PadKind::PlayerShop ? pad.grade + 1 : pad.grade;
      _purchases.push_back({PadName(pad.kind), level, _padPriceSeen});
      _padGradeSeen = pad.grade;
      _padPriceSeen = pad.price;
    }
  }
}

std::string IdlePlayer::Describe(const View& view) const {
  const IdleView& idle = view.idle;
  switch (_plan.errand) {
    case Errand::None:
      return "looking around";
    case Errand::StartPanel:
      return "tapping the start panel";
    case Errand::Watch:
      return "watching the camera";
    case Errand::ToRun:
      return "walking to the run";
    case Errand::ShopPanel:
      return idle.jetpackBuyable ? fmt::format("buying jetpack level {} for {}",
                                               idle.jetpackGrade + 2, idle.jetpackPrice)
                                 : "closing the jetpack shop";
    case Errand::BuyJetpack:
      // The grade on offer is one above the current one and levels are one above grades, hence 2:
      // at grade 0 the shop sells level 2.
      return fmt::format("going to the jetpack shop ({} for level {})", idle.jetpackPrice,
                         idle.jetpackGrade + 2);
    case Errand::BuyAtPad:
      return fmt::format("buying at {} ({} to go)", PadTitle(_padKindBought),
                         _plan.pad >= 0 ? idle.pads[_plan.pad].price : 0);
    case Errand::FeedChanger:
      return "feeding red oil to the oil changer";
    case Errand::FetchRed:
      return "fetching red oil";
    case Errand::FetchYellow:
      return "fetching yellow oil";
    case Errand::Deliver:
      return "delivering to the goal tank";
    case Errand::WaitForOil:
      return idle.goalYellow > idle.carriedYellow ? "waiting for yellow oil"
                                                  : "waiting for red oil";
  }
  return "";
}

}  // namespace bot
