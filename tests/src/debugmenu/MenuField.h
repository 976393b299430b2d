// MenuField: the idle scene of IdleField on a development build with the test character, a
// closed debug menu holding a stage input, its texts and sliders, and the play timer. The menu's
// controls are bare components: a test calls the menu's operations as the controls would.
#pragma once

#include "data/store/PermanentStore.h"
#include "debugmenu/DebugMenu.h"
#include "debugmenu/DebugTimer.h"
#include "engine/core/Scene.h"
#include "engine/services/DeviceInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/src/support/IdleField.h"
#include "tests/src/support/TestPlayer.h"

namespace testing_support {

class MenuField {
 public:
  explicit MenuField(IdleField::Loaded loaded = nullptr)
      : field([this](engine::Scene& s, IdleGameController& idle) { Build(s, idle); },
              std::move(loaded)) {}

  DebugMenu::DebugMenu& Menu() { return *menu; }
  Store::PermanentStore& store() { return field.store(); }

  // Declared before the field, which sets them while it builds.
  engine::Ref<DebugMenu::DebugMenu> menu;    // closed until a test opens it
  engine::Ref<DebugMenu::DebugTimer> timer;  // the play timer
  engine::Ref<Player> player;                // the character
  IdleField field;                           // the scene

 private:
  template <class T>
  static T& Control(engine::Scene& s, const char* name, engine::GameObject& parent) {
    engine::GameObject& go = s.CreateGameObject(name, &parent.transform());
    engine::ui::RectTransform::Of(go);
    return go.AddComponent<T>();
  }

  void Build(engine::Scene& s, IdleGameController& idle) {
    s.GetOrEmplace<engine::DeviceInfo>(engine::DeviceInfo::Settings{true, false, false});
    player = &AddTestPlayer(s, idle);
    engine::GameObject& root = s.CreateGameObject("DebugMenu");
    engine::ui::RectTransform::Of(root);
    auto& m = root.AddComponent<DebugMenu::DebugMenu>();
    m.stageHeader = &Control<engine::ui::Text>(s, "StageHeader", root);
    m.stageInput = &Control<engine::ui::InputField>(s, "StageInput", root);
    m.item1Slider = &Control<engine::ui::Slider>(s, "RedOil", root);
    m.item2Slider = &Control<engine::ui::Slider>(s, "YellowOil", root);
    m.moneySlider = &Control<engine::ui::Slider>(s, "Money", root);
    m.jetpackGradeSlider = &Control<engine::ui::Slider>(s, "JetpackGrade", root);
    m.jetpackGradeText = &Control<engine::ui::Text>(s, "JetpackGradeText", root);
    m.playerGradeSlider = &Control<engine::ui::Slider>(s, "PlayerGrade", root);
    m.playerGradeSlider->SetMaxValue(2.0f);
    m.playerLevelText = &Control<engine::ui::Text>(s, "PlayerLevelText", root);
    m.timeScaleSlider = &Control<engine::ui::Slider>(s, "Speed", root);
    m.timeScaleText = &Control<engine::ui::Text>(s, "SpeedText", root);
    m.showAdCheckbox = &Control<engine::ui::Toggle>(s, "ShowAd", root);
    root.SetActive(false);

    engine::GameObject& timerObject = s.CreateGameObject("DebugTimer");
    engine::ui::RectTransform::Of(timerObject);
    auto& t = timerObject.AddComponent<DebugMenu::DebugTimer>();
    t.overlay = &timerObject.AddComponent<engine::ui::Image>();
    t.timeText = &Control<engine::ui::Text>(s, "TimeText", timerObject);
    m.debugTimer = &t;
    menu = &m;
    timer = &t;
  }
};

}  // namespace testing_support
