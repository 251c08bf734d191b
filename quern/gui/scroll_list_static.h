#pragma once

#include "quern/gui/scroll_list_base.h"

namespace quern {

/// A list whose content is placed by hand, and that stops wherever it comes to rest.
class scrollListStatic : public scrollListBase {
public:
    static void describe(engine::TypeBuilder<scrollListStatic>& type);

    void Clear() override;
    void Add(const Handle<control>& element) override;
    void Remove(const Handle<control>& element) override;
    /// Sets the range as for evenly spaced elements. It lasts until the next `updateBounds`, which every touch causes.
    void FitScrollBoundAroundContainedControls(float spacing) { fitScrollBound(spacing); }

    void onFirstFrame() override;
    void onFrame() override;

private:
    void setForwarders(const Handle<control>& forwarder);
};

}  // namespace quern
