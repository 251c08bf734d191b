#pragma once

#include <string>
#include <vector>

#include "quern/core/list_chunked.h"
#include "quern/core/loop_mode.h"
#include "quern/engine/resources/resource.h"
#include "quern/engine/sprites/sprite_frame_reference.h"

namespace quern {

class binaryReader;
class binaryWriter;

/// The frames of one animation with their times, and how it loops. Its sheet owns it; it holds no playback state.
/// A frame number outside it throws `std::out_of_range`.
class spriteAnimation : public engine::Object, public iResource {
public:
    static constexpr int noEvent = -1;

    explicit spriteAnimation(Handle<iSpriteSheet> sheet = {}) : _sheet(std::move(sheet)) {}
    spriteAnimation(const xmlNode& fromNode, Handle<iSpriteSheet> sheet);

    /// What its sprite type calls it: "walk".
    const std::string& name() const override { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    /// What its sheet calls it: "hero.walk".
    std::string id() const override { return _resourceId; }

    /// Fills it from lists with one entry a frame. The events and offsets may be empty.
    void setData(const std::vector<std::string>& frameIds, std::vector<float> frameLengths,
                 std::vector<int> frameEvents = {}, std::vector<Vector2> frameOffsets = {},
                 const listChunked<Vector2>& anchorPoints = {});

    const std::vector<spriteFrameReference>& frames() const { return _frames; }
    const std::vector<float>& frameLengths() const { return _frameLengths; }
    const std::vector<int>& frameEvents() const { return _frameEvents; }
    const std::vector<Vector2>& offsets() const { return _frameOffsets; }
    const listChunked<Vector2>& anchorPoints() const { return _anchorPoints; }
    int frameCount() const { return static_cast<int>(_frames.size()); }
    auto begin() const { return _frames.begin(); }
    auto end() const { return _frames.end(); }

    /// How often it loops; -1 for ever.
    int loopCycles() const { return _loopCycles; }
    void setLoopCycles(int cycles) { _loopCycles = cycles; }
    quern::loopMode loopMode() const { return _loopMode; }
    void setLoopMode(quern::loopMode mode) { _loopMode = mode; }
    /// The frame that a loop starts from.
    int loopStart() const { return _loopStart; }
    void setLoopStart(int frame) { _loopStart = frame; }
    /// The animation that follows it, or none.
    const Handle<spriteAnimation>& next() const { return _nextAnimation; }
    void setNext(Handle<spriteAnimation> next) { _nextAnimation = std::move(next); }

    const spriteFrameReference& getFrame(int index) const { return _frames.at(index); }
    float getFrameLength(int index) const { return _frameLengths.at(index); }
    int getFrameEvent(int index) const { return _frameEvents.empty() ? noEvent : _frameEvents.at(index); }
    /// Only for an animation that has offsets.
    Vector2 getFrameOffset(int index) const { return _frameOffsets.at(index); }
    void getFrameData(int index, Vector2& offset, float& length, int& eventId) const;
    /// The nearest frame number that exists; 0 without frames.
    int clampFrame(int frame) const;

    /// Times are in seconds.
    float getTotalTime() const { return _totalLength; }
    float getTotalTimeInverse() const { return 1 / _totalLength; }
    /// When that frame starts.
    float getTimeToFrame(int index) const;
    /// How far into its present round it is at that time, in 0..1.
    float getPercent(float time) const;
    /// The frame shown at that time; the last one after the end, and -1 without frames.
    int sample(float time) const;

    /// The stored forms.
    xmlNode toXml() const;
    void fromXml(const xmlNode& node);
    void readAttributes(const xmlNode& node);
    void readFrames(const xmlNode& node);
    void writeBytes(binaryWriter& writer) const;
    void readBytes(binaryReader& reader, const Handle<iSpriteSheet>& sheet);
    /// Looks up the next animation that the stored form named. The sheet calls it again once it has read them all.
    void resolveNext();

private:
    void requireSheet() const;
    void clearFrames();
    void sumFrameLengths();

    std::string _name;
    std::string _resourceId;
    Handle<iSpriteSheet> _sheet;
    int _loopCycles = -1;
    quern::loopMode _loopMode = quern::loopMode::none;
    int _loopStart = 0;
    Handle<spriteAnimation> _nextAnimation;
    std::string _storedNextId;
    int _storedNextIndex = -1;
    std::vector<spriteFrameReference> _frames;
    std::vector<float> _frameLengths;
    std::vector<int> _frameEvents;
    std::vector<Vector2> _frameOffsets;
    listChunked<Vector2> _anchorPoints;
    float _totalLength = 0;
};

}  // namespace quern
