#include "data/store/PermanentStore.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "data/DataLog.h"
#include "data/MasterData.h"
#include "data/store/PermanentStoreText.h"
#include "data/store/PlayerPrefsRepository.h"
#include "data/store/Saturating.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/WallClock.h"

namespace Store {

namespace {

// Appends value until the list has at least count entries.
template <class T>
void PadTo(std::vector<T>& list, int count, const T& value = T{}) {
  // Existing entries keep their values and a longer list is left alone: [3] padded to 3 becomes
  // [3, 0, 0]. The signed comparison makes a negative count do nothing.
  if (static_cast<int>(list.size()) < count) list.resize(static_cast<size_t>(count), value);
}

// Cuts a loaded list to the build's size: nothing reads the entries beyond it, and every
// autosave would write them again.
template <class T>
void CutTo(std::vector<T>& list, int count, std::string_view field) {
  // A negative count becomes 0 before the cast; cast directly it would be a huge size and nothing
  // would be cut.
  const size_t size = static_cast<size_t>(std::max(0, count));
  if (list.size() <= size) return;
  DataLog.Warning("the saved {} has {} entries, more than this build uses; it is cut to {}.", field,
                  list.size(), size);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(size), list.end());
  list.shrink_to_fit();
}

// Clamps a loaded grade index to the rows of its master table; left alone while none is loaded.
void ClampGrade(int& grade, size_t rows, std::string_view field) {
  // With no rows the upper bound would be -1, below the lower one, which std::clamp does not
  // allow.
  if (rows == 0) return;
  const int last = static_cast<int>(rows) - 1;
  // With 5 rows the range is 0 to 4, so 7 becomes 4 and -2 becomes 0.
  const int clamped = std::clamp(grade, 0, last);
  if (clamped == grade) return;
  DataLog.Warning("the saved {} {} is not a grade of the master data (0 to {}); {} is used.", field,
                  grade, last, clamped);
  grade = clamped;
}

// Clamps a loaded count to 0 ... most, with a warning naming the field: such a count becomes
// that many objects at start, so a planted or runaway one must not take the game's memory.
void ClampCount(int& count, int most, std::string_view field) {
  const int clamped = std::clamp(count, 0, std::max(0, most));
  if (clamped == count) return;
  DataLog.Warning("the saved {} {} is outside what the game can hold there (0 to {}); {} is used.",
                  field, count, std::max(0, most), clamped);
  count = clamped;
}

// A facility's capacity at a saved grade: the running facility works at grade 1 or above, on the
// clamped row of its table; nullptr while no table is loaded.
const Stock* CapacityAt(const std::vector<Stock>& table, int grade) {
  if (table.empty()) return nullptr;
  const int last = static_cast<int>(table.size()) - 1;
  return &table[static_cast<size_t>(std::clamp(grade, std::min(1, last), last))];
}

// Clamps a facility's loaded stock to its capacity, naming the fields under prefix.
void ClampStock(Stock& stock, const Stock* capacity, std::string_view prefix) {
  if (!capacity) return;
  for (size_t i = 0; i < stock.sources.size(); ++i)
    ClampCount(stock.sources[i], i < capacity->sources.size() ? capacity->sources[i] : 0,
               fmt::format("{}.stock.sources[{}]", prefix, i));
  ClampCount(stock.processing, capacity->processing, fmt::format("{}.stock.processing", prefix));
  ClampCount(stock.distributions, capacity->distributions,
             fmt::format("{}.stock.distributions", prefix));
}

// The UTC time now to the second, "20250131T235959Z": fixed width, so such keys sort by time.
// Read through the scene's wall clock, so a replayed session stamps what its recording did.
std::string UtcStamp() {
  const auto now = static_cast<std::time_t>(engine::WallClock::Now());
  std::tm utc{};
  // Fills the caller's own tm, where gmtime would share a static one.
  gmtime_r(&now, &utc);
  char text[32];
  const size_t length = std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return std::string(text, length);
}

// A key for a new unreadable copy that sorts after every kept copy of the same second.
std::string NewUnreadableKey(const std::vector<std::string>& copies) {
  const std::string base = PermanentStore::UnreadableKeyPrefix + UtcStamp();
  // The highest suffix decides, not the number of copies, because older copies may have been
  // deleted: if -03 and -04 are left, the new key ends in -05.
  int next = 0;  // 0: the plain stamp; n > 0: base + "-" + n in two digits
  for (const std::string& key : copies) {
    if (!key.starts_with(base)) continue;
    // Stays 0 for the plain stamp and for a suffix that is not a number, so either leads to -01 at
    // least.
    int suffix = 0;
    if (key.size() > base.size() + 1)
      std::from_chars(key.data() + base.size() + 1, key.data() + key.size(), suffix);
    next = std::max(next, suffix + 1);
  }
  // The leading zero makes -02 sort before -10 when keys are compared as text.
  return next == 0 ? base : fmt::format("{}-{:02}", base, next);
}

// A record of this scheme must carry every nested record that the game reaches through it;
// one that lacks any is unreadable (the game would otherwise run on a half-empty record).
void RequireNestedRecords(const nlohmann::json& saved) {
  // Null counts as missing too, since only an object passes. The path serves the error message;
  // the returned iterator lets the caller check a record one level deeper.
  auto require = [](const nlohmann::json& parent, const char* key, const std::string& path) {
    auto it = parent.find(key);
    if (it == parent.end() || !it->is_object())
      throw std::runtime_error("the nested record " + path + " is missing");
    return it;
  };
  for (const char* key : {"player", "goal", "playerShop", "factoryShop", "stats"})
    require(saved, key, key);
  for (const char* key : {"oilJack", "oilChanger"}) {
    auto facility = require(saved, key, key);
    require(*facility, "stock", std::string(key) + ".stock");
  }
  for (const char* key : {"donutsFactories", "workers"}) {
    auto it = saved.find(key);
    // An absent list is accepted, because FillLackedElements creates its entries later. Entries
    // that are present must each carry a stock; a fault is reported as, for example,
    // "workers[2].stock".
    if (it == saved.end() || !it->is_array()) continue;
    for (size_t i = 0; i < it->size(); ++i)
      require((*it)[i], "stock", std::string(key) + "[" + std::to_string(i) + "].stock");
  }
}

}  // namespace

