// ContributionList: what has to be handed in for one grade, as (item kind, count) pairs in order.
#pragma once

#include <utility>
#include <vector>

#include "data/ItemType.h"

// One required kind and how many of it.
using RequiredContribution = std::pair<ItemType, int>;
// Every requirement of one grade, in the order they are handed in.
using ContributionList = std::vector<RequiredContribution>;
