#pragma once

// The framework's toolbox for float vectors, `quern::vmath`, in three parts.
#include "quern/geometry/vmath_cells.h"    // Grid cells, anchors, and tests against boxes and circles.
#include "quern/geometry/vmath_curves.h"   // Bezier curves, splines and ellipse outlines.
#include "quern/geometry/vmath_vectors.h"  // Lengths, products, comparing, rounding and interpolation.
