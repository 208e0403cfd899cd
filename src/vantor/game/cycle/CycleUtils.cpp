#include "vantor/game/cycle/CycleUtils.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace vantor {

std::string classNameOf(const Object& object) {
    const char* mangled = typeid(object).name();
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : mangled;
}

void assignRegistry(Weak<IRegistry>& held, IRegistry* registry) {
    if (held && registry) {
        throw Error("Register before unregister.");
    }
    held = registry;
}

} // namespace vantor
