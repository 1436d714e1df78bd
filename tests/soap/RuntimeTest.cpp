// The runtime's own parts: interface identifiers, dynamic arrays, members, and the checks
// the registries make before they record a call.

#include <gtest/gtest.h>

#include "RegistrationLog.h"
#include "TestSchema.h"
#include "WS_PamCard.h"
#include "core/SysUtils.h"
#include "soap/InvokeRegistry.h"
#include "soap/RemotableRegistry.h"

namespace korva::soap {
namespace {

TEST(TGUIDTest, ParsesAndPrintsTheBracedForm) {
    // As constexpr, the parse runs at compile time, so Parse must stay usable in constant
    // expressions for valid text.
    constexpr TGUID guid = TGUID::Parse("{A6A849BF-5D18-B19D-674A-39B261FB9539}");
    static_assert(guid.D1 == 0xA6A849BF && guid.D2 == 0x5D18 && guid.D3 == 0xB19D);
    // D4 takes the last two groups byte by byte in text order: 67 4A 39 B2 61 FB 95 39, so index 0
    // is 0x67 and index 7 is 0x39.
    EXPECT_EQ(guid.D4[0], 0x67);
    EXPECT_EQ(guid.D4[7], 0x39);
    EXPECT_EQ(guid.ToString(), "{A6A849BF-5D18-B19D-674A-39B261FB9539}");
    // Lower-case digits read the same.
    EXPECT_EQ(TGUID::Parse("{a6a849bf-5d18-b19d-674a-39b261fb9539}"), guid);
}

// One defect per text: empty, no braces, a digit short in the last group, G as a digit, and a plus
// sign in place of the first dash.
TEST(TGUIDTest, RejectsMalformedTexts) {
    for (const char* text : {"", "A6A849BF-5D18-B19D-674A-39B261FB9539",
                             "{A6A849BF-5D18-B19D-674A-39B261FB953}",
                             "{A6A849BF-5D18-B19D-674A-39B261FB953G}",
                             "{A6A849BF+5D18-B19D-674A-39B261FB9539}"})
        EXPECT_THROW(TGUID::Parse(text), korva::EConvertError) << text;
}

// Walks a block through sharing, separation and release. Copying a handle does not copy the
// elements; only the change of length gives b a block of its own.
TEST(DynArrayTest, CopiesShareTheBlockAndSetLengthUnshares) {
    DynArray<int> a{1, 2, 3};
    DynArray<int> b = a;
    b[0] = 10;  // element writes are seen through both handles
    EXPECT_EQ(a[0], 10);
    EXPECT_TRUE(a.SameArray(b));

    b.SetLength(4);  // a shared block is copied before it is resized
    EXPECT_FALSE(a.SameArray(b));
    EXPECT_EQ(a.Length(), 3u);
    EXPECT_EQ(b.Length(), 4u);
    // The slot added by growing from 3 to 4 is zeroed.
    EXPECT_EQ(b[3], 0);
    // After the separation a write stays on its own side: a[1] keeps the 2 it started with.
    b[1] = 20;
    EXPECT_EQ(a[1], 2);

    // Gives up only b's handle, so a keeps its three elements.
    b.Release();
    EXPECT_EQ(b.Length(), 0u);
    EXPECT_EQ(a.Length(), 3u);
}

TEST(MemberTest, OptionalMemberIsStoredOnlyAfterItsSetter) {
    Member<Integer, Optional> optional;
    EXPECT_FALSE(optional.Stored());
    EXPECT_FALSE(optional.Specified());
    // Zero equals the value of an untouched integer, so only a flag kept beside the value can tell
    // the two apart.
    optional.Set(0);  // the value assigned does not matter
    EXPECT_TRUE(optional.Stored());
    EXPECT_EQ(optional.Get(), 0);

    Member<string, Nillable> nillable;  // no bit 1: always written
    EXPECT_TRUE(nillable.Stored());
    // Field() gives direct access to the value, and Get() then reads back what was written through
    // it.
    nillable.Field() = u"x";
    EXPECT_EQ(nillable.Get(), u"x");
}

// The registries outlive each test, so they are emptied before it, in case earlier tests left
// calls behind, and after it for the tests that follow.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override { testing::ClearRegistries(); }
    void TearDown() override { testing::ClearRegistries(); }
};

// Each call pairs a registration with a kind of type it refuses: interface calls get a class and
// an array, RegisterXSClass gets an array, and RegisterXSInfo gets a class and an interface.
TEST_F(RegistryTest, RejectsSubjectsOfTheWrongKindAndRecordsNothing) {
    const TTypeInfo& cls = WS_PamCard::requestTO::TypeInfo();
    const TTypeInfo& intf = WS_PamCard::WSTransacional::TypeInfo();
    const TTypeInfo& array = WS_PamCard::responseTO::TypeInfo();
    EXPECT_THROW(InvRegistry().RegisterInterface(cls, "urn:x", "", "", ""), ESOAPRegistryError);
    EXPECT_THROW(InvRegistry().RegisterInvokeOptions(array, ioDocument), ESOAPRegistryError);
    EXPECT_THROW(RemClassRegistry().RegisterXSClass(array, "urn:x", "a", "", false, ocDefault),
                 ESOAPRegistryError);
    EXPECT_THROW(RemClassRegistry().RegisterXSInfo(cls, "urn:x", "c", ""), ESOAPRegistryError);
    EXPECT_THROW(RemClassRegistry().RegisterXSInfo(intf, "urn:x", "i", ""), ESOAPRegistryError);
    // The check has to come before the recording; a call stored first and refused afterwards would
    // show up here.
    EXPECT_TRUE(testing::RegistrationLog().empty());
}

TEST_F(RegistryTest, RejectsMethodsAndMembersTheSubjectDoesNotHave) {
    const TTypeInfo& intf = WS_PamCard::WSTransacional::TypeInfo();
    EXPECT_THROW(InvRegistry().RegisterMethodInfo(intf, "Execute", "", "", 0),
                 ESOAPRegistryError);
    EXPECT_THROW(InvRegistry().RegisterParamInfo(intf, "exec", "arg0", "", "", 0),
                 ESOAPRegistryError);
    EXPECT_THROW(RemClassRegistry().RegisterExternalPropName(
                     WS_PamCard::requestTO::TypeInfo(), "field", "[ArrayItemName=\"x\"]"),
                 ESOAPRegistryError);
    // Inherited members are members of the derived class.
    EXPECT_NO_THROW(RemClassRegistry().RegisterExternalPropName(
        test_alpha::CargaEspecial2::TypeInfo(), "Pecas", "[ArrayItemName=\"Peca\"]"));
    // Of the four calls, the three refused ones leave no trace and only the one for the inherited
    // member is logged.
    EXPECT_EQ(testing::RegistrationLog().size(), 1u);
}

// The calls alternate between the registries on purpose. Reading one registry after the other
// would put the SOAP action second, while the merged log keeps it third.
TEST_F(RegistryTest, KeepsTheCallOrderAcrossBothRegistries) {
    const TTypeInfo& intf = WS_PamCard::WSTransacional::TypeInfo();
    InvRegistry().RegisterInterface(intf, "urn:a", "utf-8", "", "");
    RemClassRegistry().RegisterXSInfo(WS_PamCard::responseTO::TypeInfo(), "urn:a", "responseTO",
                                      "");
    InvRegistry().RegisterDefaultSOAPAction(intf, "urn:a#%operationName%");
    const std::vector<std::string> expected{
        R"(RegisterInterface(WSTransacional, "urn:a", "utf-8", "", ""))",
        R"(RegisterXSInfo(responseTO, "urn:a", "responseTO", ""))",
        R"(RegisterDefaultSOAPAction(WSTransacional, "urn:a#%operationName%"))",
    };
    EXPECT_EQ(testing::RegistrationLog(), expected);
    // The recorded subject is the type information itself.
    const auto& first = std::get<TInterfaceRegistration>(InvRegistry().Registrations()[0]);
    // Compares addresses, which is stricter than the log text: that shows only the type's name,
    // and different bindings may use the same name.
    EXPECT_EQ(first.Interface, &intf);
}

}  // namespace
}  // namespace korva::soap
