// The load driver: the thirteen bindings in load order, their counters, and the second run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Bindings.h"
#include "RegistrationLog.h"

namespace korva::soap {
namespace {

std::vector<std::int32_t> Counters() {
    std::vector<std::int32_t> counters;
    for (const TBindingUnit& unit : BindingUnits()) counters.push_back(unit.InitCount());
    return counters;
}

TEST(LoadOrderTest, ThirteenBindingsInLoadOrder) {
    std::vector<std::string> names;
    for (const TBindingUnit& unit : BindingUnits()) names.emplace_back(unit.Name);
    EXPECT_EQ(names, (std::vector<std::string>{
                         "WS_CEP", "WS_PamCard", "WSIntegracaoRavex", "WSIntegracaoSafeTrace",
                         "WSCargas", "WSNFe", "WSCTe", "WSMDFe", "InvoiceCareServices1",
                         "WS_MDE", "U_RoterizacaoVisilogWS", "ApisulLog",
                         "U_AverbacaoSeguroATM"}));
}

TEST(LoadOrderTest, CountersAndASecondRunThatRegistersNothing) {
    testing::ClearRegistries();
    const std::vector<std::int32_t> zero(13, 0);
    ASSERT_EQ(Counters(), zero);

    InitializeBindings();
    EXPECT_EQ(Counters(), std::vector<std::int32_t>(13, -1));
    const std::vector<std::string> first = testing::RegistrationLog();
    EXPECT_FALSE(first.empty());

    InitializeBindings();  // a second run registers nothing
    EXPECT_EQ(testing::RegistrationLog(), first);
    EXPECT_EQ(Counters(), std::vector<std::int32_t>(13, -2));

    // Finalizations only count back; nothing is unregistered.
    FinalizeBindings();
    FinalizeBindings();
    EXPECT_EQ(Counters(), zero);
    EXPECT_EQ(testing::RegistrationLog(), first);

    // After the finalization a new load registers the same sequence again: all 2,493 calls.
    testing::ClearRegistries();
    InitializeBindings();
    EXPECT_EQ(testing::RegistrationLog(), first);
    EXPECT_EQ(first.size(), 2493u);
    FinalizeBindings();
    testing::ClearRegistries();
}

}  // namespace
}  // namespace korva::soap
