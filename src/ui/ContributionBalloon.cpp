/*
 * Builds the balloon by switching ready-made parts on and off: Show hides them all, lights one
 * frame chosen by grade-up kind and row count, adds the level text or player icon, then fills the
 * rows. UpdateRequiredCounts alone refreshes counts while the same balloon stays up; it hides no
 * surplus rows, so a shorter list needs Show.
 */
#include "ui/ContributionBalloon.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/ui/Text.h"
#include "ui/ItemCountRow.h"
#include "ui/SmoothScaler.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& part, bool active) {
  if (part) part->SetActive(active);
}
}  // namespace

std::string ContributionBalloon::GradeText(int grade) {
  return fmt::format(fmt::runtime(GradeTextFormat), grade);
}

void ContributionBalloon::Show(GradeUpTarget target, int grade, const ContributionList& remains) {
  if (remains.empty()) {
    Hide();
    return;
  }
  gameObject().SetActive(true);
  HideAllParts();

  const std::vector<engine::Ref<engine::GameObject>>* frames = &balloonsForFacility;
  // A self grade-up to grade 1 takes the plain frame, matching the missing level text below;
  // PlayerSpeed keeps the facility default.
  if (target == GradeUpTarget::SelfGrade)
    frames = grade == 1 ? &balloonsPlain : &balloonsForGradeUp;
  else if (target == GradeUpTarget::BuildDirectSalesTable)
    frames = &balloonsPlain;
  // Three remaining items light element 2. The early return for an empty list keeps the index from
  // wrapping below zero; with more items than frames, no frame shows.
  if (remains.size() <= frames->size()) SetActive((*frames)[remains.size() - 1], true);

  if (!engine::math::Approximately(_shrinkRatio, RestShrinkRatio)) {
    _shrinkRatio = RestShrinkRatio;
    if (auto* scaler = GetComponent<SmoothScaler>())
      scaler->SetScaleImmediately(_shrinkRatio * BalloonsScaleFactor);
  }

  switch (target) {
    case GradeUpTarget::None:
    case GradeUpTarget::BuildDirectSalesTable:
      break;
    case GradeUpTarget::SelfGrade:
      if (grade >= 2 && gradeText) {
        gradeText->gameObject().SetActive(true);
        gradeText->SetText(GradeText(grade));
      }
      break;
    case GradeUpTarget::PlayerSpeed:
      if (grade == 1) SetActive(iconPlayerGrade2, true);
      if (grade == 2) SetActive(iconPlayerGrade3, true);
      break;
    default:
      throw engine::ArgumentOutOfRangeException(
          "target",
          fmt::format("No balloon shows the grade-up target {}.", static_cast<int>(target)));
  }
  UpdateRequiredCounts(remains);
}

void ContributionBalloon::UpdateRequiredCounts(const ContributionList& remains) {
  // Stops at the shorter list: with four items and three rows, the fourth item is not shown.
  for (size_t i = 0; i < remains.size() && i < itemCountRows.size(); ++i)
    if (itemCountRows[i]) itemCountRows[i]->Show(remains[i].first, remains[i].second);
}

void ContributionBalloon::Hide() {
  gameObject().SetActive(false);
}

void ContributionBalloon::HideAllParts() {
  SetActive(iconPlayerGrade2, false);
  SetActive(iconPlayerGrade3, false);
  if (gradeText) gradeText->gameObject().SetActive(false);
  for (const auto* frames : {&balloonsPlain, &balloonsForGradeUp, &balloonsForFacility})
    for (const auto& frame : *frames)
      SetActive(frame, false);
  for (const auto& row : itemCountRows)
    if (row) row->Hide();
}
