// Main-thread cost of the preference store: Save() of a 20 KB store (the text is built here and
// handed to the writer thread), and GetString / SetString of short and long values.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// A progress-record-like JSON text of about `bytes` bytes (many quotes to escape).
std::string RecordText(std::size_t bytes) {
  std::string text = R"({"schemeVersion":"0.1","stageIndex":3,"money":123456,"gardens":[)";
  while (text.size() < bytes)
    text += R"({"maxGrade":2,"grade":1,"contributions":[10,20]},)";
  text += R"({}],"forgotToUpgradeJetpack":false})";
  return text;
}

// A store in a fresh temp folder holding about 20 KB: the progress record, settings, a timer.
class Fixture {
 public:
  Fixture()
      : dir_(fs::temp_directory_path() / ("oiljet-prefs-bench-" + std::to_string(::getpid()))),
        store_((fs::remove_all(dir_), dir_)) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    store_.SetString("PermanentStore", RecordText(20'000));
    store_.SetString("ConfigStore",
                     R"({"schemeVersion":"0.2","soundEnabled":true,"vibrationEnabled":false})");
    store_.SetFloat("DebugTimer__TotalTime", 1234.5f);
  }
  ~Fixture() {
    store_.WaitForPendingWrites();
    fs::remove_all(dir_);
  }
  engine::PreferenceStore& store() { return store_; }

 private:
  fs::path dir_;                   // the store's folder
  engine::PreferenceStore store_;  // the store under measurement
};

void BM_Save20KB(benchmark::State& state) {
  Fixture fixture;
  auto& store = fixture.store();
  store.Save();
  store.WaitForPendingWrites();
  for (auto _ : state)
    store.Save();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 20'000);
}
BENCHMARK(BM_Save20KB);

void BM_GetString(benchmark::State& state) {
  Fixture fixture;
  const char* key = state.range(0) ? "PermanentStore" : "ConfigStore";
  for (auto _ : state)
    benchmark::DoNotOptimize(fixture.store().GetString(key));
}
BENCHMARK(BM_GetString)->Arg(0)->Arg(1)->ArgNames({"long"});

void BM_SetString(benchmark::State& state) {
  Fixture fixture;
  const std::string value =
      state.range(0) ? RecordText(20'000) : std::string(R"({"soundEnabled":true})");
  for (auto _ : state)
    fixture.store().SetString("ConfigStore", value);
}
BENCHMARK(BM_SetString)->Arg(0)->Arg(1)->ArgNames({"long"});

}  // namespace

BENCHMARK_MAIN();
