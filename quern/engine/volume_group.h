#pragma once

#include <string>

#include "engine/scene/object.h"

namespace quern {

/// A volume that is kept in the preferences.
class volumeGroup {
public:
    static void describe(engine::TypeBuilder<volumeGroup>& type);

    float Volume() const { return _volume; }
    /// Clamps into 0..1.
    void setVolume(float volume);

    void SavePref() const;
    /// Takes the stored value as it is, or 1 when there is none.
    void LoadPref();

    std::string PrefId;

private:
    float _volume = 1;
};

}  // namespace quern
