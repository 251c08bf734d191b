/*
 * Fills an animation from lists, XML or a binary record, writes the two stored forms and answers
 * which frame is shown at a time. Frames, lengths, events and offsets are parallel lists under one
 * frame number; an empty event or offset list means that no frame has any. Each way of filling
 * them ends by summing the lengths, since the time queries use that total. Frame ids and the link
 * to the next animation are resolved through the sheet, so it has to be set before reading.
 */
#include "quern/engine/sprites/sprite_animation.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/platform/log.h"
#include "quern/core/plinth_binary_serialization.h"
#include "quern/core/plinth_xml.h"
#include "quern/engine/sprites/sprite_sheet_base.h"

namespace quern {
namespace {

// What the frames of a binary record carry besides their index and time.
constexpr int contentEvents = 4;
// Content values are bits that can be combined: a record with both events and offsets stores 4 | 8
// = 12.
constexpr int contentOffsets = 8;
// A frame entry has at least a 4-byte index and a 4-byte length. The count is read with this size
// as its lower bound per entry.
constexpr std::size_t smallestFrameEntry = 8;

// An absent attribute means `none`. A value that is no loop mode is reported again with the value
// and the node's text, so that the faulty entry can be found in the data.
loopMode readLoopMode(const xmlNode& node) {
    try {
        return node.tryGetAttributeEnum("loopType", loopMode::none);
    } catch (const std::invalid_argument&) {
        throw std::runtime_error(fmt::format("Couldnt get enum value \"{}\" in node:\n{}",
                                             node.getAttribute("loopType").value(), xmlNode(node).ToString()));
    }
}

}  // namespace

// The sheet is stored before the node is read, because reading looks up frames in it.
spriteAnimation::spriteAnimation(const xmlNode& fromNode, Handle<iSpriteSheet> sheet) : _sheet(std::move(sheet)) {
    fromXml(fromNode);
}

// The lists must have one length per id: the ids decide the frame count, and a shorter length list
// makes later queries throw.
void spriteAnimation::setData(const std::vector<std::string>& frameIds, std::vector<float> frameLengths,
                              std::vector<int> frameEvents, std::vector<Vector2> frameOffsets,
                              const listChunked<Vector2>& anchorPoints) {
    _frameLengths = std::move(frameLengths);
    _frameEvents = std::move(frameEvents);
    _frameOffsets = std::move(frameOffsets);
    _anchorPoints.copy(anchorPoints);

    _frames.clear();
    for (const std::string& id : frameIds) {
        _frames.push_back(_sheet->findFrame(id));
        // A frame that is not found stays in the list as a null reference. Dropping it would shift
        // the later frames against their lengths and events.
        if (_frames.back().isNull()) engine::logWarning(fmt::format("Frame: \"{}\" is missing.", id));
    }
    sumFrameLengths();
}

void spriteAnimation::getFrameData(int index, Vector2& offset, float& length, int& eventId) const {
    // `getFrameOffset` throws on an empty list, so an animation without offsets is given a zero
    // offset here.
    offset = _frameOffsets.empty() ? Vector2{} : getFrameOffset(index);
    length = getFrameLength(index);
    eventId = getFrameEvent(index);
}

int spriteAnimation::clampFrame(int frame) const {
    // The order of the two limits matters without frames: the upper limit is then -1, and the
    // outer `max` still gives 0.
    return std::max(0, std::min(frame, frameCount() - 1));
}

// Adds up the lengths of the frames before this one. An index past the end gives the full length,
// and a negative one gives 0.
float spriteAnimation::getTimeToFrame(int index) const {
    float time = 0;
    for (int frame = 0; frame < std::min(index, frameCount()); ++frame) time += getFrameLength(frame);
    return time;
}

float spriteAnimation::getPercent(float time) const {
    if (_totalLength <= 0) return 0;
    // A total of 2 s and a time of 5 s leave 1 s of the present round, so 0.5. A time equal to the
    // total is not wrapped and gives 1. The check above keeps the inverse from dividing by zero.
    return getTotalTimeInverse() * (time > _totalLength ? std::fmod(time, _totalLength) : time);
}

int spriteAnimation::sample(float time) const {
    float frameEnd = 0;
    for (int frame = 0; frame < frameCount(); ++frame) {
        frameEnd += getFrameLength(frame);
        // A frame ends just before the next begins: with lengths 0.5 and 0.25, time 0.5 already
        // shows frame 1. A frame of length 0 is passed over.
        if (frameEnd > time) return frame;
    }
    return frameCount() - 1;
}

xmlNode spriteAnimation::toXml() const {
    xmlNode node("animation");
    node.createAttribute("resourceId", _resourceId);
    node.createAttribute("name", _name);
    node.createAttribute("loopCycles", _loopCycles);
    node.createAttribute("loopType", _loopMode);
    node.createAttribute("loopStart", _loopStart);
    if (_nextAnimation) node.createAttribute("next", _nextAnimation->id());

    for (int frame = 0; frame < frameCount(); ++frame) {
        xmlNode& link = node.add(_frames[frame].saveLink());
        link.createAttribute("time", getFrameLength(frame));
        if (getFrameEvent(frame) != noEvent) link.createAttribute("event", getFrameEvent(frame));
        if (!_frameOffsets.empty()) plinthXml::setVector2(link.createAttribute("offset"), getFrameOffset(frame));
    }
    return node;
}

// Attributes come first, because `readFrames` limits the loop start they set to the number of
// frames.
void spriteAnimation::fromXml(const xmlNode& node) {
    readAttributes(node);
    readFrames(node);
}

void spriteAnimation::readAttributes(const xmlNode& node) {
    _resourceId = node.getAttribute("resourceId").value();
    _name = node.getAttribute("name").value();
    _loopCycles = node.tryGetAttributeInt("loopCycles", -1);
    _loopMode = readLoopMode(node);
    _loopStart = node.tryGetAttributeInt("loopStart", 0);
    _storedNextId = node.tryGetAttributeString("next", "");
    _storedNextIndex = -1;
    resolveNext();
}

void spriteAnimation::readFrames(const xmlNode& node) {
    clearFrames();
    for (int frame = 0; frame < node.count(); ++frame) {
        const xmlNode& link = node[frame];
        const std::string id = link.getAttribute("frame").value();
        _frames.push_back(id == spriteFrameReference::NULL_NAME ? spriteFrameReference() : _sheet->findFrame(id));
        _frameLengths.push_back(link.getAttribute("time").valueFloat());

        if (const xmlAttribute* event = link.tryGetAttribute("event")) {
            // The list is made at the first event found, with `noEvent` for the rest: event 7 on
            // the second of three frames gives -1, 7, -1. Without events it stays empty.
            _frameEvents.resize(node.count(), noEvent);
            _frameEvents[frame] = event->valueInt();
        }
        if (const xmlAttribute* offset = link.tryGetAttribute("offset")) {
            _frameOffsets.resize(node.count());
            _frameOffsets[frame] = plinthXml::getVector2(*offset);
        }
    }
    sumFrameLengths();
    _loopStart = clampFrame(_loopStart);
}

// The order of the fields is the format: `readBytes` must read the same fields in the same order,
// so change both together.
void spriteAnimation::writeBytes(binaryWriter& writer) const {
    requireSheet();
    // A list that holds nothing but `noEvent`, or nothing but zero offsets, is left out of the
    // record and comes back as an empty list.
    const bool hasEvents = std::ranges::any_of(_frameEvents, [](int event) { return event != noEvent; });
    const bool hasOffsets = std::ranges::any_of(_frameOffsets, [](Vector2 v) { return v.x != 0 || v.y != 0; });

    writer.writeString(_resourceId);
    writer.writeString(_name);
    writer.writeInt32((hasEvents ? contentEvents : 0) | (hasOffsets ? contentOffsets : 0));
    writer.writeInt32(_loopCycles);
    writer.writeByte(static_cast<std::uint8_t>(_loopMode));
    writer.writeInt32(_loopStart);
    writer.writeInt32(frameCount());
    for (int frame = 0; frame < frameCount(); ++frame) {
        writer.writeInt32(_frames[frame].index);
        writer.writeFloat(getFrameLength(frame));
        if (hasEvents) writer.writeInt32(getFrameEvent(frame));
        if (hasOffsets) plinthBinarySerialization::Write(writer, getFrameOffset(frame));
    }
    // The next animation is stored by its position in the sheet, so the sheet's animations must be
    // read back in the order in which they were written.
    writer.writeInt32(_sheet->indexOfAnimation(_nextAnimation));
}

void spriteAnimation::readBytes(binaryReader& reader, const Handle<iSpriteSheet>& sheet) {
    _sheet = sheet;
    requireSheet();

    _resourceId = reader.readString();
    _name = reader.readString();
    const int content = reader.readInt32();
    _loopCycles = reader.readInt32();
    _loopMode = static_cast<quern::loopMode>(reader.readByte());
    _loopStart = reader.readInt32();

    clearFrames();
    for (int left = reader.readCount(smallestFrameEntry); left > 0; --left) {
        _frames.push_back(_sheet->checkedReference(reader.readInt32()));
        _frameLengths.push_back(reader.readFloat());
        // The content bits apply to the whole record: when one is set, every frame carries that
        // value, and skipping it would misplace all later reads.
        if (content & contentEvents) _frameEvents.push_back(reader.readInt32());
        if (content & contentOffsets) _frameOffsets.push_back(plinthBinarySerialization::ReadVector2(reader));
    }
    sumFrameLengths();
    _loopStart = clampFrame(_loopStart);

    // `resolveNext` prefers an id to an index, so an id left from an earlier XML read has to go.
    _storedNextId.clear();
    _storedNextIndex = reader.readInt32();
    resolveNext();
}

// Can be repeated, because the stored id and index are kept. If animation 0 names animation 3
// while the sheet has read just one, the link is null at first and found by the later call. Each
// call also replaces a link made with `setNext`.
void spriteAnimation::resolveNext() {
    _nextAnimation = nullptr;
    if (!_storedNextId.empty()) {
        _nextAnimation = _sheet->findSpriteAnimation(_storedNextId);
    } else if (_storedNextIndex >= 0 && _storedNextIndex < std::ssize(_sheet->animations())) {
        _nextAnimation = _sheet->animations()[_storedNextIndex].get();
    }
}

void spriteAnimation::requireSheet() const {
    if (!_sheet) throw std::logic_error("Can't serialize without Sheet assigned");
}

// Empties the parallel lists together so that their frame numbers keep matching. The total length
// is stale until `sumFrameLengths` runs.
void spriteAnimation::clearFrames() {
    _frames.clear();
    _frameLengths.clear();
    _frameEvents.clear();
    _frameOffsets.clear();
}

void spriteAnimation::sumFrameLengths() {
    // The start value 0.0 makes the sum run in double, which keeps rounding errors from building
    // up over many short frames.
    _totalLength = static_cast<float>(std::accumulate(_frameLengths.begin(), _frameLengths.end(), 0.0));
}

}  // namespace quern
