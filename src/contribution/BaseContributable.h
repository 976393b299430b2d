// BaseContributable: the base of everything that grades up by contributions (factories, shops).
// The grade, the stage's highest grade and the counts handed in live in a saved record that the
// subclass attaches from the permanent store; before that, reads behave as "no state".
#pragma once

#include <vector>

#include "contribution/GradeUpTargetEntry.h"
#include "data/ContributionList.h"
#include "data/store/BaseContributableState.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

class Collectable;

class BaseContributable : public engine::Behaviour {
 public:
  // Entry g: what must all be given to go from grade g - 1 to g (entry 0 is never asked for).
  virtual const std::vector<ContributionList>& RequiredContributions() const = 0;
  // Entry g: what reaching grade g does.
  virtual GradeUpTargetList GradeUpTargets() const = 0;
  // The grade has just been raised to newGrade.
  virtual void OnGradeUp(int newGrade) = 0;
  // Whether contributions are accepted now.
  virtual bool IsContributable() const = 0;
  // Where contributed item objects fly to; by default one unit above the object's origin.
  virtual engine::Vec3 ReceivingItemPosition() const;
  // A contributed item object has arrived; by default it is destroyed.
  virtual void ReceiveContributionItemModel(Collectable& collectable);

  int Grade() const;
  void SetGrade(int grade);
  int MaxGrade() const;
  void SetMaxGrade(int maxGrade);
  // Grade() >= MaxGrade(), with one look-up of the saved record (asked every frame).
  bool IsMaxGrade() const;
  // Grade() and MaxGrade() with one look-up of the saved record.
  struct Grades {
    int grade = 0;     // Grade()
    int maxGrade = 0;  // MaxGrade()
  };
  Grades GradeAndMaxGrade() const;
  // The counts handed in towards the next grade: the saved record's own list, so changes made
  // through it are saved. Reading without a state gives an empty list; changing needs a state
  // (InvalidOperationException otherwise).
  const std::vector<int>& Contributions() const;
  std::vector<int>& Contributions();
  void SetContributions(std::vector<int> contributions);

 protected:
  // The saved record of this object, or null before it is attached.
  virtual Store::BaseContributableState* ContributableState() const = 0;

 private:
  Store::BaseContributableState& RequireState() const;
};
