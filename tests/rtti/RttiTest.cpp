// Classes registered and found by name, published methods found by name and called on a fresh
// instance, and one registry per shared library.

#include <dlfcn.h>

#include <string>

#include <gtest/gtest.h>

#include "rtti/Rtti.h"

namespace korva {
namespace {

// Checks the class registry and the calling of methods by name. Each test class carries a static
// TClass with its name, parent, creator function and method table; a lookup by name yields that
// object, Create makes an instance, and MethodAddress with Invoke calls a method on it.
// Registering changes state shared by the whole executable, so the fixture registers its classes
// before each test and removes them afterwards. The last test repeats the registration inside two
// shared libraries to show that their registries are separate.
int gVivos = 0;

class TBase : public TPersistent {
public:
    static const TClass Class;
    const TClass& ClassType() const override { return Class; }
    // Counts live objects, derived ones included, so a test can see that Create built one and that
    // the destructor ran.
    TBase() { ++gVivos; }
    ~TBase() override { --gVivos; }
    std::string Nome() const { return "base"; }
    // Takes one argument by value and one by const reference, so the signature tests can tell the
    // two apart. Reading the member also needs a correct object: 2 + 5 + 0 gives 7.
    int Soma(int a, const int& b) { return a + b + fator_; }
    void Dobra(std::string& texto) const { texto += texto; }

private:
    int fator_ = 0;
};

constexpr TMethodInfo kBase[] = {
    Publish<&TBase::Nome>("Nome"),
    Publish<&TBase::Soma>("Soma"),
    Publish<&TBase::Dobra>("Dobra"),
};
const TClass TBase::Class{"TBase", &TPersistent::Class, &CreateInstance<TBase>, kBase};

class TDerivada : public TBase {
public:
    static const TClass Class;
    const TClass& ClassType() const override { return Class; }
    std::string NomeProprio() const { return "derivada"; }
    std::string Falha() const { throw Exception("falhou"); }
};

constexpr TMethodInfo kDerivada[] = {
    Publish<&TDerivada::NomeProprio>("Nome"),  // the class's own entry hides the parent's
    Publish<&TDerivada::Falha>("Falha"),
};
const TClass TDerivada::Class{"TDerivada", &TBase::Class, &CreateInstance<TDerivada>, kDerivada};

// The null creator function is what makes this class abstract: Create raises an error.
const TClass kAbstrata{"TAbstrata", &TPersistent::Class, nullptr};
// Shares its name with TBase but is a different object, which lets the tests tell a comparison by
// name from one by identity.
const TClass kOutraBase{"TBase", &TPersistent::Class, &CreateInstance<TPersistent>};

class Registro : public ::testing::Test {
protected:
    void SetUp() override {
        // The order matters: RegisteredClassNames is expected to list TBase before TDerivada.
        RegisterClass(TBase::Class);
        RegisterClass(TDerivada::Class);
    }
    void TearDown() override {
        UnRegisterClass(TDerivada::Class);
        UnRegisterClass(TBase::Class);
    }
};

TEST_F(Registro, AchaPorNome) {
    EXPECT_EQ(GetClass("TBase"), &TBase::Class);
    // FindClass returns a reference and raises for an unknown name, where GetClass returns null.
    EXPECT_EQ(&FindClass("TDerivada"), &TDerivada::Class);
    EXPECT_EQ(GetClass("tbase"), nullptr);  // names are exact
    EXPECT_EQ(GetClass("TNada"), nullptr);
    try {
        FindClass("TNada");
        ADD_FAILURE();
    } catch (const EClassNotFound& e) {
        EXPECT_EQ(e.Message(), "Class TNada not found");
    }
}

TEST_F(Registro, RegistroRepetidoEConflito) {
    RegisterClass(TBase::Class);  // the same class again: nothing changes
    // The list is compared whole, so a class registered elsewhere in this executable and left
    // there would break this test.
    EXPECT_EQ(RegisteredClassNames(), (std::vector<std::string>{"TBase", "TDerivada"}));
    try {
        RegisterClass(kOutraBase);
        ADD_FAILURE();
    } catch (const EFilerError& e) {
        EXPECT_EQ(e.Message(), "A class named TBase already exists");
    }
    // Removal goes by the object and not by its name, so the registered TBase stays.
    UnRegisterClass(kOutraBase);  // not the registered one: nothing changes
    EXPECT_EQ(GetClass("TBase"), &TBase::Class);
}

TEST_F(Registro, OrdemDeRegistroENaoOrdemAlfabetica) {
    // Registering again puts the class at the end, and TDerivada stays registered while its parent
    // is absent.
    UnRegisterClass(TBase::Class);
    RegisterClass(TBase::Class);
    EXPECT_EQ(RegisteredClassNames(), (std::vector<std::string>{"TDerivada", "TBase"}));
    EXPECT_EQ(GetClass("TBase"), &TBase::Class);
}

TEST_F(Registro, InstanciaNovaEMetodoPorNome) {
    const TClass& cls = FindClass("TBase");
    std::unique_ptr<TObject> obj = cls.Create();
    // Holds only if no earlier test left a TBase or TDerivada alive.
    EXPECT_EQ(gVivos, 1);
    EXPECT_EQ(obj->ClassName(), "TBase");
    const TMethodInfo* nome = obj->ClassType().MethodAddress("Nome");
    ASSERT_NE(nome, nullptr);
    EXPECT_EQ(Invoke<std::string()>(*obj, *nome), "base");
    int b = 5;
    // The signature has to be spelled as the method declares it, const reference included.
    EXPECT_EQ(Invoke<int(int, const int&)>(*obj, *cls.MethodAddress("Soma"), 2, b), 7);
    std::string texto = "ab";
    Invoke<void(std::string&)>(*obj, *cls.MethodAddress("Dobra"), texto);
    EXPECT_EQ(texto, "abab");
    EXPECT_EQ(cls.MethodAddress("Falta"), nullptr);
    // Destroys the object through a TObject pointer; the count falls to 0 only if the TBase
    // destructor runs.
    obj.reset();
    EXPECT_EQ(gVivos, 0);
}

TEST_F(Registro, HerancaDeMetodosEClasses) {
    auto obj = FindClass("TDerivada").Create();
    // The search starts at the object's own class, so it finds NomeProprio, published as Nome,
    // before the parent's entry.
    EXPECT_EQ(Invoke<std::string()>(*obj, *obj->ClassType().MethodAddress("Nome")), "derivada");
    EXPECT_NE(obj->ClassType().MethodAddress("Soma"), nullptr);  // found in the parent
    EXPECT_EQ(Invoke<int(int, const int&)>(*obj, *obj->ClassType().MethodAddress("Soma"), 1, 1), 2);
    EXPECT_TRUE(obj->InheritsFrom(TBase::Class));
    EXPECT_TRUE(obj->InheritsFrom(TPersistent::Class));
    EXPECT_TRUE(obj->InheritsFrom(TObject::Class));
    EXPECT_FALSE(TBase::Class.InheritsFrom(TDerivada::Class));
}

TEST_F(Registro, ExcecaoDoMetodoPassa) {
    auto obj = FindClass("TDerivada").Create();
    EXPECT_THROW(Invoke<std::string()>(*obj, *obj->ClassType().MethodAddress("Falha")), Exception);
}

TEST_F(Registro, AssinaturaErradaEhRecusada) {
    auto obj = FindClass("TBase").Create();
    const TMethodInfo& soma = *obj->ClassType().MethodAddress("Soma");
    try {
        // The arguments would convert, but int(int, int) is not the declared int(int, const int&),
        // and the match has to be exact.
        Invoke<int(int, int)>(*obj, soma, 1, 2);
        ADD_FAILURE();
    } catch (const EMethodSignatureError& e) {
        EXPECT_EQ(e.Message(), "Method Soma of class TBase was called with another signature");
    }
}

// Needs no fixture, since Create is called on the class object without a lookup in the registry.
TEST(Classe, AbstrataNaoCria) {
    try {
        kAbstrata.Create();
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Cannot create an instance of the abstract class TAbstrata");
    }
}

// Two shared libraries built from the same source, each with its own copy of the registry
// (hidden visibility, loaded with RTLD_LOCAL): a class registered in one is not seen by the
// other, nor by this executable.
TEST(RegistroPorBiblioteca, CadaBibliotecaTemOSeu) {
    const char* dir = KORVA_RTTI_LIB_DIR;
    // RTLD_NOW resolves the library's symbols here, so an unresolved function fails the load and
    // not a later call. RTLD_LOCAL keeps them from being used to resolve the library loaded next.
    void* a = ::dlopen((std::string(dir) + "/librtti_lib_a.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    void* b = ::dlopen((std::string(dir) + "/librtti_lib_b.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(a, nullptr) << ::dlerror();
    ASSERT_NE(b, nullptr) << ::dlerror();
    using Carregar = void (*)();
    using Tem = int (*)(const char*);
    // The entry points are extern "C", so dlsym finds them by their plain names. It returns an
    // untyped pointer, and the cast has to agree with the library's definition.
    auto carregarA = reinterpret_cast<Carregar>(::dlsym(a, "rtti_lib_load"));
    auto temA = reinterpret_cast<Tem>(::dlsym(a, "rtti_lib_has"));
    auto temB = reinterpret_cast<Tem>(::dlsym(b, "rtti_lib_has"));
    auto descarregarA = reinterpret_cast<Carregar>(::dlsym(a, "rtti_lib_unload"));
    ASSERT_TRUE(carregarA && temA && temB && descarregarA);
    carregarA();
    EXPECT_EQ(temA("TClasseDaBiblioteca"), 1);
    EXPECT_EQ(temB("TClasseDaBiblioteca"), 0);
    EXPECT_EQ(GetClass("TClasseDaBiblioteca"), nullptr);
    // The library exports only its three entry points, not the registry.
    EXPECT_EQ(::dlsym(a, "_ZN5korva13RegisterClassERKNS_6TClassE"), nullptr);
    // Has to run before dlclose, because the function's code lives in the library.
    descarregarA();
    EXPECT_EQ(temA("TClasseDaBiblioteca"), 0);
    ::dlclose(b);
    ::dlclose(a);
}

}  // namespace
}  // namespace korva
