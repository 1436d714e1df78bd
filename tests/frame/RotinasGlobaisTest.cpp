// The global routines against the seeded stand-in.
#include "RotinasGlobais.h"
#include "RotinasTelas.h"

#include <gtest/gtest.h>

#include <QImage>

#include "Espacos.h"
#include "TestDb.h"
#include "core/SysUtils.h"
#include "db/Query.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/Forms.h"

using namespace korva;

namespace {

// Checks the global routines in three groups: lookups and dataset state against the test database,
// exact text and string helpers without one, and the enabling of form controls under an
// application object made for that test. The database tests set the current company through Db()
// and expect the routines to see it, so both must share one session. Dataset edits are cancelled
// and not posted.
class RotinasGlobaisTest : public testdb::DatabaseTest {};

TEST_F(RotinasGlobaisTest, CompanyName) {
    // Zero and negative codes stand for all companies and give a fixed label, while an unknown
    // positive code gives an empty text and no error.
    EXPECT_EQ(NomeEmpresaPorCodigo(0), "<Todas>");
    EXPECT_EQ(NomeEmpresaPorCodigo(-3), "<Todas>");
    EXPECT_EQ(NomeEmpresaPorCodigo(999), "");
    EXPECT_EQ(NomeEmpresaPorCodigo(2), "COMÉRCIO SÃO JOÃO S.A.");  // full Unicode upper case
}

TEST_F(RotinasGlobaisTest, CompanyLogoOfTheCurrentCompany) {
    Db().Execute("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(1); END;");
    auto logo = LogotipoEmpresa();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->size(), QSize(2, 2));
    Db().Execute("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(2); END;");  // no logo stored
    EXPECT_EQ(LogotipoEmpresa(), nullptr);
    // The company is session state, so the test goes back to the one that has a logo.
    Db().Execute("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(1); END;");
}