PermanentStore& PermanentStore::Instance() {
  return engine::Scene::RequireActive().GetOrEmplace<PermanentStore>();
}

PermanentStore::BuildSizes& PermanentStore::Sizes() {
  // Kept beside the record and not in it, so that initializing or loading the record leaves the
  // sizes as they are.
  return engine::Scene::RequireActive().GetOrEmplace<BuildSizes>();
}

void PermanentStore::Initialize() {
  schemeVersion = SCHEME_VERSION;
  stageIndex = INITIAL_STAGE_INDEX;
  money = 0;
  nextGamePhase = GamePhase::Idle;
  highScoreByStage.assign(static_cast<size_t>(std::max(0, MasterData::TotalStageCount())), 0.0);
  goal = GoalState{};
  playerShop = PlayerShopState{};
  player = PlayerState{};
  oilJack = OilJackState{};
  // The jack and the changer work from the start, while new donut factories begin inactive.
  oilJack.isActive = true;
  oilChanger = OilChangerState{};
  oilChanger.isActive = true;
  oilChanger.stock.sources = {0};
  // These lists must be emptied, because the padding at the end only adds entries and would let
  // old ones live on in the new record.
  donutsFactories.clear();
  gardens.clear();
  for (auto* area : {&fruitsAreas1, &fruitsAreas2, &fruitsAreas3, &fruitsAreas4})
    area->clear();
  factoryShop = FactoryShopState{};
  directSalesTables.clear();
  workers.clear();
  stats = Stats{};
  forgotToUpgradeJetpack = false;
  // The emptied lists and the new player's stock get the sizes of the current build.
  FillLackedElements();
}

// Can be called at any time, as it changes nothing that is already long enough. It has to follow
// each step that empties or replaces a list whose length the game relies on.
void PermanentStore::FillLackedElements() {
  const BuildSizes& sizes = Sizes();
  PadTo(highScoreByStage, MasterData::TotalStageCount(), 0.0);
  PadTo(player.stock.donuts, sizes.donutsTypesCount);
  PadTo(player.stock.toppings, sizes.toppingTypesCount);
  PadTo(player.soldDonuts, sizes.donutsTypesCount);
  PadTo(oilChanger.stock.sources, MasterData::MaxSourceTypesCountOfOilChanger);
  PadTo(goal.chargedCounts, 2);
  // Serves as the pattern for added factories, so that they come with one zero per source kind.
  DonutsFactoryState newFactory;
  newFactory.stock.sources.assign(MasterData::MaxSourceTypesCountOfDonutsFactory, 0);
  PadTo(donutsFactories, sizes.donutsFactoriesCount, newFactory);
  // Padding the outer list does not reach factories already in it, whose own source lists may be
  // short.
  for (auto& factory : donutsFactories)
    PadTo(factory.stock.sources, MasterData::MaxSourceTypesCountOfDonutsFactory);
  PadTo(gardens, sizes.maxGardensCount);
  for (auto* area : {&fruitsAreas1, &fruitsAreas2, &fruitsAreas3, &fruitsAreas4})
    PadTo(*area, sizes.maxFruitsAreasCount);
  PadTo(directSalesTables, sizes.directSalesTablesCount);
  PadTo(workers, sizes.maxWorkersCount);
}

