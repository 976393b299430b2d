/*
 * Forwards each access to the grades and counts to the record that ContributableState returns.
 * Reads fall back to zeros or an empty list while that is null; writes go through RequireState and
 * throw instead.
 */
#include "contribution/BaseContributable.h"

#include "engine/core/Scene.h"
#include "game/Collectable.h"

engine::Vec3 BaseContributable::ReceivingItemPosition() const {
  return transform().position() + engine::Vec3(0, 1, 0);
}

void BaseContributable::ReceiveContributionItemModel(Collectable& collectable) {
  scene().Destroy(collectable.gameObject());
}

Store::BaseContributableState& BaseContributable::RequireState() const {
  auto* state = ContributableState();
  if (!state)
    throw engine::InvalidOperationException("'" + name() +
                                            "' has no contributable state attached.");
  return *state;
}

int BaseContributable::Grade() const {
  auto* state = ContributableState();
  return state ? state->grade : 0;
}

void BaseContributable::SetGrade(int grade) {
  RequireState().grade = grade;
}

int BaseContributable::MaxGrade() const {
  auto* state = ContributableState();
  return state ? state->maxGrade : 0;
}

// Without a state both numbers are 0, so 0 >= 0 makes this true.
bool BaseContributable::IsMaxGrade() const {
  const Grades g = GradeAndMaxGrade();
  return g.grade >= g.maxGrade;
}

BaseContributable::Grades BaseContributable::GradeAndMaxGrade() const {
  const auto* state = ContributableState();
  return state ? Grades{state->grade, state->maxGrade} : Grades{};
}

void BaseContributable::SetMaxGrade(int maxGrade) {
  RequireState().maxGrade = maxGrade;
}

// The static empty list gives the returned reference something to refer to that outlives the call.
const std::vector<int>& BaseContributable::Contributions() const {
  static const std::vector<int> none;
  const auto* state = ContributableState();
  return state ? state->contributions : none;
}

// On a non-const object even a mere read comes here and throws without a state; read through a
// const reference to get the overload above.
std::vector<int>& BaseContributable::Contributions() {
  return RequireState().contributions;
}

void BaseContributable::SetContributions(std::vector<int> contributions) {
  RequireState().contributions = std::move(contributions);
}
