// Each library that carries the bindings keeps its own registries.
#include <dlfcn.h>

#include <gtest/gtest.h>

namespace {

struct Lib {
    explicit Lib(const char* path) : h(dlopen(path, RTLD_NOW | RTLD_LOCAL)) {}
    ~Lib() {
        if (h) dlclose(h);
    }
    template <typename F>
    F Get(const char* name) const { return reinterpret_cast<F>(dlsym(h, name)); }
    int Interfaces() const { return Get<int (*)()>("KorvaSoapLibInterfaces")(); }
    int Types() const { return Get<int (*)()>("KorvaSoapLibTypes")(); }
    void Initialize() const { Get<void (*)()>("KorvaSoapLibInitialize")(); }
    void Finalize() const { Get<void (*)()>("KorvaSoapLibFinalize")(); }
    void* h;
};

TEST(SeparateRegistries, LoadingOneLibraryLeavesTheOtherEmpty) {
    Lib a(KORVA_SOAP_LIB_A), b(KORVA_SOAP_LIB_B);
    ASSERT_NE(a.h, nullptr) << dlerror();
    ASSERT_NE(b.h, nullptr) << dlerror();
    a.Initialize();
    EXPECT_GT(a.Interfaces(), 0);
    EXPECT_GT(a.Types(), 0);
    EXPECT_EQ(b.Interfaces(), 0);
    EXPECT_EQ(b.Types(), 0);
    b.Initialize();
    EXPECT_EQ(b.Interfaces(), a.Interfaces());
    EXPECT_EQ(b.Types(), a.Types());
    a.Finalize();
    b.Finalize();
}

}  // namespace
