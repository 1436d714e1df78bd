// The namespace roles: scheme and host from the settings, joined to each role's fixed path.

#include <gtest/gtest.h>

#include <cstdlib>

#include "Namespaces.h"

namespace korva::soap {
namespace {

// Settings and environment variables belong to the whole process, so the fixture saves the
// settings before each test and puts them back afterwards. It also unsets the variable of every
// role, whichever of them the test set, so that no value reaches a later test.
class NamespacesTest : public ::testing::Test {
protected:
    void SetUp() override { saved_ = NamespaceSettings(); }
    void TearDown() override {
        SetNamespaceSettings(saved_);
        // The cast relies on the roles being numbered from 0 without gaps up to
        // kNamespaceRoleCount - 1. The temporary string supplies the terminated text unsetenv
        // needs and lives until the call returns.
        for (std::size_t i = 0; i < kNamespaceRoleCount; ++i)
            unsetenv(std::string(NamespaceVariable(static_cast<TNamespaceRole>(i))).c_str());
    }
    TNamespaceSettings saved_;
};

TEST_F(NamespacesTest, JoinsEachRoleToItsFixedPath) {
    TNamespaceSettings s;
    s[TNamespaceRole::DataContract] = "http://dc.test";
    s[TNamespaceRole::DefaultService] = "http://svc.test";
    s[TNamespaceRole::SerializationArrays] = "http://arr.test";
    s[TNamespaceRole::Message] = "http://msg.test";
    s[TNamespaceRole::RouteMonitoring] = "https://routes.test";
    // The port belongs to the host part and must survive the removal of the slash.
    s[TNamespaceRole::PaymentCard] = "http://pc.test:8080/";  // trailing slash dropped
    s[TNamespaceRole::Traceability] = "http://trace.test";
    SetNamespaceSettings(s);

    EXPECT_EQ(DataContractRoot(), "http://dc.test/2004/07/");
    EXPECT_EQ(DataContractNamespace("Dominio.ObjetosDeValor.WebService.Carga"),
              "http://dc.test/2004/07/Dominio.ObjetosDeValor.WebService.Carga");
    // This role's path is a single slash, whereas the payment card role below has none and yields
    // the bare scheme, host and port.
    EXPECT_EQ(DefaultServiceNamespace(), "http://svc.test/");
    EXPECT_EQ(SerializationArraysNamespace(), "http://arr.test/2003/10/Serialization/Arrays");
    EXPECT_EQ(MessageNamespace(), "http://msg.test/Message");
    EXPECT_EQ(RouteMonitoringNamespace(), "https://routes.test/sivirafull/Service.asmx");
    EXPECT_EQ(PaymentCardNamespace(), "http://pc.test:8080");
    EXPECT_EQ(TraceabilityNamespace(), "http://trace.test/");
}

TEST_F(NamespacesTest, EnvironmentOverridesTheDefaultsRoleByRole) {
    setenv("KORVA_SOAP_NS_DEFAULT_SERVICE", "http://erp.test", 1);
    // Set but empty counts as not set, so an empty variable cannot blank out a namespace.
    setenv("KORVA_SOAP_NS_PAYMENT_CARD", "", 1);  // empty: default kept
    const TNamespaceSettings env = TNamespaceSettings::FromEnvironment();
    const TNamespaceSettings defaults = TNamespaceSettings::Defaults();
    EXPECT_EQ(env[TNamespaceRole::DefaultService], "http://erp.test");
    EXPECT_EQ(env[TNamespaceRole::PaymentCard], defaults[TNamespaceRole::PaymentCard]);
    EXPECT_EQ(env[TNamespaceRole::DataContract], defaults[TNamespaceRole::DataContract]);
    for (const std::string& host : defaults.SchemeAndHost) {
        // A search from position 0 backwards can match only at the start, so a result of 0 means
        // the host begins with the prefix.
        EXPECT_EQ(host.rfind("http://", 0), 0u) << host;
        EXPECT_NE(host.back(), '/') << host;
    }
}

TEST_F(NamespacesTest, VariableNamesPerRole) {
    EXPECT_EQ(NamespaceVariable(TNamespaceRole::DataContract), "KORVA_SOAP_NS_DATA_CONTRACT");
    EXPECT_EQ(NamespaceVariable(TNamespaceRole::Traceability), "KORVA_SOAP_NS_TRACEABILITY");
}

}  // namespace
}  // namespace korva::soap
