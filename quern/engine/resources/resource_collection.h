#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/type_info.h"
#include "quern/engine/resources/resource.h"
#include "quern/engine/resources/resource_id_lookup.h"

namespace quern {

/// A list of resources of one kind, seen without its type.
class iResourceCollection {
public:
    virtual ~iResourceCollection() = default;

    /// The plain name of the element type, and the type itself.
    virtual std::string resourceTypeName() const = 0;
    virtual const std::type_info& resourceType() const = 0;

    /// Missing entries count too.
    virtual int count() const = 0;

    virtual void removeResource(std::string_view id) = 0;

    /// Whether an entry has the same id.
    virtual bool containsResource(const engine::Handle<engine::Object>& resource) const = 0;

    /// The first entry with that id; never a placeholder.
    virtual bool tryFindResource(std::string_view id, engine::Handle<engine::Object>& resource) const = 0;
};

/// All of `resourceCollection` that does not depend on the element type. Searches run from the front.
class resourceList : public iResourceCollection {
public:
    using entry = engine::Handle<engine::Object>;

    resourceList(std::string name, int capacity, std::unique_ptr<iResourceIdLookup> idLookup);

    std::string resourceTypeName() const override;
    int count() const override { return static_cast<int>(_list.size()); }

    /// Throws when there is no such entry.
    void removeResource(std::string_view id) override;

    bool containsResource(const entry& resource) const override { return indexOfResource(resource) >= 0; }
    bool tryFindResource(std::string_view id, entry& resource) const override;

    /// The live list.
    const std::vector<entry>& listHandle() const { return _list; }

    /// How many entries are present.
    int getValidResourcesCount() const;

    /// Empty for an object that is not of the element type.
    std::string getResourceId(const entry& resource) const;

    /// The index of the first entry with the same id, or -1.
    int indexOfResource(const entry& resource) const;
    int findIndex(std::string_view id) const { return idLookup->findIndexInList(_list, id); }

    /// Ignores none, and throws for an id that is there already.
    void addUnique(const entry& resource);

    /// Appends all, missing entries and repeated ids too. Throws `std::bad_cast` for one of another type.
    template <class T>
    void addResources(const std::vector<engine::Handle<T>>& resources) {
        _list.reserve(_list.size() + resources.size());
        for (const auto& resource : resources) append(resource.object());
    }
    void addResources(const resourceList& other) { addResources(std::vector(other._list)); }

    std::string name;  ///< For display.
    std::unique_ptr<iResourceIdLookup> idLookup;

protected:
    virtual bool isElement(const entry& object) const = 0;

private:
    void append(const entry& resource);

    std::vector<entry> _list;
};

/// A named list of resources that are found by id.
template <class TResource>
class resourceCollection final : public resourceList {
public:
    using resourceList::resourceList;

    const std::type_info& resourceType() const override { return typeid(TResource); }

    /// The entry at an index, which may be missing; throws `std::out_of_range` outside the list.
    engine::Handle<TResource> at(int index) const { return listHandle().at(index).template as<TResource>(); }

    /// A copy of the list without its missing entries.
    std::vector<engine::Handle<TResource>> present() const {
        std::vector<engine::Handle<TResource>> found;
        for (const entry& resource : listHandle()) {
            if (resource) found.push_back(resource.template as<TResource>());
        }
        return found;
    }

    std::string getId(const engine::Handle<TResource>& resource) const { return getResourceId(resource.object()); }

    /// Hands back the entry with that id, or the placeholder and false.
    bool tryFind(std::string_view id, engine::Handle<TResource>& resource) const { return tryFindOfType(id, resource); }

    /// The same among the entries that are a `T`.
    template <class T>
    bool tryFindOfType(std::string_view id, engine::Handle<T>& resource) const {
        const int index = id.empty() ? -1 : idLookup->template findIndexInListOfType<T>(listHandle(), id);
        resource = (index < 0 ? defaultPlaceholder : at(index)).template as<T>();
        return index >= 0;
    }

    /// Ignores none, and throws for an id that is there already.
    void addResource(const engine::Handle<TResource>& resource) { addUnique(resource.object()); }

    engine::Handle<TResource> defaultPlaceholder;

private:
    bool isElement(const entry& object) const override {
        return dynamic_cast<const TResource*>(object.get()) != nullptr;
    }
};

}  // namespace quern
