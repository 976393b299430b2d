// IdlePlayer: the bot in the idle phase, a small state machine of errands. On each planning frame
// (and whenever an errand is done) it picks one from what it sees: close the start panel; stand
// back while the game holds the stick (a camera focus) or walks the character to the run; buy
// the next jetpack grade at the shop when the money covers it; buy at a pad when the money covers
// it and still leaves the next jetpack grade's price (any pad once the jetpack is at the stage's
// top grade); hand red oil in at the oil changer while yellow oil is still to be made; fetch
// yellow oil from the changer's pile; fetch red oil from the nearest pile, keeping a place free
// for yellow; empty the backpack into the goal tank while the tank takes oil and the backpack
// holds what it still needs; or wait by the pile where the next canister comes out. Walking is
// the Steering's; the finger is the Actions'.
#pragma once

#include <string>
#include <vector>

#include "tools/bot/StageRecord.h"
#include "tools/bot/Steering.h"
#include "tools/bot/View.h"

namespace bot {

class Actions;

class IdlePlayer {
 public:
  static constexpr float PadInset = 0.6f;     // how far onto a pad the bot walks before it stands
  static constexpr float IntakeInset = 0.4f;  // how far into the changer's intake
  static constexpr float GoalInset = 0.05f;   // into the tank's volume (its wall stops the walk)
  static constexpr double TapCooldown = 0.3;  // seconds between two taps on one panel
  // An item walked at for this long without being picked up is passed over from then on.
  static constexpr double GiveUpItemSeconds = 8.0;

  // One frame. planning: the view is a full look and the errand is chosen afresh; between plans
  // the errand goes on, unless a panel or the game's hold on the stick takes over.
  void Act(const View& view, bool planning, Actions& actions);
  // What it is doing, for the progress lines.
  const std::string& Doing() const { return _doing; }
  // It waits with nothing useful to do: no canister to carry, no pad it would buy, nothing to
  // deliver (the errand that the progress lines call "waiting for ...").
  bool Waiting() const { return _plan.errand == Errand::WaitForOil; }
  // The purchases completed since the last call, in order.
  std::vector<Purchase> TakePurchases();

 private:
  enum class Errand {
    None,         // nothing chosen yet
    StartPanel,   // tap the start panel's button
    Watch,        // the game holds the stick: wait
    ToRun,        // the goal is met: the character walks to the run on its own
    ShopPanel,    // the jetpack shop's panel is open: buy or close it
    BuyJetpack,   // walk onto the jetpack shop's pad
    BuyAtPad,     // stand on a pad while it takes the money
    FeedChanger,  // stand in the oil changer's intake
    FetchRed,     // walk into red oil lying on a pile
    FetchYellow,  // walk into yellow oil at the changer
    Deliver,      // stand at the goal tank
    WaitForOil,   // wait where the next canister comes out
  };
  struct Plan {
    Errand errand = Errand::None;  // what
    engine::Vec2 target{0.0f};     // where to walk
    GroundBox area;                // the volume to stand in, for errands that stand
    bool standsInArea = false;     // it is done by standing inside area
    float arriveInset = 0.0f;      // how far inside area the bot lets go
    int pad = -1;                  // index of the pad bought at
  };

  Plan Choose(const View& view) const;
  // The errand a panel or the game's hold on the stick asks for now; None when nothing does.
  static Plan Urgent(const View& view);
  static bool IsUrgent(Errand errand);
  // The errand's walk, stand or tap for this frame.
  void Follow(const View& view, Actions& actions);
  void FollowShopPanel(const View& view, Actions& actions);
  // Notes completed purchases against what the view shows now.
  void WatchPurchases(const View& view);
  std::string Describe(const View& view) const;

  Plan _plan;                        // the errand under way
  Steering _steering;                // walks the character
  std::string _doing;                // what the last frame's errand was
  std::vector<Purchase> _purchases;  // completed, not yet taken
  double _nextTapTime = 0.0;         // a panel is not tapped again before this game time
  int _shopGradeSeen = -1;           // the jetpack grade before a tap on UPGRADE, -1 when none
  long _shopPriceSeen = 0;           // the price the panel showed then
  int _padBought = -1;               // the pad stood on to buy, -1 when none
  PadKind _padKindBought = PadKind::Other;  // what it sells
  int _padGradeSeen = 0;                    // its grade when the bot stepped on
  long _padPriceSeen = 0;                   // the most its balloon asked since
  engine::Vec2 _chased{0.0f};               // the item walked at
  double _chasedSince = -1.0;               // since when, game time; -1 when none
  std::vector<engine::Vec2> _passedOver;    // items given up on in this idle phase
  std::vector<GroundBox> _avoid;            // where standing still does something, as last seen
};

}  // namespace bot
