// Each library that carries the bindings keeps its own registries: two modules linked like the
// plug-ins, each registering the thirteen bindings in full.
#include <dlfcn.h>
#include <stdlib.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Bindings.h"
#include "Census.h"

namespace {

using Lines = std::vector<std::string>;

struct Lib {
    explicit Lib(const char* path) : h(dlopen(path, RTLD_NOW | RTLD_LOCAL)) {}
    ~Lib() { Close(); }
    void Close() {
        if (h) dlclose(h);
        h = nullptr;
    }
    template <typename F>
    F Get(const char* name) const { return reinterpret_cast<F>(dlsym(h, name)); }
    int Interfaces() const { return Get<int (*)()>("KorvaSoapLibInterfaces")(); }
    int Types() const { return Get<int (*)()>("KorvaSoapLibTypes")(); }
    void Initialize() const { Get<void (*)()>("KorvaSoapLibInitialize")(); }
    void Finalize() const { Get<void (*)()>("KorvaSoapLibFinalize")(); }
    std::string Counters() const { return Get<const char* (*)()>("KorvaSoapLibCounters")(); }
    Lines Log() const {
        Lines lines;
        std::istringstream in(Get<const char* (*)()>("KorvaSoapLibLog")());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    void* h;
};

// Distinctive hosts, some ending in "/", and a segment, set before either module reads its
// settings (at its first registration).
void SetDistinctiveSettings() {
    const char* vars[][2] = {
        {"KORVA_SOAP_NS_DATA_CONTRACT", "http://contrato.lib.test/"},
        {"KORVA_SOAP_NS_DEFAULT_SERVICE", "http://servico.lib.test"},
        {"KORVA_SOAP_NS_SERIALIZATION_ARRAYS", "http://arrays.lib.test/"},
        {"KORVA_SOAP_NS_MESSAGE", "http://mensagem.lib.test"},
        {"KORVA_SOAP_NS_ROUTE_MONITORING", "http://rota.lib.test"},
        {"KORVA_SOAP_NS_PAYMENT_CARD", "http://cartao.lib.test/"},
        {"KORVA_SOAP_NS_TRACEABILITY", "http://rastreio.lib.test"},
        {"KORVA_SOAP_CUSTOMER_SEGMENT", "SegmentoDosModulos"},
    };
    for (const auto& [name, value] : vars) setenv(name, value, 1);
}

// The thirteen .registrations files in load order, with this process's settings (the same
// variables as the modules').
Lines ExpectedLoad() {
    Lines expected;
    for (const korva::soap::TBindingUnit& unit : korva::soap::BindingUnits())
        for (const std::string& line :
             korva::soap::testing::ExpectedFile(std::string(unit.Name) + ".registrations"))
            expected.push_back(korva::soap::testing::WithSettings(line));
    return expected;
}

TEST(SeparateRegistries, EachModuleRegistersTheThirteenBindingsInLoadOrderInItsOwnRegistries) {
    SetDistinctiveSettings();
    const Lines expected = ExpectedLoad();
    ASSERT_EQ(expected.size(), 2493u);
    std::string all;
    for (const std::string& line : expected) all += line + "\n";
    for (const char* setting : {"http://contrato.lib.test/2004/07/", "http://servico.lib.test/",
                                "Rest.SegmentoDosModulos\""})
        ASSERT_NE(all.find(setting), std::string::npos) << setting;

    Lib a(KORVA_SOAP_LIB_A), b(KORVA_SOAP_LIB_B);
    ASSERT_NE(a.h, nullptr) << dlerror();
    ASSERT_NE(b.h, nullptr) << dlerror();
    const std::string zero = "0 0 0 0 0 0 0 0 0 0 0 0 0";
    a.Initialize();
    EXPECT_EQ(a.Log(), expected);
    EXPECT_EQ(a.Interfaces() + a.Types(), 2493);
    EXPECT_EQ(a.Counters(), "-1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1");
    EXPECT_EQ(b.Log(), Lines{});
    EXPECT_EQ(b.Counters(), zero);
    b.Initialize();
    EXPECT_EQ(b.Log(), expected);
    a.Initialize();  // a second run registers nothing
    EXPECT_EQ(a.Log(), expected);

    // Unloading one leaves the other's registries as they were.
    a.Finalize();
    a.Finalize();
    EXPECT_EQ(a.Counters(), zero);
    a.Close();
    EXPECT_EQ(b.Log(), expected);
    b.Finalize();
    EXPECT_EQ(b.Counters(), zero);
    EXPECT_EQ(b.Log(), expected);  // finalizations only count back
}

}  // namespace
