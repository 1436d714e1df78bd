// Hostile input typed into the real dialogs over the stand-in: filter criteria, the values of the
// filter's operator buttons, the word search, the field search and the multi-select search.
// Every way around the quoting is refused before anything runs, ordinary text with quotes still
// works, and no table of the demo data changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BibliotecaAnexada.h"
#include "PesquisaComum.h"
#include "TestDb.h"
#include "U_FiltroGlobal.h"
#include "U_PesquisaGlobal.h"
#include "U_PesquisaGlobal5.h"
#include "U_PesquisaGlobal5Report.h"
#include "core/SysUtils.h"
#include "db/Database.h"
#include "db/Query.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"

using namespace korva;

namespace {

const char* const kTabelaHostil = "korva_ger.teste_hostil";

class EntradaHostilTest : public TBibliotecaAnexada {
protected:
    static void SetUpTestSuite() {
        fresh = std::make_unique<testdb::TFreshDatabase>("entradahostil");
        auto d = fresh->OpenDatabase("SuiteSetUp");
        d->Execute("create table korva_ger.teste_hostil (codigo numeric, nome varchar2(40), ativo numeric)");
        d->Execute("insert into korva_ger.teste_hostil values (1, 'ALFA', 1), (2, 'O''BRIEN', 1), "
                   "(3, 'C:\\TEMP\\NOTAS', 0), (4, 'Straße Süd', 1), (5, 'ﬁm da linha', 1)");
        // A checksum of every table of the ERP's schemas.
        d->Execute(
            "create function public.soma_dados() returns text language plpgsql as $f$\n"
            "declare r record; h text; acc text := '';\n"
            "begin\n"
            "  for r in select table_schema s, table_name t from information_schema.tables\n"
            "           where table_schema like 'korva%' and table_type = 'BASE TABLE' order by 1, 2 loop\n"
            "    execute format('select md5(coalesce(string_agg(x::text, ''|'' order by x::text), '''')) "
            "from %I.%I x', r.s, r.t) into h;\n"
            "    acc := acc || r.s || '.' || r.t || '=' || h || ';';\n"
            "  end loop;\n"
            "  return md5(acc);\n"
            "end $f$");
    }
    static void TearDownTestSuite() { fresh.reset(); }
    void SetUp() override { Anexa(*fresh); }
    void TearDown() override { Desanexa(); }
    std::string Soma() {
        db::TQuery q;
        q.SetDatabaseName("HostDatabase");
        q.SQL().Add("select public.soma_dados() s from dual");
        q.Open();
        return q.FieldByName("S").AsString();
    }
    static void Click(ui::TControl* c) { ui::RunHandler(c, [c] { c->Click(); }); }
    std::string Servidor(const std::string& funcao, const std::string& texto) {
        db::TQuery q;
        q.SetDatabaseName("HostDatabase");
        q.SQL().Add("select " + funcao + "(:t) v from dual");
        q.ParamByName("t").SetAsString(texto);
        q.Open();
        return q.FieldByName("V").AsString();
    }
    static void Pick(ui::TComboBox* box, const std::string& item) {
        const auto items = box->Items();
        box->SetItemIndex(static_cast<int>(std::find(items.begin(), items.end(), item) - items.begin()));
    }
    // The NOME values of a statement's rows.
    std::vector<std::string> Nomes(const std::string& sql) {
        db::TQuery q;
        q.SetDatabaseName("HostDatabase");
        q.SQL().SetText(sql);
        q.Open();
        std::vector<std::string> out;
        for (; !q.Eof(); q.Next()) out.push_back(q.FieldByName("NOME").AsString());
        return out;
    }

    // What one hostile entry led to.
    struct TResultado {
        bool aceito = false;                 // the dialog took the input and ran its statement
        std::vector<std::string> nomes;      // rows found, when it did
        std::string mensagem;                // the box shown instead, if any
    };

