/*
 * Takes items and money from a contributor who stays in the area and books them on the target
 * until its next grade is paid for. OnContributorStay drives this: it waits out a timeout, hands
 * over one batch through ContributeToIndex, then raises the grade once the counts suffice. The
 * count list runs parallel to the required list by index, so it has to be filled up before it is
 * indexed. Update counts the timeout down and refreshes the balloon when the target's state has
 * changed.
 */
#include "contribution/ContributionArea.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "contribution/BaseContributable.h"
#include "contribution/IContributor.h"
#include "data/Tags.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "game/Collectable.h"
#include "sound/ArrivalCue.h"
#include "ui/ContributionBalloon.h"

namespace tw = engine::tween;

void ContributionArea::Start() {
  if (contributionUI) contributionUI->Hide();
  engine::Ref<ContributionArea> self(this);
  // The callback holds a Ref, so it does nothing if the area is gone by the time it runs.
  scene().scheduler().Invoke(*this, 0.0f, [self] {
    if (self) self->UpdateDisplayCounts();
  });
}

void ContributionArea::Update() {
  if (const BaseContributable* target = contributeTarget.Get()) {
    const BaseContributable::Grades grades = target->GradeAndMaxGrade();
    const float grade = static_cast<float>(grades.grade);
    const float maxGrade = static_cast<float>(grades.maxGrade);
    const bool contributable = target->IsContributable();
    if (!engine::math::Approximately(grade, _prevGrade) ||
        !engine::math::Approximately(maxGrade, _prevMaxGrade) ||
        contributable != _prevIsContributable) {
      _prevGrade = grade;
      _prevMaxGrade = maxGrade;
      _prevIsContributable = contributable;
      UpdateDisplayCounts();
    }
  }
  _contributingTimeout -= scene().time().deltaTime();
}

void ContributionArea::OnContributorStay(IContributor& contributor) {
  if (contributor.IsPendingContribution()) return;
  BaseContributable* target = contributeTarget.Get();
  if (!target || !target->IsContributable() || _contributingTimeout > 0.0f) return;
  const double now = scene().time().time();
  if (now - _playerStayedLastTime >= StreakBreakSeconds) {
    _contributionStartedTime = now;
    _contributingTimeout = 0.0f;
  }
  // Moves on only for calls that pass the checks above, so time spent waiting for the timeout
  // counts towards a break in the streak.
  _playerStayedLastTime = now;
  FillContributionsCountWhileNeeded();

  const ContributionList& required = NextRequiredContributions();
  for (size_t i = 0; i < required.size(); ++i) {
    if (target->Contributions()[i] >= required[i].second) continue;
    // The power is 1 at the start of a streak, so the first batch is one. The cap comes before the
    // cast because converting a double beyond the int range is undefined.
    const double batch =
        std::min(double(std::numeric_limits<int>::max()),
                 std::pow(CONTRIBUTION_ACCELERATION, now - _contributionStartedTime));
    bool contributed = false;
    // Asks for the whole batch, then half of it, and so on down to one.
    for (int count = static_cast<int>(batch); count >= 1; count /= 2) {
      // The contributor is asked for the whole count even if less is needed. With a batch of 8 and
      // 6 items in hand, 8 fails and 4 goes through.
      if (contributor.CanPopItem(required[i].first, count)) {
        ContributeToIndex(contributor, i, count);
        contributed = true;
        break;
      }
    }
    if (contributed) break;
  }
  // The exponent is the negated streak time: when the batch factor has reached 4, the wait is a
  // quarter of BatchInterval.
  _contributingTimeout =
      BatchInterval * std::pow(static_cast<float>(CONTRIBUTION_ACCELERATION),
                               static_cast<float>(_contributionStartedTime - now));

  if (HasSufficientContributions()) {
    // Read before the grade is raised, since the look-up uses Grade() + 1; afterwards it would
    // name the following grade's target.
    const GradeUpTarget reached = NextGradeUpTarget().first;
    _contributingTimeout = reached == GradeUpTarget::SelfGrade     ? SelfGradeUpPause
                           : reached == GradeUpTarget::PlayerSpeed ? PlayerGradeUpPause
                                                                   : OtherGradeUpPause;
    // The counts are cleared before the grade goes up, so OnGradeUp sees the new grade without the
    // old payments.
    target->SetContributions({});
    FillContributionsCountWhileNeeded();
    const int newGrade = target->Grade() + 1;
    target->SetGrade(newGrade);
    target->OnGradeUp(newGrade);
  }
  UpdateDisplayCounts();
}

