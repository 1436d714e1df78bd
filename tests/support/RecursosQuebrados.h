#pragma once
// Form resources of the tests' own that do not fit their forms (recursos_quebrados/: the
// bordereau record screen with a property misspelt, the closing-period dialog of the parameter
// editor with a component class missing), in the library korva_test_recursos_quebrados, which
// registers them with Qt when it is loaded. Qt reads a resource from the first registration that
// has it, so:
// - korva-host runs with them when the library is preloaded (`AmbienteDoHost`): it is registered
//   before the host loads a plug-in;
// - a test program, whose libraries registered theirs when it started, takes its own library's
//   registration back for the scope of a `TRecursosQuebrados`, loads the tests' library and
//   registers its own again behind it.

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace korva::testrecurso {

/// What goes before korva-host on a command line for it to run with the broken resources. A
/// sanitized host allows the preloaded library to come before its sanitizer's run-time.
inline std::string AmbienteDoHost() {
    return std::string("LD_PRELOAD=") + KORVA_RECURSOS_QUEBRADOS +
           " ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0\"";
}

/// The broken resources in place of the program's own for the scope. `retira` and `repoe` take
/// back and make again the registration of the program's resource of those forms (the
/// Q_CLEANUP_RESOURCE and Q_INIT_RESOURCE of it, written at global scope in the test).
class TRecursosQuebrados {
public:
    TRecursosQuebrados(void (*retira)(), void (*repoe)()) : retira_(retira), repoe_(repoe) {
        retira_();
        handle_ = dlopen(KORVA_RECURSOS_QUEBRADOS, RTLD_NOW | RTLD_LOCAL);
        repoe_();
        if (!handle_) throw std::runtime_error(std::string("cannot load the broken resources: ") + dlerror());
    }
    ~TRecursosQuebrados() {
        dlclose(handle_);
    }
    TRecursosQuebrados(const TRecursosQuebrados&) = delete;
    TRecursosQuebrados& operator=(const TRecursosQuebrados&) = delete;

private:
    void (*retira_)();
    void (*repoe_)();
    void* handle_ = nullptr;
};

}  // namespace korva::testrecurso
