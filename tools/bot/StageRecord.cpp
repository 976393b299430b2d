/*
 * Builds the stage's report object, where ordered_json keeps insertion order, so the order of the
 * statements is the order of the fields.
 */
#include "tools/bot/StageRecord.h"

#include <cmath>

namespace bot {

namespace {

// Seconds and metres to the millimetre (or millisecond): enough for a balance sheet, and short.
double Rounded(double value) {
  // 12.34567 becomes 12.346.
  return std::round(value * 1000.0) / 1000.0;
}

}  // namespace

nlohmann::ordered_json StageRecord::ToJson() const {
  nlohmann::ordered_json line;
  line["stage"] = stage;
  line["cleared"] = cleared;
  line["gameSeconds"] = Rounded(gameSeconds);
  line["idleSeconds"] = Rounded(idleSeconds);
  line["waitingSeconds"] = Rounded(waitingSeconds);
  line["runs"] = distances.size();
  // The reference is filled before the next key is added, because adding a key can move the
  // object's members in memory.
  auto& d = line["distances"] = nlohmann::ordered_json::array();
  for (double m : distances)
    d.push_back(Rounded(m));
  line["judgements"] = judgements;
  line["moneyEarned"] = moneyEarned;
  line["moneySpent"] = moneySpent;
  auto& p = line["purchases"] = nlohmann::ordered_json::array();
  // Each list of name and value pairs becomes one JSON object; with no purchases the array stays
  // empty but present.
  for (const Purchase& purchase : purchases)
    p.push_back({{"item", purchase.item}, {"level", purchase.level}, {"price", purchase.price}});
  line["wallSeconds"] = Rounded(wallSeconds);
  return line;
}

}  // namespace bot
