// TrashBox: a bin on the field (tag "TrashBox"). While the player stands still on it, it takes the
// topmost item of the backpack every 0.05 s, throws it in with a small hop and destroys it.
#pragma once

#include "contribution/IReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class TrashBox : public engine::Behaviour, public IReceiver {
 public:
  static constexpr const char* Tag = "TrashBox";
  static constexpr float RECEIVE_COOL_TIME = 0.05f;  // minimum time between two discarded items

  // Called each physics step while the player idles on the bin.
  void OnContributorStay(IContributor& player) override;
  bool ServesStandingContributorsOnly() const override { return true; }

 protected:
  void Update() override;

 private:
  float _receiveTimeout = 0.0f;  // counts down each frame
};
