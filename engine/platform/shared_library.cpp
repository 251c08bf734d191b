/*
 * Opens libraries at run time and looks names up in them in the order they were given, so the
 * first library that has a name supplies it.
 */
#include "engine/platform/shared_library.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace engine {

SharedLibraries::SharedLibraries(std::initializer_list<const char*> fileNames) {
    for (const char* fileName : fileNames) {
        // Local, so that libraries loaded later do not resolve their own symbols from these.
        if (!handles_.emplace_back(dlopen(fileName, RTLD_LAZY | RTLD_LOCAL))) throw std::runtime_error(dlerror());
    }
}

void* SharedLibraries::findSymbol(const char* name) const {
    for (void* handle : handles_) {
        if (void* symbol = dlsym(handle, name)) return symbol;
    }
    throw std::runtime_error(std::string("No library has ") + name);
}

}  // namespace engine