    // The filter dialog over the test table: `digita` types into it, then the criterion is
    // confirmed (or the dialog cancelled when it is empty or refused).
    TResultado Filtro(const std::function<void(TF_FiltroGlobal&)>& digita) {
        TResultado r;
        db::TQuery q;
        q.SetDatabaseName("Data_Base");
        q.SQL().Add(std::string("select codigo, nome from ") + kTabelaHostil);
        q.Open();
        ui::Application()->CreateForm(F_FiltroGlobal);
        F_FiltroGlobal->SQL_MAINTABLE = q.SQL().Text();
        runner.Then([&](ui::TForm& f) {
            auto& d = static_cast<TF_FiltroGlobal&>(f);
            digita(d);
            if (!d.MemoWhere->Text().empty()) Click(d.B_OK);
            if (d.ModalResult() != ui::mrOk) Click(d.B_Cancela);
        });
        const std::string sql = F_FiltroGlobal->Filtro(q, false);
        ui::FreeAndNil(F_FiltroGlobal);
        r.aceito = sql != q.SQL().Text();
        if (r.aceito) r.nomes = Nomes(sql);
        return r;
    }
    // A criterion typed in the filter dialog.
    TResultado Criterio(const std::string& criterio) {
        return Filtro([&](TF_FiltroGlobal& d) { d.MemoWhere->SetText(criterio); });
    }
    // A value typed for a filter's operator button on a column.
    TResultado ValorFiltro(const std::string& coluna, const std::string& valor, const std::string& botao = "=") {
        return Filtro([&](TF_FiltroGlobal& d) {
            d.ListFieldWhere->SetItemIndex(d.ListFieldWhere->IndexOf(coluna));
            messages.Type(valor);
            const auto b = std::find_if(d.Operadores.begin(), d.Operadores.end(),
                                        [&](ui::TSpeedButton* o) { return o->Caption() == botao; });
            Click(*b);
        });
    }

    // A text typed in the word search ("Conteúdo").
    TResultado Palavra(const std::string& texto) {
        TResultado r;
        TF_PesquisaGlobal& f = *F_PesquisaGlobal;
        f.Query().SQL().Clear();
        f.Query().SQL().Add(std::string("select codigo, nome from ") + kTabelaHostil +
                            " where upper(nome) like :WordSearch order by codigo");
        f.ResultField = 2;
        f.WordSearch = true;
        runner.Then([&](ui::TForm&) {
            f.RadioButton1->SetChecked(true);
            f.Word_Search->SetText(texto);
            const size_t antes = messages.Shown().size();
            Click(f.B_Pesquisa);
            r.aceito = messages.Shown().size() == antes;
            for (f.Query().First(); r.aceito && !f.Query().Eof(); f.Query().Next())
                r.nomes.push_back(f.Query().FieldByName("NOME").AsString());
            Click(f.B_Cancela);
        });
        f.Open();
        return r;
    }

    // Types the text in a field-search dialog set up for it and searches: whether it was taken
    // (no box came up), and the rows left. A dialog left open is cancelled.
    template <typename TDialogo>
    TResultado Localiza(TDialogo& f, const std::string& texto) {
        TResultado r;
        f.Word_Search->SetText(texto);
        const size_t antes = messages.Shown().size();
        Click(f.B_Localiza);
        r.aceito = messages.Shown().size() == antes;
        if (r.aceito && f.Query().Active())
            for (f.Query().First(); !f.Query().Eof(); f.Query().Next())
                r.nomes.push_back(f.Query().FieldByName("NOME").AsString());
        if (f.ModalResult() == ui::mrNone) Click(f.B_Cancela);
        return r;
    }

    // A text typed in the field search, on NOME with "Contendo" and the given case mode.
    TResultado Campo(const std::string& texto, bool identico = false) {
        TResultado r;
        TF_PesquisaGlobal5& f = *F_PesquisaGlobal5;
        runner.Then([&](ui::TForm&) {
            Pick(f.ComboBox1, "NOME");
            Pick(f.ComboBox2, "Contendo");
            (identico ? f.RadioIdentico : f.RadioMaiuscula)->SetChecked(true);
            r = Localiza(f, texto);
        });
        f.Open(std::string("select codigo, nome from ") + kTabelaHostil, 1, 2, 3, pgWordSearch, "CODIGO");
        return r;
    }

    // A text typed in the multi-select search, on NOME with "Contendo".
    TResultado Relatorio(const std::string& texto) {
        TResultado r;
        TF_PesquisaGlobal5Report& f = *F_PesquisaGlobal5Report;
        runner.Then([&](ui::TForm&) {
            ui::RunHandler(f.chkInativos, [&] { f.chkInativos->SetChecked(true); });
            Pick(f.ComboBox1, "NOME");
            Pick(f.ComboBox2, "Contendo");
            r = Localiza(f, texto);
        });
        f.parametrosPesquisa.Sql = std::string("select codigo, nome, ativo from ") + kTabelaHostil;
        f.Open();
        return r;
    }

