// GradeUpTargetEntry: what reaching one grade does, and the number its balloon shows with it.
#pragma once

#include <utility>
#include <vector>

#include "data/GradeUpTarget.h"

using GradeUpTargetEntry = std::pair<GradeUpTarget, int>;
using GradeUpTargetList = std::vector<GradeUpTargetEntry>;