TEST_F(RotinasGlobaisTest, BuscaValorBindsTheKeyAndChecksNames) {
    EXPECT_EQ(BuscaValor("KORVA_FIS.EMPRESA", "NOME_FANTASIA", "CODIGO_EMPRESA", "", db::TValue(2)).AsString(),
              "São João");
    EXPECT_TRUE(BuscaValor("KORVA_FIS.EMPRESA", "NOME_FANTASIA", "CODIGO_EMPRESA", "", db::TValue(77)).IsNull());
    // Company 2 exists but has no logo: a null column and a missing row give the same null result.
    EXPECT_TRUE(BuscaValor("KORVA_FIS.EMPRESA", "LOGOTIPO", "CODIGO_EMPRESA", "", db::TValue(2)).IsNull());
    // The extra condition is combined with the key: company 2 exists, but 2 > 5 is false, so no
    // row is left.
    EXPECT_TRUE(BuscaValor("KORVA_FIS.EMPRESA", "NOME_FANTASIA", "CODIGO_EMPRESA", "CODIGO_EMPRESA > 5",
                           db::TValue(2)).IsNull());
    // A key value with a quote is a value, never SQL.
    EXPECT_TRUE(BuscaValor("KORVA_FIS.EMPRESA", "NOME_FANTASIA", "RAZAO_SOCIAL", "", db::TValue("x' or '1'='1"))
                    .IsNull());
    // Table and column names cannot be bound as parameters, so anything but a plain name is
    // refused: a second statement, an alias, quotes or an empty name.
    for (const char* bad : {"x; drop table y", "korva_fis.empresa e", "\"EMPRESA\"", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(BuscaValor(bad, "NOME_FANTASIA", "CODIGO_EMPRESA", "", db::TValue(1)), Exception);
        EXPECT_THROW(ValorConfiguracao(bad), Exception);
    }
    // A well-formed name passes that check, so here the error comes from the database.
    EXPECT_THROW(BuscaValor("KORVA_FIS.NAO_EXISTE", "X", "Y", "", db::TValue(1)), db::EDatabaseError);
}

// The key goes with its own type and exact digits: a number of 19 digits, whole or floating,
// finds no row (its display text "1,23456789012346E+18" would not even be a number); a floating
// key that is whole and a key typed as text still find theirs.
TEST_F(RotinasGlobaisTest, BuscaValorBindsNumbersByTheirDigits) {
    const auto nome = [](const db::TValue& chave) {
        return BuscaValor("KORVA_FIS.EMPRESA", "NOME_FANTASIA", "CODIGO_EMPRESA", "", chave);
    };
    EXPECT_TRUE(nome(db::TValue(int64_t{1234567890123456789})).IsNull());
    EXPECT_TRUE(nome(db::TValue(1234567890123456789.0)).IsNull());
    // This is the next double above 2; rounding the key to its display text would wrongly find
    // company 2.
    EXPECT_TRUE(nome(db::TValue(2.0000000000000004)).IsNull());  // not 2, though its display text is
    EXPECT_EQ(nome(db::TValue(2.0)).AsString(), "São João");
    EXPECT_EQ(nome(db::TValue("2")).AsString(), "São João");
}

TEST(RotinasGlobaisTexto, TextoExatoDeUmValor) {
    // Doubles of this size are 256 apart, so the literal is stored as ...768; the integer below
    // keeps its last digits, 789.
    EXPECT_EQ(TextoExato(db::TValue(1234567890123456789.0)), "1234567890123456768");
    EXPECT_EQ(TextoExato(db::TValue(int64_t{1234567890123456789})), "1234567890123456789");
    EXPECT_EQ(TextoExato(db::TValue(0.1)), "0.1");
    EXPECT_EQ(TextoExato(db::TValue(-12345.5)), "-12345.5");
    // Written out in full, without an exponent.
    EXPECT_EQ(TextoExato(db::TValue(1e-7)), "0.0000001");
    EXPECT_EQ(TextoExato(db::TValue("1,5")), "1,5");  // a text as it stands
}

TEST_F(RotinasGlobaisTest, ConfigurationCompanyUserAndServerClock) {
    EXPECT_EQ(ValorConfiguracao("plano_contas_unificado").AsInteger(), 0);
    EXPECT_THROW(ValorConfiguracao("coluna_que_nao_existe"), db::EDatabaseError);
    Db().Execute("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(2); END;");
    const db::TValue empresa = EmpresaAtual();
    // The kind matters as well as the number, since BuscaValor binds a key with its own type.
    EXPECT_EQ(empresa.GetKind(), db::TValue::Kind::Integer);
    EXPECT_EQ(empresa.AsInteger(), 2);
    // The stand-in keeps account names in lower case; the ERP's database reports them upper-cased.
    EXPECT_TRUE(SameTextAscii(UsuarioBanco(), testdb::Server().User));
    EXPECT_GT(DataServidor().Value(), EncodeDate(2020, 1, 1).Value());
}

TEST_F(RotinasGlobaisTest, NextSequenceValueAndItsMessage) {
    const double first = ProximoSequencial("  korva.seq_geral ");
    // Holds only if nothing else draws from the sequence between the two calls. The first call
    // also shows that blanks around the name are ignored.
    EXPECT_EQ(ProximoSequencial("korva.seq_geral"), first + 1);
    for (const char* name : {" korva.nao_existe ", "x; drop table y"}) {
        try {
            ProximoSequencial(name);
            FAIL() << name;
        } catch (const Exception& e) {
            // A missing sequence and a malformed name give the same message, with the name
            // trimmed.
            EXPECT_EQ(e.Message(), "Sequence " + Trim(name) + " não existe!");
        }
    }
}

TEST_F(RotinasGlobaisTest, DadosAlteradosByState) {
    db::TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("select codigo_empresa, nome_fantasia from korva_fis.empresa order by codigo_empresa");
    // Keeps edits in memory, so the test can change fields without writing to the table.
    q.SetCachedUpdates(true);
    EXPECT_FALSE(DadosAlterados(nullptr));
    EXPECT_FALSE(DadosAlterados(&q));  // closed
    q.Open();
    EXPECT_FALSE(DadosAlterados(&q));  // browse
    q.Edit();
    q.FieldByName("NOME_FANTASIA").SetAsString("Outro");
    EXPECT_TRUE(DadosAlterados(&q));
    // The stored name of the first company. The answer comes from comparing values, not from a
    // flag set by the edit, so restoring the text counts as unchanged.
    q.FieldByName("NOME_FANTASIA").SetAsString("Korva Demo");  // changed back
    EXPECT_FALSE(DadosAlterados(&q));
    q.Cancel();
    q.Insert();
    // A new row counts as changed only once a field has been given a value.
    EXPECT_FALSE(DadosAlterados(&q));
    q.FieldByName("CODIGO_EMPRESA").SetAsInteger(9);
    EXPECT_TRUE(DadosAlterados(&q));
    q.Cancel();
}

TEST(RotinasGlobaisTexto, JuntaLinhasEspacosDiretorio) {
    // Lines are trimmed and joined with one space. The empty middle line still takes part, which
    // is why two spaces remain.
    EXPECT_EQ(JuntaLinhas("  uma  \n\nduas"), "uma  duas");
    EXPECT_EQ(JuntaLinhas("a\r\nb\r\n"), "a b");
    EXPECT_EQ(JuntaLinhas(""), "");
    EXPECT_EQ(Espacos(0), "");
    // A negative count is treated as zero.
    EXPECT_EQ(Espacos(-2), "");
    EXPECT_EQ(Espacos(3), "   ");
    EXPECT_EQ(DiretorioTemporario().back(), '/');
}

TEST(RotinasGlobaisTela, HabilitaControlesAndCampo) {
    ui::CreateApplication();
    ui::TForm* form = nullptr;
    ui::Application()->CreateForm(form);
    // Sets the parent and returns the pointer with its own type. The form owns the controls, while
    // the parent decides which panel they sit in.
    auto add = [&](auto* c, ui::TWinControl* parent) {
        c->SetParent(parent);
        return c;
    };
    auto* single = add(new ui::TPanel(form, "Single"), form);
    auto* lone = add(new ui::TEdit(form, "Lone"), single);
    auto* pair = add(new ui::TPanel(form, "Pair"), form);
    auto* a = add(new ui::TEdit(form, "A"), pair);
    auto* memo = add(new ui::TMemo(form, "M"), pair);
    auto* button = add(new ui::TButton(form, "B"), form);

    // Zero locks the form: edits become read-only, leave the tab order and take the menu colour,
    // while a button is disabled.
    HabilitaControles(form, 0);
    EXPECT_FALSE(lone->ReadOnly());  // a panel with a single control is not walked
    EXPECT_TRUE(a->ReadOnly());
    EXPECT_FALSE(a->TabStop());
    EXPECT_EQ(a->Color(), ui::clMenu);
    EXPECT_TRUE(memo->ReadOnly());
    EXPECT_TRUE(memo->TabStop());     // memos stay tab stops
    EXPECT_TRUE(memo->Enabled());     // read-only never disables
    EXPECT_FALSE(button->Enabled());

    HabilitaControles(form, 1);
    EXPECT_FALSE(a->ReadOnly());
    EXPECT_TRUE(a->TabStop());
    EXPECT_EQ(a->Color(), ui::clWhite);
    EXPECT_TRUE(button->Enabled());

    // 0x80 has its low seven bits all zero, so it acts like 0.
    HabilitaCampoDB(a, 0x80);        // only the low seven bits count: read-only
    EXPECT_TRUE(a->ReadOnly());
    HabilitaCampoDB(a, 1);
    EXPECT_FALSE(a->ReadOnly());
    ui::DestroyApplication();
}

}  // namespace
