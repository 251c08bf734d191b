/*
 * Describes menu buttons and arranges them in a grid once, on waking. The grid tries each possible
 * number of rows, keeps the one that allows the largest scale, and then centres the rows.
 */
#include "app/hubs/menu_entry.h"

#include <algorithm>

#include "app/components/app_utils.h"

namespace tovemark {

namespace {

constexpr float screenHeight = 768;
/// On a wide screen the columns move apart by at most this factor.
constexpr float widestSpread = 1.2f;

// Rounds up: 7 children in rows of 3 need (7 + 2) / 3 = 3. Swapping rows and columns works alike.
int rowsFor(int count, int columns) {
    return (count + columns - 1) / columns;
}

}  // namespace

void menuEntry::describe(engine::TypeBuilder<menuEntry>& type) {
    type.field("Game", &menuEntry::Game)
        .field("SceneGame", &menuEntry::SceneGame)
        .field("Scene", &menuEntry::Scene)
        .field("Standalone", &menuEntry::Standalone)
        .field("OwnBackButtons", &menuEntry::OwnBackButtons);
}

void menuGrid::describe(engine::TypeBuilder<menuGrid>& type) {
    type.field("Cell", &menuGrid::Cell)
        .field("Height", &menuGrid::Height)
        .field("SideMargin", &menuGrid::SideMargin)
        .field("MaxScale", &menuGrid::MaxScale)
        .field("MaxWidth", &menuGrid::MaxWidth);
}

void menuGrid::onWake() {
    componentExtended::onWake();
    const int count = transform().childCount();
    float width = screenHeight * appUtils::aspectRatio() - 2 * SideMargin;
    if (MaxWidth > 0) width = std::min(width, MaxWidth);

    int rows = 1;
    float scale = 0;
    for (int tried = 1; tried <= count; ++tried) {
        const float fit = std::min({width / (Cell.x * rowsFor(count, tried)), Height / (Cell.y * tried), MaxScale});
        // On a tie the smaller number of rows stays. With a width of 944 and the default sizes,
        // six children fit at about 0.61 in one row, 1.12 in two and 0.74 in three, so two rows
        // win.
        if (fit <= scale) continue;
        scale = fit;
        rows = tried;
    }
    // Without children the scale is still 0, and the divisions below would fail.
    if (count == 0) return;
    transform().setLocalScale({scale, scale, 1});

    const int columns = rowsFor(count, rows);
    const float stepX = std::min(width / scale / columns, Cell.x * widestSpread);
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // The last row may be short and is centred by its own count: two children lie at -0.5 and
        // 0.5 steps.
        const int inRow = std::min(columns, count - row * columns);
        engine::Transform& child = transform().child(i);
        child.setLocalPosition(
            {(i % columns - (inRow - 1) / 2.f) * stepX, ((rows - 1) / 2.f - row) * Cell.y, child.localPosition().z});
    }
}

}  // namespace tovemark
