#pragma once

#include "quern/localization/language_database.h"

namespace quern {

/// A component that joins the database's listeners on its first frame, and follows it from then on even while disabled.
class languageListener : public engine::Component, public ILanguageDependent {
public:
    virtual void CacheComponents() = 0;

    void onWake() override { CacheComponents(); }
    void onFirstFrame() override { languageDatabase::Current->Listeners.emplace_back(this); }
};

}  // namespace quern