void PermanentStore::ResetPlayerStock() {
  player.stock = PlayerStock{};
  // The fresh stock has lost its padded lists, so they are sized again at once.
  FillLackedElements();
}

void PermanentStore::LoadFromPlayerPrefs() {
  lastSave_.Forget();  // the record may now differ from the store's text
  Initialize();
  std::string text;
  try {
    text = PlayerPrefsRepository::LoadText(PlayerPrefsKey);
    if (PlayerPrefsRepository::IsBlank(text)) return;  // none: a new record

    const nlohmann::json parsed = engine::json::Parse(text);
    PermanentStore saved;
    parsed.get_to(saved);
    const bool sameScheme = saved.schemeVersion == SCHEME_VERSION;
    if (sameScheme) RequireNestedRecords(parsed);

    // Everything is read; only now is this record changed, so a fault leaves no half-copy.
    stageIndex = std::max(0, std::min(saved.stageIndex, MasterData::TotalStageCount() - 1));
    if (sameScheme) {
      stageIsInitialized = saved.stageIsInitialized;
      nextGamePhase = saved.nextGamePhase;
      money = saved.money;
      highScoreByStage = std::move(saved.highScoreByStage);
      goal = std::move(saved.goal);
      playerShop = std::move(saved.playerShop);
      stats = saved.stats;
      forgotToUpgradeJetpack = saved.forgotToUpgradeJetpack;
      player = std::move(saved.player);
      oilJack = std::move(saved.oilJack);
      oilChanger = std::move(saved.oilChanger);
      donutsFactories = std::move(saved.donutsFactories);
      gardens = std::move(saved.gardens);
      fruitsAreas1 = std::move(saved.fruitsAreas1);
      fruitsAreas2 = std::move(saved.fruitsAreas2);
      fruitsAreas3 = std::move(saved.fruitsAreas3);
      fruitsAreas4 = std::move(saved.fruitsAreas4);
      factoryShop = std::move(saved.factoryShop);
      directSalesTables = std::move(saved.directSalesTables);
      workers = std::move(saved.workers);
      CutToBuildSizes();
      RepairOutOfRangeValues();
      ClampStockCounts();
    }
    FillLackedElements();
  } catch (const std::exception& e) {
    KeepUnreadableText(text, e.what());
    Initialize();
  }
}

void PermanentStore::CutToBuildSizes() {
  const BuildSizes& sizes = Sizes();
  CutTo(highScoreByStage, MasterData::TotalStageCount(), "highScoreByStage");
  CutTo(player.stock.donuts, sizes.donutsTypesCount, "player.stock.donuts");
  CutTo(player.stock.toppings, sizes.toppingTypesCount, "player.stock.toppings");
  CutTo(player.soldDonuts, sizes.donutsTypesCount, "player.soldDonuts");
  CutTo(oilJack.stock.sources, 0, "oilJack.stock.sources");  // the jack takes no input
  CutTo(oilChanger.stock.sources, MasterData::MaxSourceTypesCountOfOilChanger,
        "oilChanger.stock.sources");
  CutTo(goal.chargedCounts, 2, "goal.chargedCounts");
  CutTo(donutsFactories, sizes.donutsFactoriesCount, "donutsFactories");
  // Runs after the outer cut, so only factories that stay are visited; the index in the name tells
  // the log which one lost entries.
  for (size_t i = 0; i < donutsFactories.size(); ++i)
    CutTo(donutsFactories[i].stock.sources, MasterData::MaxSourceTypesCountOfDonutsFactory,
          fmt::format("donutsFactories[{}].stock.sources", i));
  CutTo(gardens, sizes.maxGardensCount, "gardens");
  CutTo(fruitsAreas1, sizes.maxFruitsAreasCount, "fruitsAreas1");
  CutTo(fruitsAreas2, sizes.maxFruitsAreasCount, "fruitsAreas2");
  CutTo(fruitsAreas3, sizes.maxFruitsAreasCount, "fruitsAreas3");
  CutTo(fruitsAreas4, sizes.maxFruitsAreasCount, "fruitsAreas4");
  CutTo(directSalesTables, sizes.directSalesTablesCount, "directSalesTables");
  CutTo(workers, sizes.maxWorkersCount, "workers");
}

