#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace quern {

/// The rule by which a collection knows its entries.
class iResourceIdLookup {
public:
    using entries = std::span<const engine::Handle<engine::Object>>;
    using typeTest = bool (*)(const engine::Object* entry);

    virtual ~iResourceIdLookup() = default;

    /// Empty for none, and for an object that has no id under this rule.
    virtual std::string getResourceId(const engine::Object* resource) const = 0;

    /// The index of the first entry that answers to `id`, or -1.
    int findIndexInList(entries list, std::string_view id) const { return findIndex(list, id, nullptr); }

    /// The same among the entries that are a `T`.
    template <class T>
    int findIndexInListOfType(entries list, std::string_view id) const {
        return findIndex(list, id,
                         [](const engine::Object* entry) { return dynamic_cast<const T*>(entry) != nullptr; });
    }

private:
    virtual bool answersTo(const engine::Object& entry, std::string_view id) const = 0;

    int findIndex(entries list, std::string_view id, typeTest isWanted) const;
};

/// For the framework's resources, which carry their own id.
class quernResourceIdLookup final : public iResourceIdLookup {
public:
    std::string getResourceId(const engine::Object* resource) const override;

private:
    bool answersTo(const engine::Object& entry, std::string_view id) const override;
};

/// For engine objects. Searches go by name, also where `getResourceId` prefers an id of the object's own.
class plinthResourceIdLookup final : public iResourceIdLookup {
public:
    std::string getResourceId(const engine::Object* resource) const override;

private:
    bool answersTo(const engine::Object& entry, std::string_view id) const override { return entry.name() == id; }
};

}  // namespace quern
