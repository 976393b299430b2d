// ContributionBalloon: the sign over a contributable listing what its next grade still needs, one
// row per required item with the count still missing. The frame depends on what the grade-up
// does; a self grade-up beyond the first adds the level it reaches, a player grade-up the icon of
// the player grade it grants. Small while the player is away, full size while the player stands
// in its contribution area.
#pragma once

#include <string>
#include <vector>

#include "data/ContributionList.h"
#include "data/GradeUpTarget.h"
#include "engine/core/Object.h"
#include "ui/ScalingBalloon.h"

namespace engine::ui {
class Text;
}
class ItemCountRow;

class ContributionBalloon : public ScalingBalloon {
 public:
  static constexpr float RestShrinkRatio = 0.75f;  // the rest size that Show restores
  // The level text: the word, and the grade a third larger.
  static constexpr const char* GradeTextFormat = "LEVEL<size=133%>{}</size>";

  ContributionBalloon() : ScalingBalloon(RestShrinkRatio) {}

  engine::Ref<engine::GameObject> iconPlayerGrade2;  // a player grade-up to grade 1
  engine::Ref<engine::GameObject> iconPlayerGrade3;  // a player grade-up to grade 2
  engine::Ref<engine::ui::Text> gradeText;           // the level of a self grade-up
  // Frames by number of rows (element k for k + 1 rows): plain, self grade-ups beyond the
  // first, and grade-ups of something else (the player).
  std::vector<engine::Ref<engine::GameObject>> balloonsPlain;
  std::vector<engine::Ref<engine::GameObject>> balloonsForGradeUp;
  std::vector<engine::Ref<engine::GameObject>> balloonsForFacility;
  std::vector<engine::Ref<ItemCountRow>> itemCountRows;  // the rows, in display order

  // Shows what reaching grade (a grade-up of kind target) still needs; an empty list hides the
  // balloon. Targets that nothing grades up (BuildMill, AddWorker, ...) are an
  // ArgumentOutOfRangeException("target").
  void Show(GradeUpTarget target, int grade, const ContributionList& remains);
  // Row i shows remains[i], also when its count is 0.
  void UpdateRequiredCounts(const ContributionList& remains);
  void Hide();

  // The level text for a grade: "LEVEL<size=133%>2</size>".
  static std::string GradeText(int grade);

 private:
  void HideAllParts();
};
