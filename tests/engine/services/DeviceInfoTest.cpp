// Device queries: the flags, and the advertising identifier delivered on a later frame.
#include "engine/services/DeviceInfo.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Scene.h"

namespace {

using engine::DeviceInfo;

// One answer of RequestAdvertisingId.
struct Answer {
  std::string id;     // the identifier
  bool tracking;      // tracking enabled
  std::string error;  // the error text
};

// Holds the stored identifier outside the DeviceInfo objects, so that two of them made in one test
// share it like two launches of the same installation.
class DeviceInfoTest : public testing::Test {
 protected:
  // A store over `kept`, as the host wires the preference store in.
  DeviceInfo::IdStore Store() {
    // Reading leaves the counter alone and writing raises it, so saves tells an identifier that
    // was read back from one that was made anew.
    return {[this] { return kept; },
            [this](const std::string& id) {
              kept = id;
              ++saves;
            }};
  }
  // Requests the identifier from a fresh object and steps frames until it arrives (at most 3).
  std::optional<Answer> Request(DeviceInfo& info, int* framesTaken = nullptr) {
    std::optional<Answer> answer;
    // The request is tied to a component, and its answer is dropped if that component is destroyed
    // first. A plain Behaviour is enough.
    auto& requester = scene.CreateGameObject("Requester").AddComponent<engine::Behaviour>();
    EXPECT_TRUE(info.RequestAdvertisingId(
        requester, [&](const std::string& id, bool tracking, const std::string& error) {
          answer = Answer{id, tracking, error};
        }));
    EXPECT_FALSE(answer) << "the identifier never arrives within the request";
    int frames = 0;
    // The limit turns an answer that does not come into an empty result instead of an endless
    // loop.
    while (!answer && frames < 3) {
      scene.Step(0.02f);
      ++frames;
    }
    if (framesTaken) *framesTaken = frames;
    return answer;
  }

  engine::Scene scene;
  std::string kept;  // the preference store's value
  int saves = 0;     // how often it was written
};

TEST_F(DeviceInfoTest, FlagsComeFromTheHost) {
  const DeviceInfo plain;
  EXPECT_FALSE(plain.isDevelopmentBuild());
  EXPECT_FALSE(plain.isEditor());
  EXPECT_FALSE(plain.vibrationSupported());
  // The flags are, in order, development build, vibration and limited tracking. None of them makes
  // isEditor true.
  const DeviceInfo dev(DeviceInfo::Settings{true, true, false});
  EXPECT_TRUE(dev.isDevelopmentBuild());
  EXPECT_FALSE(dev.isEditor());
  EXPECT_TRUE(dev.vibrationSupported());
}

TEST_F(DeviceInfoTest, DeliversAUuidOnTheNextFrameAndKeepsIt) {
  DeviceInfo info(DeviceInfo::Settings{}, Store());
  int frames = 0;
  const auto first = Request(info, &frames);
  ASSERT_TRUE(first);
  EXPECT_EQ(frames, 1);
  EXPECT_TRUE(DeviceInfo::IsUuid(first->id)) << first->id;
  // In the 8-4-4-4-12 form, index 14 is the first digit of the third group (8 + 1 + 4 + 1), where
  // a UUID keeps its version.
  EXPECT_EQ(first->id[14], '4') << "a version-4 UUID";
  EXPECT_TRUE(first->tracking);
  EXPECT_EQ(first->error, "");
  EXPECT_EQ(kept, first->id);

  // The next launch reads the same identifier back.
  DeviceInfo relaunched(DeviceInfo::Settings{}, Store());
  EXPECT_EQ(Request(relaunched)->id, first->id);
  // The second object found a valid identifier in the store and wrote nothing.
  EXPECT_EQ(saves, 1);
}

TEST_F(DeviceInfoTest, AnUnreadableKeptIdentifierIsReplaced) {
  // Text without the shape of a UUID counts as no identifier: a new one is made and written over
  // it.
  kept = "not-a-uuid";
  DeviceInfo info(DeviceInfo::Settings{}, Store());
  const auto answer = Request(info);
  ASSERT_TRUE(answer);
  EXPECT_TRUE(DeviceInfo::IsUuid(answer->id));
  EXPECT_EQ(kept, answer->id);
}

TEST_F(DeviceInfoTest, AFreshDeviceMakesTheIdentifierItWasGivenAndAKeptOneStays) {
  DeviceInfo::Settings settings;
  // Used for a device that has no identifier yet, and then stored like a random one. The second
  // half shows that a valid kept identifier wins over this setting.
  settings.newAdvertisingId = "123e4567-e89b-42d3-a456-426614174000";
  DeviceInfo fresh(settings, Store());
  EXPECT_EQ(Request(fresh)->id, "123e4567-e89b-42d3-a456-426614174000");
  EXPECT_EQ(kept, "123e4567-e89b-42d3-a456-426614174000");

  kept = "00000000-0000-4000-8000-000000000001";
  DeviceInfo relaunched(settings, Store());
  EXPECT_EQ(Request(relaunched)->id, "00000000-0000-4000-8000-000000000001");
}

TEST_F(DeviceInfoTest, LimitedTrackingReportsTheZeroIdentifier) {
  DeviceInfo info(DeviceInfo::Settings{false, false, true}, Store());
  const auto answer = Request(info);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->id, DeviceInfo::kLimitedAdvertisingId);
  EXPECT_FALSE(answer->tracking);
  // The limited identifier is only reported, not written to the store.
  EXPECT_EQ(saves, 0);
}

TEST_F(DeviceInfoTest, NoAnswerReachesADestroyedRequester) {
  // Built without a store, which a request does not need.
  DeviceInfo info;
  bool answered = false;
  auto& requester = scene.CreateGameObject("Requester").AddComponent<engine::Behaviour>();
  info.RequestAdvertisingId(requester,
                            [&](const std::string&, bool, const std::string&) { answered = true; });
  scene.Destroy(requester.gameObject());
  // Three frames go well past the one in which an answer arrives, so the check cannot pass just by
  // being early.
  for (int i = 0; i < 3; ++i)
    scene.Step(0.02f);
  EXPECT_FALSE(answered);
}

TEST(DeviceInfo, UuidShape) {
  EXPECT_TRUE(DeviceInfo::IsUuid("123e4567-e89b-42d3-a456-426614174000"));
  // The zero identifier has the right shape as well, so IsUuid cannot tell limited tracking apart;
  // that takes the tracking flag or a comparison with the constant.
  EXPECT_TRUE(DeviceInfo::IsUuid(DeviceInfo::kLimitedAdvertisingId));
  // Upper-case digits are refused, as is the form without hyphens below.
  EXPECT_FALSE(DeviceInfo::IsUuid("123E4567-E89B-42D3-A456-426614174000"));
  EXPECT_FALSE(DeviceInfo::IsUuid("123e4567e89b42d3a456426614174000"));
  EXPECT_FALSE(DeviceInfo::IsUuid(""));
}

}  // namespace
