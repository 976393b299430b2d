// IReceiver: a place on the field that takes items from a carrier standing in its trigger — a
// machine's intake, the goal tank, a contribution area, the bin. The carrier calls it each physics
// step it stays inside; what is taken, and how fast, is the receiver's own business.
#pragma once

class IContributor;

class IReceiver {
 public:
  virtual ~IReceiver() = default;
  // True when only a carrier that stands still is served (contribution areas and the bin).
  virtual bool ServesStandingContributorsOnly() const { return false; }
  // Called each physics step while a contributor stays inside.
  virtual void OnContributorStay(IContributor& contributor) = 0;
};
