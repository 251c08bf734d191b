/*
 * Keeps one list of lines for the whole program, which draw() sends to Immediate as vertex pairs
 * and age() shortens as time passes. Lines are collected and age even while they are not shown.
 */
#include "engine/graphics/debug_draw.h"

#include "engine/graphics/immediate.h"
#include "engine/scene/redraw.h"

namespace engine {
namespace {

std::vector<DebugDraw::Line> livingLines;
bool linesShown = false;

}  // namespace

void DebugDraw::line(Vector3 start, Vector3 end, Color color, float duration) {
    redraw::mark();
    livingLines.push_back({start, end, color, duration});
}

void DebugDraw::ray(Vector3 start, Vector3 direction, Color color, float duration) {
    redraw::mark();
    line(start, start + direction, color, duration);
}

const std::vector<DebugDraw::Line>& DebugDraw::lines() {
    return livingLines;
}

void DebugDraw::clear() {
    livingLines.clear();
}

void DebugDraw::setShown(bool shown) {
    redraw::mark();
    linesShown = shown;
}

void DebugDraw::draw() {
    if (!linesShown) return;

    Immediate::begin(Primitive::Lines);
    for (const Line& line : livingLines) {
        Immediate::color(line.color);
        Immediate::vertex(line.start);
        Immediate::vertex(line.end);
    }
    Immediate::end();
}

void DebugDraw::age(float seconds) {
    if (linesShown && !livingLines.empty()) redraw::mark();
    // With steps of 0.02, a line of 0.05 goes at the third call. One of 0 goes at the first, even
    // if no time passed, so draw() must come before age() in a frame.
    for (Line& line : livingLines) line.duration -= seconds;
    std::erase_if(livingLines, [](const Line& line) { return line.duration <= 0; });
}

}  // namespace engine
