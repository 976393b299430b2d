// StageRecord: what the bot did in one stage — game and wall time, the runs with their distances
// and judgements, the money earned and spent and what it bought — and the report line it becomes.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace bot {

// One purchase: what, the level it reached (as its balloon or panel counts), and its price.
struct Purchase {
  std::string item;  // "jetpack", "oilJack", "oilChanger", "playerShop"
  int level = 0;     // the level reached
  long price = 0;    // the money it asked for when the bot bought it
};

struct StageRecord {
  int stage = 0;                        // 1-based stage number
  bool cleared = false;                 // a run passed the goal line
  double gameSeconds = 0.0;             // game time of the whole stage, idle phases and runs
  double idleSeconds = 0.0;             // of which in the idle phase
  double waitingSeconds = 0.0;          // of the idle time, waiting with nothing useful to do
  std::vector<double> distances;        // metres flown, one per run
  std::vector<std::string> judgements;  // the take-off judgement, one per run
  long moneyEarned = 0;                 // money gained in the stage
  long moneySpent = 0;                  // money paid in the stage
  std::vector<Purchase> purchases;      // in the order bought
  double wallSeconds = 0.0;             // real time the stage took

  // The report line's object, its fields in the order above (runs after waitingSeconds).
  nlohmann::ordered_json ToJson() const;
};

}  // namespace bot
