#pragma once

#include "quern/engine/component_extended.h"

namespace quern {

/// The base of controls and small behaviours: a framework component that has no state to save or clone, and that is
/// as large as it looks.
class quernBehaviour : public componentExtended {
public:
    /// The renderer's bounds, else the collider's, else a point.
    engine::Bounds getBounds3() const override;

    void onInitialize(iCloneable*) override {}
    void onCreated(iCloneable*) override {}
    void clone(iCloneable*) override {}

    /// Both are an empty element named after the class.
    xmlNode toXml() const override;
    xmlNode saveStateXml() const override;
    void fromXml(const xmlNode&) override {}
    void loadStateXml(const xmlNode&) override {}
};

}  // namespace quern