void PermanentStore::RepairOutOfRangeValues() {
  // Start-up knows Run and Idle (and an unspecified phase, which it takes as Idle).
  if (nextGamePhase != GamePhase::Unspecified && nextGamePhase != GamePhase::Run &&
      nextGamePhase != GamePhase::Idle) {
    // Logged as a number, since an unknown value has no name to show.
    DataLog.Warning("the saved nextGamePhase {} is not a phase; the idle phase is used.",
                    static_cast<std::underlying_type_t<GamePhase>>(nextGamePhase));
    nextGamePhase = GamePhase::Idle;
  }
  // Each grade is held to the table it indexes, so a text saved with longer tables cannot point
  // past the last row.
  ClampGrade(player.capacityGrade, MasterData::PlayerMaxStocksOfGrade().size(),
             "player.capacityGrade");
  ClampGrade(player.speedGrade, MasterData::PlayerSpeedOfGrade().size(), "player.speedGrade");
  ClampGrade(player.jetpackGrade, MasterData::JetpackGrades().size(), "player.jetpackGrade");
  ClampGrade(oilJack.grade, MasterData::OilJackMaxStocksOfGrade().size(), "oilJack.grade");
  ClampGrade(oilChanger.grade, MasterData::OilChangerMaxStocksOfGrade().size(), "oilChanger.grade");
  for (size_t i = 0; i < donutsFactories.size(); ++i)
    ClampGrade(donutsFactories[i].grade, MasterData::DonutsFactoryMaxStocksOfGrade().size(),
               fmt::format("donutsFactories[{}].grade", i));
}

void PermanentStore::ClampStockCounts() {
  if (const auto& jetpacks = MasterData::JetpackGrades(); !jetpacks.empty()) {
    const JetpackGrade& row = jetpacks[static_cast<size_t>(
        std::clamp(player.jetpackGrade, 0, static_cast<int>(jetpacks.size()) - 1))];
    const int required[] = {row.requiredOil01, row.requiredOil02};
    for (size_t i = 0; i < goal.chargedCounts.size() && i < 2; ++i)
      ClampCount(goal.chargedCounts[i], required[i], fmt::format("goal.chargedCounts[{}]", i));
  }
  ClampStock(oilJack.stock, CapacityAt(MasterData::OilJackMaxStocksOfGrade(), oilJack.grade),
             "oilJack");
  ClampStock(oilChanger.stock,
             CapacityAt(MasterData::OilChangerMaxStocksOfGrade(), oilChanger.grade), "oilChanger");
}

void PermanentStore::KeepUnreadableText(const std::string& text, const std::string& reason) {
  // Empty means that the read failed, so there is nothing to set aside.
  if (text.empty()) {
    DataLog.Warning(
        "the saved progress could not be loaded ({}); a new "
        "record is used.",
        reason);
    return;
  }
  try {
    // Listed before the new copy is written, so the new key is not among those that may be deleted
    // below.
    const std::vector<std::string> copies =
        PlayerPrefsRepository::KeysWithPrefix(UnreadableKeyPrefix);
    const std::string key = NewUnreadableKey(copies);
    // Not flushed here; one Flush after the deletions covers the whole change.
    PlayerPrefsRepository::SetText(key, text, false);
    // The oldest copies make room; the one just kept always stays.
    const auto keep = static_cast<size_t>(MaxUnreadableCopies - 1);
    // Relies on the keys being listed oldest first. With a limit of 3 and 4 copies, keep is 2 and
    // the first two go, leaving two and the new one. Adding keep on the left avoids an unsigned
    // wrap when there are fewer copies than that.
    for (size_t i = 0; i + keep < copies.size(); ++i)
      PlayerPrefsRepository::Delete(copies[i]);
    PlayerPrefsRepository::Flush();
    DataLog.Warning(
        "the saved progress is unreadable ({}); it is kept under "
        "\"{}\" and a new record is used.",
        reason, key);
  } catch (const std::exception& e) {
    // Reported and not rethrown, so that the load still goes on to set up a new record.
    DataLog.Error(
        "the saved progress is unreadable ({}) and could not be "
        "kept aside ({}); a new record is used.",
        reason, e.what());
  }
}

