#pragma once

#include "games/puzzle/paint/canvas_game.h"
#include "games/puzzle/paint/paint_bucket.h"
#include "games/puzzle/paint/paint_fill_set.h"
#include "quern/audio/audio_reference.h"

namespace quern {
class spriteQuad;
}

namespace tovemark {

/// A paint game with a bucket and pictures to colour.
class coloringGame : public canvasGame {
public:
    static constexpr int noPicture = -1;

    static void describe(engine::TypeBuilder<coloringGame>& type);

    int currentSetIndex() const { return _currentSet; }

    void initializeGame() override;
    /// The first picture, on a white canvas, with white paint and the brush.
    void resetGame() override;
    /// Steps to the neighbouring picture and clears the canvas. Before the first one comes the blank canvas.
    void nextLevel() override;
    void PreviousLevel();
    /// A tap with the bucket.
    void FloodFill(engine::Vector2 world);

    bool assignPointer(quern::inputPointer2& pointer) override;

    std::vector<PaintFillSet> Sets;
    std::vector<int> IndexOrder;        ///< The order of `Sets`; as they are listed when empty.
    Handle<quern::spriteQuad> TopQuad;  ///< Shows the picture's lines.
    quern::audioReference TrashSound;
    quern::audioReference ColorSelectSound;

protected:
    void buildCanvas(const canvasSettings& settings, int fillCapacity);
    /// Also unloads the pictures.
    void releaseCanvas() override;

    /// Null on the blank canvas.
    PaintFillSet* CurrentSet();
    int lastSet() const { return static_cast<int>(IndexOrder.empty() ? Sets.size() : IndexOrder.size()) - 1; }
    /// Replaces the picture and clears the canvas.
    void choose(int set);
    /// Loads and shows the current picture.
    virtual void UpdateSet();
    /// Sizes and places `TopQuad`, and gives the canvas pixel under its bottom left corner.
    virtual quern::point2 UpdateRef(const PaintFillSet& set) = 0;

    virtual void fillBlank(quern::point2 pixel) = 0;
    virtual void fillPicture(engine::Vector2 world, const placedPicture& picture) = 0;
    /// Takes the colour of a palette button.
    void pickColor(quern::iGuiClickable& button);

    std::unique_ptr<paintBucket> _bucket;
    int _currentSet = noPicture;
    quern::point2 _outlineOffsetMin;
};

}  // namespace tovemark
