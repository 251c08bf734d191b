#pragma once

#include "quern/core/point2.h"

namespace quern {

/// The state of a cell-by-cell walk along a line.
class lineStepper2 {
public:
    /// Prepares the walk from (x1, y1) to (x2, y2).
    void initializeLine(float x1, float y1, float x2, float y2);

    /// Goes back to the first cell.
    void reset();

    bool isSteep = false;  ///< The line spans more of y than of x.
    float startError = 0;
    float error = 0;
    int _steps = 0;  ///< Steps taken.
    int maxLineSteps = 0;
    point2 direction;   ///< The sign of the walk on each axis; never 0.
    float dirAbsX = 0;  ///< The larger span.
    float dirAbsY = 0;  ///< The smaller span.
    point2 startPosition;
    point2 position;
};

}  // namespace quern
