// ContributionArea: the trigger volume on the ground in front of a contributable (tag
// "ContributionArea"). While the contributor stands in it, the area takes items or money for the
// target's next grade in batches that grow as 7^t over the seconds t of an unbroken stay, and
// raises the grade when the requirement is complete. It keeps the target's balloon up to date,
// grows it while the player is inside and shrinks it when the player leaves. The area knows its
// target; the target does not know its area.
#pragma once

#include "contribution/GradeUpTargetEntry.h"
#include "contribution/IReceiver.h"
#include "data/ContributionList.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class BaseContributable;
class ContributionBalloon;
class IContributor;

class ContributionArea : public engine::Behaviour, public IReceiver {
 public:
  static constexpr const char* Tag = "ContributionArea";
  // Base of the speed-up: batches grow as 7^t and the wait between them shrinks as 7^-t.
  static constexpr double CONTRIBUTION_ACCELERATION = 7.0;
  static constexpr float FirstBatchDelay = 0.8f;     // a new area waits this long
  static constexpr double StreakBreakSeconds = 0.2;  // a longer gap between stays restarts
  static constexpr float BatchInterval = 0.05f;      // wait after a batch at the streak's start
  static constexpr float ItemFlightSeconds = 0.15f;  // an item object's flight to the target
  // Pauses after a grade-up, by what the grade-up did.
  static constexpr float SelfGradeUpPause = 0.8f;
  static constexpr float PlayerGradeUpPause = 1.0f;
  static constexpr float OtherGradeUpPause = 2.8f;

  engine::Ref<BaseContributable> contributeTarget;  // what this area feeds
  engine::Ref<ContributionBalloon> contributionUI;  // the target's requirement balloon

  // The contributor stands in the area while idle: takes at most one batch.
  void OnContributorStay(IContributor& contributor) override;
  bool ServesStandingContributorsOnly() const override { return true; }
  // For each entry of the next requirement, in order, the kind and the count still missing (0
  // for an entry already complete); empty at max grade. Pads the target's counts first.
  ContributionList AggregateRemainingRequiredItems();

  float contributingTimeout() const { return _contributingTimeout; }

 protected:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  // Entry Grade + 1 of the target's requirements; empty at max grade.
  const ContributionList& NextRequiredContributions() const;
  // Entry min(Grade + 1, MaxGrade) of the target's grade-up targets.
  GradeUpTargetEntry NextGradeUpTarget() const;
  void ContributeToIndex(IContributor& contributor, size_t index, int count);
  // Appends zeros until there is a count for every entry of the next requirement.
  void FillContributionsCountWhileNeeded();
  bool HasSufficientContributions() const;
  void UpdateDisplayCounts();

  float _contributingTimeout = FirstBatchDelay;  // until the next batch; counts down each frame
  double _playerStayedLastTime = 0.0;            // game time of the last accepted stay
  double _contributionStartedTime = 0.0;         // game time at which the streak began
  float _prevGrade = 0.0f;                       // the target's grade as last shown
  float _prevMaxGrade = 0.0f;                    // its max grade as last shown
  bool _prevIsContributable = false;             // whether it took contributions, as last shown
};