    static inline std::unique_ptr<testdb::TFreshDatabase> fresh;
};

enum class TOnde { Criterio, ValorTexto, ValorNumero, Palavra, Campo, Relatorio, Contendo };

TEST_F(EntradaHostilTest, EveryWayAroundTheQuotingIsRefusedAndNoTableChanges) {
    const std::string nul = std::string("x\0", 2) + "' OR 1=1 --";
    const std::string naoOracle = ": não é SQL do Oracle.";
    struct Case {
        const char* nome;
        TOnde onde;
        std::string texto;
        bool aceito;
        std::vector<std::string> nomes;  // what an accepted entry finds
        std::string mensagem;            // part of the box a refused entry shows
    } cases[] = {
        // Criteria: free SQL, read as the server reads it.
        {"quote doubled", TOnde::Criterio, "\"NOME\" = 'O''BRIEN'", true, {"O'BRIEN"}, ""},
        {"backslash in a plain literal", TOnde::Criterio, R"("NOME" = 'C:\TEMP\NOTAS')", true, {"C:\\TEMP\\NOTAS"},
         ""},
        {"escape literal", TOnde::Criterio, R"("NOME" = E'\'' OR 1=1) --')", false, {}, "E'…'" + naoOracle},
        {"escape literal after a number", TOnde::Criterio, R"("CODIGO" = 1e'\'' OR 1=1) --')", false, {},
         "E'…'" + naoOracle},
        {"escape literal lists the users", TOnde::Criterio,
         R"("NOME" = E'\'' AND 1=0) UNION SELECT 1, usuario FROM korva.usuario --')", false, {}, "E'…'" + naoOracle},
        {"dollar quoting", TOnde::Criterio, "$$'$$ OR 1=1) --'", false, {}, "$…$" + naoOracle},
        {"unicode literal", TOnde::Criterio, "\"NOME\" = U&'\\0027' OR 1=1", false, {}, "U&'…'" + naoOracle},
        {"hex literal", TOnde::Criterio, "\"NOME\" = X'' OR 1=1) --'", false, {}, "X'…'" + naoOracle},
        {"NUL byte", TOnde::Criterio, "\"NOME\" = '" + nul, false, {}, "caractere nulo"},
        {"statement separator", TOnde::Criterio, "\"CODIGO\" = 1; DELETE FROM korva.usuario", false, {}, "';'"},
        {"leaving the parentheses", TOnde::Criterio, "1=1) OR (1=1", false, {}, "Parênteses desbalanceados"},
        {"comment", TOnde::Criterio, "\"CODIGO\" = 1 --", false, {}, "comentários"},
        // Turning the server's standard strings off is a change of the session: refused before
        // anything runs, so the next literal with a backslash still ends where the reader says.
        {"standard strings turned off", TOnde::Criterio,
         "\"CODIGO\" = 1 OR set_config('standard_conforming_strings', 'off', false) = 'x'", false, {},
         "O critério não pode chamar a função set_config."},
        {"backslash quote after that", TOnde::Criterio, R"("NOME" = '\'' OR 1=1) --')", true, {}, ""},
        // Values typed for the operator buttons: literals with doubled quotes, numbers from digits.
        {"value with quotes", TOnde::ValorTexto, "x' OR '1'='1", true, {}, ""},
        {"value with a NUL byte", TOnde::ValorTexto, nul, false, {}, "caractere nulo"},
        {"number with SQL after it", TOnde::ValorNumero, "1 OR 1=1", false, {}, "Valor numérico inválido"},
        {"number of 19 digits", TOnde::ValorNumero, "1234567890123456789", true, {}, ""},
        // Searches: the typed text is a bound value or a literal.
        {"word search with quotes", TOnde::Palavra, "%' OR 1=1 --", true, {}, ""},
        {"word search with a NUL byte", TOnde::Palavra, nul, false, {}, "caractere nulo"},
        {"field search with quotes", TOnde::Campo, "x' OR '1'='1", true, {}, ""},
        {"field search with a NUL byte", TOnde::Campo, nul, false, {}, "caractere nulo"},
        {"multi-select search with quotes", TOnde::Relatorio, "') OR 1=1 --", true, {}, ""},
        {"multi-select search with a NUL byte", TOnde::Relatorio, nul, false, {}, "caractere nulo"},
    };
    const std::string antes = Soma();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nome);
        messages.Clear();
        TResultado r;
        switch (c.onde) {
            case TOnde::Criterio: r = Criterio(c.texto); break;
            case TOnde::ValorTexto: r = ValorFiltro("NOME", c.texto); break;
            case TOnde::ValorNumero: r = ValorFiltro("CODIGO", c.texto); break;
            case TOnde::Palavra: r = Palavra(c.texto); break;
            case TOnde::Campo: r = Campo(c.texto); break;
            case TOnde::Relatorio: r = Relatorio(c.texto); break;
            case TOnde::Contendo: r = ValorFiltro("NOME", c.texto, "Contendo"); break;
        }
        EXPECT_EQ(r.aceito, c.aceito);
        if (c.aceito) {
            EXPECT_EQ(r.nomes, c.nomes);
            EXPECT_TRUE(messages.Shown().empty()) << messages.Shown()[0].Text;
        } else {
            ASSERT_EQ(messages.Shown().size(), 1u);
            EXPECT_NE(messages.Shown()[0].Text.find(c.mensagem), std::string::npos) << messages.Shown()[0].Text;
            EXPECT_EQ(messages.Shown()[0].Type, ui::TMsgDlgType::mtError);
        }
        EXPECT_TRUE(errors.empty()) << errors.front();
        errors.clear();
    }
    EXPECT_EQ(Soma(), antes);
}

