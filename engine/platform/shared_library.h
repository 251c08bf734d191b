#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

/// Libraries that are loaded when they are first needed instead of at start-up, and then stay.
class SharedLibraries {
public:
    /// Throws `std::runtime_error` when one is not installed.
    SharedLibraries(std::initializer_list<const char*> fileNames);

    /// The function of that name in any of them; throws when there is none.
    template <class Function>
    Function* find(const char* name) const {
        return reinterpret_cast<Function*>(findSymbol(name));
    }

private:
    void* findSymbol(const char* name) const;

    std::vector<void*> handles_;
};

}  // namespace engine

/// A function that a header declares, taken from the `SharedLibraries` that `libraries()` gives.
#define LOADED(function)                                                            \
    ([] {                                                                           \
        static auto* const found = libraries().find<decltype(function)>(#function); \
        return found;                                                               \
    }())
