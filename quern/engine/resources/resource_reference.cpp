/*
 * Looks a resource id up in the sending package, or in the shared database when the sender is no
 * package; a miss in the package is not retried here.
 */
#include "quern/engine/resources/resource_reference.h"

#include "quern/engine/resources/resource_database.h"

namespace quern {

engine::Handle<engine::Object> findReferencedResource(std::string_view id, iObject* sender) {
    if (auto* package = dynamic_cast<resourcePackage*>(sender)) return package->tryFindResource(id);
    return resourceDatabase::singleton ? resourceDatabase::singleton->tryFindResource(id) : nullptr;
}

}  // namespace quern