std::int64_t PermanentStore::AddMoney(std::int64_t delta) {
  money = SaturatingAdd(money, delta);
  return money;
}

namespace {

// Writes of the record's key by any record of the process (saves and deletions), so a record
// can tell that nothing else wrote the key after it.
std::uint64_t keyWrites = 0;

}  // namespace

PermanentStoreSaveMark::PermanentStoreSaveMark() = default;
PermanentStoreSaveMark::~PermanentStoreSaveMark() = default;
PermanentStoreSaveMark::PermanentStoreSaveMark(const PermanentStoreSaveMark&) {}

PermanentStoreSaveMark& PermanentStoreSaveMark::operator=(const PermanentStoreSaveMark&) {
  saved_.reset();
  return *this;
}

bool PermanentStoreSaveMark::Holds(const PermanentStore& record,
                                   const std::shared_ptr<engine::PreferenceStore>& store) const {
  return saved_ && write_ == keyWrites && store_.lock() == store && *saved_ == record;
}

void PermanentStoreSaveMark::Wrote(const PermanentStore& record,
                                   const std::shared_ptr<engine::PreferenceStore>& store) {
  // Assigning into the kept copy reuses its lists' storage; its own mark stays empty.
  if (saved_)
    *saved_ = record;
  else
    saved_ = std::make_unique<PermanentStore>(record);
  store_ = store;
  write_ = keyWrites;
}

void PermanentStore::Save(bool flush) const {
  // The periodic save comes every second; most of them would write the same text again.
  const std::shared_ptr<engine::PreferenceStore>& store = PlayerPrefsRepository::SharedPrefs();
  if (lastSave_.Holds(*this, store)) {
    if (flush) PlayerPrefsRepository::Flush();
    return;
  }
  PlayerPrefsRepository::SetText(PlayerPrefsKey, PermanentStoreText::Write(*this), flush);
  ++keyWrites;
  lastSave_.Wrote(*this, store);
}

void PermanentStore::Clear() {
  PlayerPrefsRepository::Delete(PlayerPrefsKey);
  ++keyWrites;
  lastSave_.Forget();
  Initialize();
}

// Money, high scores, workers, stats and the grades of the player, the jack and the changer are
// left alone, so they carry over into the new stage.
void PermanentStore::InitializeStage() {
  stageIsInitialized = true;
  player.stock = PlayerStock{};
  player.soldDonuts.clear();
  // Gives the replaced stock and the emptied sales counts their zeros back.
  FillLackedElements();
  oilJack.stock = Stock{};
  oilChanger.stock = Stock{{0}, 0, 0};
  // Overwrites in place, so the list keeps its length.
  std::fill(goal.chargedCounts.begin(), goal.chargedCounts.end(), 0);
  // The factories stay in the list and go back to inactive at grade 0, without contributions or
  // stock.
  for (auto& factory : donutsFactories) {
    factory.grade = 0;
    factory.contributions.clear();
    factory.stock = Stock{{0, 0}, 0, 0};
    factory.isActive = false;
  }
  // Generic because gardens and fruit areas hold different unit types that share the grade fields.
  auto resetUnits = [](auto& units) {
    for (auto& unit : units) {
      unit.grade = 0;
      unit.contributions.clear();
    }
  };
  resetUnits(gardens);
  resetUnits(fruitsAreas1);
  resetUnits(fruitsAreas2);
  resetUnits(fruitsAreas3);
  resetUnits(fruitsAreas4);
  factoryShop.contributions.clear();
  factoryShop.grade = 0;
  for (auto& table : directSalesTables) {
    table.maxGrade = 0;
    table.grade = 0;
    table.contributions.clear();
    table.isActive = false;
  }
}

void PermanentStore::InitializeIdleGame() {
  ResetPlayerStock();
}

void PermanentStore::InitializeRunGame() {
  // Sets only the goal's oil counts back to zero; stock, grades and contributions of the stage
  // stay.
  std::fill(goal.chargedCounts.begin(), goal.chargedCounts.end(), 0);
}

}  // namespace Store
