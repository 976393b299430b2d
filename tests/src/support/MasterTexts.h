// MasterTexts: a small, valid set of the fourteen master texts that tests edit and load.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "data/MasterData.h"
#include "engine/core/Errors.h"

namespace testing_support {

class MasterTexts {
 public:
  // A game of `stages` stages with one row in every grade file.
  explicit MasterTexts(int stages = 3) {
    std::string stageRows, backgrounds;
    for (int i = 1; i <= stages; ++i) {
      stageRows += (i > 1 ? "," : "") + std::string("{\"stageNumber\":") + std::to_string(i) + "}";
      backgrounds += (i > 1 ? "," : "") + std::string("{\"stageNumber\":") + std::to_string(i) +
                     ",\"ground\":\"黄緑\",\"decoration\":\"森\"}";
    }
    Set("constants", R"([{"moneyPerDistance":0.5,"workerSpeed":3,"workerMaxStocks":4}])");
    Set("stages", "[" + stageRows + "]");
    Set("directSalesTables", "[]");
    Set("directSalesCustomers",
        R"([{"stageNumber":-1,"minCustomers":1,"maxCustomers":2,"minDesiredDonuts":1,"maxDesiredDonuts":3}])");
    Set("stageBackgrounds", "[" + backgrounds + "]");
    Set("gardens", "[]");
    Set("fruitsGardens", "[]");
    Set("fruitsTrees", "[]");
    Set("playerGrades", R"([{"grade":1,"speed":5,"maxStocks":10,"maxStackHeight":5}])");
    Set("oilJackGrades",
        R"([{"grade":1,"minStageNumber":1,"requiredCharge":0,"processCountPerMin":30,"maxStocksDistribution":8}])");
    Set("oilChangerGrades",
        R"([{"grade":1,"minStageNumber":1,"requiredCharge":0,"processCountPerMin":20,"maxStocksSource":6,"maxStocksProcessing":1,"maxStocksDistribution":6}])");
    Set("donutsFactoryGrades", R"([{"grade":1,"processCountPerMin":10}])");
    Set("jetpackGrades",
        R"([{"grade":1,"minStageNumber":1,"flyingDistance":100,"requiredOil01":10,"requiredOil02":5,"requiredCharge":0}])");
    Set("playerShopTargets", "[]");
  }

  // Replaces a file's payload array (name without folder, e.g. "stages").
  MasterTexts& Set(const std::string& name, const std::string& payload) {
    texts_["TextAssets/Master/" + name] = "{\"payload\":" + payload + "}";
    return *this;
  }
  // Replaces a file's whole text.
  MasterTexts& SetText(const std::string& name, const std::string& text) {
    texts_["TextAssets/Master/" + name] = text;
    return *this;
  }
  MasterTexts& Remove(const std::string& name) {
    texts_.erase("TextAssets/Master/" + name);
    return *this;
  }

  // Loads the texts into MasterData.
  void Load() const {
    MasterData::Load([this](std::string_view path) {
      auto it = texts_.find(std::string(path));
      if (it == texts_.end())
        throw engine::ResourceNotFoundException("Resource not found: " + std::string(path));
      return it->second;
    });
  }

 private:
  std::map<std::string, std::string> texts_;  // resource path -> text
};

}  // namespace testing_support