void ContributionArea::ContributeToIndex(IContributor& contributor, size_t index, int count) {
  BaseContributable* target = contributeTarget.Get();
  if (!target || !target->IsContributable()) return;
  const auto [itemType, required] = NextRequiredContributions()[index];
  // A batch of 8 with 5 still missing becomes 5, so no more is taken than needed; the contributor
  // is then asked again for the smaller count.
  count = std::min(count, required - target->Contributions()[index]);
  if (!contributor.CanPopItem(itemType, count)) return;
  // Booked at once: a grade-up may follow while the objects are still in flight.
  target->Contributions()[index] += count;
  // Money has no object to fly, so it is deducted and the method ends here.
  if (itemType == ItemType::Money) {
    contributor.AddMoney(-count);
    return;
  }
  const engine::Vec3 destination = target->ReceivingItemPosition();
  const bool playSound = contributor.PlaySoundWhenContributing();
  engine::Ref<BaseContributable> receiver(target);
  for (int k = 0; k < count; ++k) {
    Collectable* item = contributor.PopItem(itemType);
    if (!item) continue;
    engine::Ref<Collectable> flying(item);
    tw::DOMove(item->transform(), destination, ItemFlightSeconds)
        .SetEase(tw::Ease::Linear)
        .SetLink(item->gameObject())
        .OnComplete([flying, receiver, playSound] {
          // Item and receiver can both vanish during the flight: without the item there is nothing
          // to do, without the receiver the item is destroyed here.
          Collectable* arrived = flying.Get();
          if (!arrived) return;
          if (playSound) ArrivalCue::Play(SE::FactoryShop);
          if (BaseContributable* r = receiver.Get())
            r->ReceiveContributionItemModel(*arrived);
          else
            arrived->gameObject().scene().Destroy(arrived->gameObject());
        });
  }
}

void ContributionArea::FillContributionsCountWhileNeeded() {
  BaseContributable* target = contributeTarget.Get();
  if (!target) return;
  const size_t needed = NextRequiredContributions().size();
  // Reading through the const view avoids the overload that throws without a state. In that case
  // the target counts as being at its highest grade, so needed is 0 and nothing is written.
  const BaseContributable& view = *target;
  while (view.Contributions().size() < needed)
    target->Contributions().push_back(0);
}

bool ContributionArea::HasSufficientContributions() const {
  const BaseContributable* target = contributeTarget.Get();
  if (!target || !target->IsContributable()) return false;
  const ContributionList& required = NextRequiredContributions();
  const auto& given = target->Contributions();
  // A count that is not in the list yet is taken as unpaid, so this also works before the list is
  // filled up.
  for (size_t i = 0; i < required.size(); ++i)
    if (i >= given.size() || given[i] < required[i].second) return false;
  return true;
}

ContributionList ContributionArea::AggregateRemainingRequiredItems() {
  FillContributionsCountWhileNeeded();
  ContributionList remains;
  const BaseContributable* target = contributeTarget.Get();
  if (!target) return remains;
  const auto& given = target->Contributions();
  // Paid entries stay in the list with 0, in the order of the requirements: 10 needed and 4 given
  // leaves 6.
  for (size_t i = 0; const auto& [itemType, required] : NextRequiredContributions())
    remains.emplace_back(itemType, std::max(0, required - given[i++]));
  return remains;
}

const ContributionList& ContributionArea::NextRequiredContributions() const {
  static const ContributionList none;
  const BaseContributable* target = contributeTarget.Get();
  if (!target || target->IsMaxGrade()) return none;
  const auto& table = target->RequiredContributions();
  const size_t next = static_cast<size_t>(target->Grade()) + 1;
  return next < table.size() ? table[next] : none;
}

GradeUpTargetEntry ContributionArea::NextGradeUpTarget() const {
  const BaseContributable* target = contributeTarget.Get();
  if (!target) return {GradeUpTarget::None, 0};
  const GradeUpTargetList targets = target->GradeUpTargets();
  // At the highest grade the index stays where it is: grade 3 of 3 reads entry 3, not 4.
  const int index = std::min(target->Grade() + 1, target->MaxGrade());
  if (index < 0 || static_cast<size_t>(index) >= targets.size()) return {GradeUpTarget::None, 0};
  return targets[static_cast<size_t>(index)];
}

void ContributionArea::UpdateDisplayCounts() {
  if (!contributionUI) return;
  const BaseContributable* target = contributeTarget.Get();
  if (!target || !target->IsContributable()) {
    contributionUI->Hide();
    return;
  }
  const auto [kind, number] = NextGradeUpTarget();
  contributionUI->Show(kind, number, AggregateRemainingRequiredItems());
}

void ContributionArea::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag(PlayerTag) || !contributionUI) return;
  if (const BaseContributable* target = contributeTarget.Get(); target && target->IsContributable())
    contributionUI->Expand();
}

void ContributionArea::OnTriggerExit(engine::Collider& other) {
  // Unlike on entering, the target is not asked, so the balloon also shrinks if contributions
  // closed in the meantime.
  if (other.gameObject().CompareTag(PlayerTag) && contributionUI) contributionUI->Shrink();
}
