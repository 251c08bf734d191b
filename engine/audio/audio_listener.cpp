/*
 * Keeps the enabled listeners in the order they were enabled, and one volume and one pause flag
 * that belong to no listener and so outlast them all.
 */
#include "engine/audio/audio_listener.h"

#include <vector>

#include "engine/math/scalar.h"

namespace engine {
namespace {

std::vector<AudioListener*> enabledListeners;
float globalVolume = 1;
bool globalPause = false;

}  // namespace

Handle<AudioListener> AudioListener::current() {
    return enabledListeners.empty() ? nullptr : enabledListeners.back();
}

float AudioListener::volume() {
    return globalVolume;
}

void AudioListener::setVolume(float volume) {
    globalVolume = clamp01(volume);
}

bool AudioListener::isPaused() {
    return globalPause;
}

void AudioListener::setPaused(bool paused) {
    globalPause = paused;
}

void AudioListener::onEnable() {
    enabledListeners.push_back(this);
}

void AudioListener::onDisable() {
    // When the newest listener goes, current() falls back to the one enabled before it.
    std::erase(enabledListeners, this);
}

}  // namespace engine
