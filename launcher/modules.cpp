#include "launcher/modules.h"

namespace tovemark {

void registerModules([[maybe_unused]] engine::TypeRegistry& types) {}

}  // namespace tovemark
