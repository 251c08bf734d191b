#include "vantu/tools/module.h"

#include "vantu/tools/scroll_view.h"

namespace vantu {

void registerTools(engine::TypeRegistry& types) {
    types.add<VantuScrollView>();
}

}  // namespace vantu
