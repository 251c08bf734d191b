#include "quern/engine/resources/resource_collection.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace quern {

resourceList::resourceList(std::string name, int capacity, std::unique_ptr<iResourceIdLookup> idLookup)
    : name(std::move(name)), idLookup(std::move(idLookup)) {
    _list.reserve(std::max(capacity, 0));
}

std::string resourceList::resourceTypeName() const {
    const std::string fullName = engine::dottedName(resourceType());
    return fullName.substr(fullName.rfind('.') + 1);
}

void resourceList::removeResource(std::string_view id) {
    const int index = findIndex(id);
    if (index < 0) throw std::runtime_error(fmt::format("Resource \"{}\" does not exist in collection.", id));
    _list.erase(_list.begin() + index);
}

bool resourceList::tryFindResource(std::string_view id, entry& resource) const {
    const auto found = std::ranges::find(_list, id, [this](const entry& listed) { return getResourceId(listed); });
    resource = id.empty() || found == _list.end() ? nullptr : *found;
    return static_cast<bool>(resource);
}

int resourceList::getValidResourcesCount() const {
    return static_cast<int>(std::ranges::count_if(_list, &entry::operator bool));
}

std::string resourceList::getResourceId(const entry& resource) const {
    return isElement(resource) ? idLookup->getResourceId(resource.get()) : std::string();
}

int resourceList::indexOfResource(const entry& resource) const {
    const std::string id = getResourceId(resource);
    for (int i = 0; i < count(); ++i) {
        if (getResourceId(_list[i]) == id) return i;
    }
    return -1;
}

void resourceList::addUnique(const entry& resource) {
    if (!resource) return;
    if (containsResource(resource)) {
        std::vector<std::string> ids;
        for (const entry& listed : _list) ids.push_back(getResourceId(listed));
        throw std::runtime_error(fmt::format("Resource \"{}\" already exist in collection.\n{}",
                                             getResourceId(resource), fmt::join(ids, " ")));
    }
    append(resource);
}

void resourceList::append(const entry& resource) {
    if (resource && !isElement(resource)) throw std::bad_cast();
    _list.push_back(resource);
}

}  // namespace quern