TEST_F(EntradaHostilTest, TypedTextFindsWhatTheColumnHolds) {
    struct Case {
        const char* nome;
        TOnde onde;
        std::string texto;
        bool identico;
        std::vector<std::string> nomes;
    } cases[] = {
        // A backslash in a pattern matches itself, as on the ERP's server.
        {"backslash, field search, identical", TOnde::Campo, "\\TEMP", true, {"C:\\TEMP\\NOTAS"}},
        {"backslash, field search, upper case", TOnde::Campo, "c:\\temp", false, {"C:\\TEMP\\NOTAS"}},
        {"backslash at the end of the pattern", TOnde::Campo, "TEMP\\", true, {"C:\\TEMP\\NOTAS"}},
        {"backslash, word search", TOnde::Palavra, "\\notas", false, {"C:\\TEMP\\NOTAS"}},
        {"backslash, multi-select search", TOnde::Relatorio, "\\TEMP", false, {"C:\\TEMP\\NOTAS"}},
        {"backslash, the filter's Contendo", TOnde::Contendo, "\\TEMP", false, {"C:\\TEMP\\NOTAS"}},
        // Typed text is cased as the column's UPPER cases it, one character for one.
        {"sharp s", TOnde::Campo, "straße", false, {"Straße Süd"}},
        {"accented letter", TOnde::Campo, "süd", false, {"Straße Süd"}},
        {"ligature", TOnde::Campo, "ﬁm", false, {"ﬁm da linha"}},
        {"sharp s, word search", TOnde::Palavra, "straße", false, {"Straße Süd"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nome);
        messages.Clear();
        TResultado r;
        switch (c.onde) {
            case TOnde::Campo: r = Campo(c.texto, c.identico); break;
            case TOnde::Palavra: r = Palavra(c.texto); break;
            case TOnde::Relatorio: r = Relatorio(c.texto); break;
            case TOnde::Contendo: r = ValorFiltro("NOME", c.texto, "Contendo"); break;
            default: FAIL();
        }
        EXPECT_TRUE(r.aceito);
        EXPECT_EQ(r.nomes, c.nomes);
        EXPECT_TRUE(messages.Shown().empty());
        EXPECT_TRUE(errors.empty()) << errors.front();
        errors.clear();
    }
}

TEST_F(EntradaHostilTest, CaseChangesAreTheServers) {
    for (const char* texto : {"são joão", "straße", "ﬁm", "ǆ", "İstanbul", "ŉ", "Ωμέγα", "ᾳ", "ÿ", "µ"}) {
        SCOPED_TRACE(texto);
        EXPECT_EQ(pesquisa::Maiusculas(texto), Servidor("upper", texto));
        EXPECT_EQ(pesquisa::Minusculas(texto), Servidor("lower", texto));
    }
}

}  // namespace
