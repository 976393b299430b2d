/*
 * Turns a saved record into compact JSON by appending to one string. Write opens an ObjectText and
 * names the record's fields; Field adds the separator and key, then overload resolution picks the
 * Put for the value's type. The Put of a nested record opens an ObjectText of its own on the same
 * string, so the text grows depth first and nothing is moved afterwards.
 */
#include "data/store/PermanentStoreText.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "data/store/PermanentStore.h"

namespace Store {

namespace {

void Put(std::string& out, bool value) {
  out += value ? "true" : "false";
}

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) void Put(std::string& out, T value) {
  // The longest 64-bit integer takes 20 characters, so to_chars has room and its error code goes
  // unread. It writes no terminator, hence the append up to end.
  char buffer[24];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  out.append(buffer, end);
}

void Put(std::string& out, GamePhase value) {
  Put(out, static_cast<std::underlying_type_t<GamePhase>>(value));
}

// Doubles and strings go through the mapper's own serialiser so their texts match exactly.
void Put(std::string& out, double value) {
  // The high scores of stages not reached yet are all +0, which the mapper writes as "0.0";
  // going through a json value costs about 800 instructions each.
  if (std::bit_cast<std::uint64_t>(value) == 0) {
    // Only +0 gets here: -0 equals 0 as a double but has its sign bit set, so it goes on to the
    // serialiser and keeps its minus sign.
    out += "0.0";
    return;
  }
  out += nlohmann::ordered_json(value).dump();
}
void Put(std::string& out, const std::string& value) {
  // The replace handler writes U+FFFD for invalid UTF-8, where dump's default handler would throw.
  out +=
      nlohmann::ordered_json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Writes {"a":...,"b":...}; fields are added in order and the brace closes with the writer.
class ObjectText {
 public:
  explicit ObjectText(std::string& out) : out_(out) { out_ += '{'; }
  // Runs after the last field: an unnamed writer lives to the end of its statement, a named one to
  // the end of its scope. A copy would add a second brace, so copying is deleted.
  ~ObjectText() { out_ += '}'; }
  ObjectText(const ObjectText&) = delete;
  ObjectText& operator=(const ObjectText&) = delete;

  template <class T>
  ObjectText& Field(const char* name, const T& value);

 private:
  std::string& out_;   // the text being written
  bool first_ = true;  // no field written yet
};

// Sources {2, 0}, processing 1 and distributions 4 give
// {"sources":[2,0],"processing":1,"distributions":4}.
void Put(std::string& out, const Stock& v) {
  ObjectText(out)
      .Field("sources", v.sources)
      .Field("processing", v.processing)
      .Field("distributions", v.distributions);
}

// The fields of BaseContributableState, then those of BaseFactoryState when it is one.
template <class T>
void PutStateFields(ObjectText& o, const T& v) {
  o.Field("maxGrade", v.maxGrade).Field("grade", v.grade).Field("contributions", v.contributions);
  // T is the record's exact type, so the branches are chosen at compile time. A derived record
  // that gains a field needs a branch here, or the field stays out of the text.
  if constexpr (std::is_base_of_v<BaseFactoryState, T>)
    o.Field("isActive", v.isActive).Field("stock", v.stock);
  if constexpr (std::is_same_v<T, DirectSalesTableState>) o.Field("isActive", v.isActive);
}

template <class T>
requires std::is_base_of_v<BaseContributableState, T>
void Put(std::string& out, const T& v) {
  ObjectText o(out);
  PutStateFields(o, v);
}

void Put(std::string& out, const PlayerStock& v) {
  ObjectText(out)
      .Field("wheat", v.wheat)
      .Field("flour", v.flour)
      .Field("donuts", v.donuts)
      .Field("toppings", v.toppings);
}

void Put(std::string& out, const PlayerState& v) {
  ObjectText(out)
      .Field("stock", v.stock)
      .Field("soldDonuts", v.soldDonuts)
      .Field("capacityGrade", v.capacityGrade)
      .Field("speedGrade", v.speedGrade)
      .Field("jetpackGrade", v.jetpackGrade);
}

void Put(std::string& out, const GoalState& v) {
  ObjectText(out).Field("chargedCounts", v.chargedCounts);
}

void Put(std::string& out, const Stats& v) {
  ObjectText(out)
      .Field("jumpCountTotal", v.jumpCountTotal)
      .Field("jumpCountInStage", v.jumpCountInStage)
      .Field("jumpCompleteCountTotal", v.jumpCompleteCountTotal)
      .Field("jumpCompleteCountInStage", v.jumpCompleteCountInStage)
      .Field("getOil01CountTotal", v.getOil01CountTotal)
      .Field("getOil01CountInStage", v.getOil01CountInStage)
      .Field("getOil02CountTotal", v.getOil02CountTotal)
      .Field("getOil02CountInStage", v.getOil02CountInStage)
      .Field("putToOilChangerCountTotal", v.putToOilChangerCountTotal)
      .Field("putToOilChangerCountInStage", v.putToOilChangerCountInStage)
      .Field("putToGoalOilReceiverCountTotal", v.putToGoalOilReceiverCountTotal)
      .Field("putToGoalOilReceiverCountInStage", v.putToGoalOilReceiverCountInStage);
}

template <class T>
void Put(std::string& out, const std::vector<T>& list) {
  out += '[';
  for (size_t i = 0; i < list.size(); ++i) {
    if (i) out += ',';
    Put(out, list[i]);
  }
  out += ']';
}

// Defined below the Put overloads because the call in its body does not find functions of the
// unnamed namespace declared later; a Put for a new type goes above this. The name is written
// unescaped, so it must need no JSON escapes.
template <class T>
ObjectText& ObjectText::Field(const char* name, const T& value) {
  if (!first_) out_ += ',';
  first_ = false;
  out_ += '"';
  out_ += name;
  out_ += "\":";
  Put(out_, value);
  return *this;
}

}  // namespace

std::string PermanentStoreText::Write(const PermanentStore& s) {
  std::string out;
  out.reserve(4096);
  // The unnamed writer closes its brace at the semicolon, before out is returned; a named one
  // would close it only after the return value was made.
  ObjectText(out)
      .Field("schemeVersion", s.schemeVersion)
      .Field("stageIndex", s.stageIndex)
      .Field("stageIsInitialized", s.stageIsInitialized)
      .Field("nextGamePhase", s.nextGamePhase)
      .Field("money", s.money)
      .Field("highScoreByStage", s.highScoreByStage)
      .Field("player", s.player)
      .Field("oilJack", s.oilJack)
      .Field("oilChanger", s.oilChanger)
      .Field("goal", s.goal)
      .Field("playerShop", s.playerShop)
      .Field("donutsFactories", s.donutsFactories)
      .Field("gardens", s.gardens)
      .Field("fruitsAreas1", s.fruitsAreas1)
      .Field("fruitsAreas2", s.fruitsAreas2)
      .Field("fruitsAreas3", s.fruitsAreas3)
      .Field("fruitsAreas4", s.fruitsAreas4)
      .Field("factoryShop", s.factoryShop)
      .Field("directSalesTables", s.directSalesTables)
      .Field("workers", s.workers)
      .Field("stats", s.stats)
      .Field("forgotToUpgradeJetpack", s.forgotToUpgradeJetpack);
  return out;
}

}  // namespace Store
