// A shared library that carries its own copy of the class registry (built twice, as
// rtti_lib_a and rtti_lib_b).

#include "rtti/Rtti.h"

namespace {

class TClasseDaBiblioteca : public korva::TPersistent {
public:
    static const korva::TClass Class;
    const korva::TClass& ClassType() const override { return Class; }
};
const korva::TClass TClasseDaBiblioteca::Class{"TClasseDaBiblioteca", &korva::TPersistent::Class,
                                               &korva::CreateInstance<TClasseDaBiblioteca>};

}  // namespace

extern "C" __attribute__((visibility("default"))) void rtti_lib_load() {
    korva::RegisterClass(TClasseDaBiblioteca::Class);
}

extern "C" __attribute__((visibility("default"))) void rtti_lib_unload() {
    korva::UnRegisterClass(TClasseDaBiblioteca::Class);
}

extern "C" __attribute__((visibility("default"))) int rtti_lib_has(const char* name) {
    return korva::GetClass(name) != nullptr ? 1 : 0;
}
