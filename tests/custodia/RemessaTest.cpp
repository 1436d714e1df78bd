// The remittance file of a custody batch, written from the host's remittance form.
#include "U_RemessaCustodiaCheque.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ArquivoCustodia.h"
#include "CustodiaTestUtil.h"
#include "GravacaoSegura.h"
#include "Localidade.h"
#include "TF_RemessaCustodiaCheque.h"
#include "TestDb.h"
#include "core/DateTime.h"
#include "core/Windows1252.h"
#include "db/Query.h"
#include "TSaveDialog.h"
#include "ui/Application.h"
#include "ui/Dialogs.h"
#include "ui/FormResource.h"
#include "ui/Forms.h"

using namespace korva;
using namespace custodia_test;

namespace {

class RemessaTest : public testdb::DatabaseTest {
protected:
    static void SetUpTestSuite() {
        DatabaseTest::SetUpTestSuite();
        // Batch 2: no cheques. Batch 3: a cheque with a short CMC7. Batch 12345678: a batch
        // number too long for its 7 columns. Batch 4: a cheque without dates whose account
        // digit is outside ASCII.
        // The digit column holds one byte; widened in this copy so that a digit outside ASCII
        // reaches the writer.
        Sql("alter table korva_fin.conta_corrente alter column digito type varchar2(4)");
        Sql("insert into korva_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, sequencial_agencia, numero_conta, "
            "digito, codigo_empresa_custodia, codigo_filial_custodia) values (9002, 1, 9001, 55, 'Ç', 1, 1)");
        Sql("insert into korva_fin.custodia_cheque (id_custodia_cheque, codigo_empresa, codigo_conta, situacao) "
            "values (2, 1, 9001, 0), (3, 1, 9001, 0), (12345678, 1, 9001, 0), (4, 1, 9002, 0)");
        Sql("insert into korva_fin.cheque_pre (sequencial_cheque_pre, codigo_empresa, codigo_barra, valor) values "
            "(9004, 1, '2371234', 10), (9005, 1, '237123450180000440000012345671', 7.5)");
        Sql("insert into korva_fin.custodia_cheque_item (id_custodia_cheque_item, id_custodia_cheque, "
            "sequencial_cheque_pre) values (4, 3, 9004), (5, 12345678, 9001), (6, 4, 9005)");
    }

    void SetUp() override {
        DatabaseTest::SetUp();
        ui::SetMessageService(&messages);
    }
    void TearDown() override {
        ui::SetMessageService(nullptr);
        DatabaseTest::TearDown();
    }

    /// The host's remittance form on the batch, sent on 2026-12-01 at 10:20:30.
    TOwned<TF_RemessaCustodiaCheque> FormOfBatch(int batch, const std::string& file) {
        auto form = CreateHostForm<TF_RemessaCustodiaCheque>("Data_Base");
        db::TQuery& batches = *form->Q_MainTable;
        batches.ParamByName("SITUACAO").SetAsFloat(0);
        batches.Open();
        while (!batches.Eof() && batches.FieldByName("ID_CUSTODIA_CHEQUE").AsInteger() != batch) batches.Next();
        EXPECT_FALSE(batches.Eof()) << "batch " << batch;
        batches.Edit();
        batches.FieldByName("DATA_ENVIO").SetAsDateTime(EncodeDateTime({2026, 12, 1, 10, 20, 30, 0}));
        form->Q_RemessaChequesCustodia->ParamByName("ID_CUSTODIA_CHEQUE").SetAsFloat(batch);
        form->Q_RemessaChequesCustodia->Open();
        form->ArquivoRemessa = file;
        return form;
    }

    ui::TScriptedMessageService messages;
    TTempDir dir;
};

TEST_F(RemessaTest, BatchOfSeveralChequesIsWrittenByteForByte) {
    // Cheque 1: CNPJ issuer; cheque 2: CPF issuer; cheque 3: no issuer ("0006", zeros).
    auto form = FormOfBatch(1, dir / "REM0001.TXT");
    GeraRemessaCustodia(*form);
    const std::string written = ReadBytes(dir / "REM0001.TXT");
    EXPECT_EQ(written, ReadBytes(Fixture("remessa_lote1.txt")));
    for (const std::string& line : Lines(written)) EXPECT_EQ(line.size(), 250u);
    EXPECT_TRUE(messages.Shown().empty());
    // The cheques' query ends on its last row; the batch row is left as it was.
    EXPECT_EQ(form->Q_RemessaChequesCustodia->RecNo(), 3);
    EXPECT_EQ(form->Q_MainTable->FieldByName("ID_CUSTODIA_CHEQUE").AsInteger(), 1);
    // Only the file itself is left in the folder: the temporary file was renamed over it.
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"REM0001.TXT"});
}

// The amounts and dates of the file are written alike under a Brazilian desktop's locale.
TEST_F(RemessaTest, TheSameFileUnderTheCLocaleAndABrazilianDesktops) {
    const auto escreve = [&] {
        auto form = FormOfBatch(1, dir / "REM0001.TXT");
        GeraRemessaCustodia(*form);
        return ReadBytes(dir / "REM0001.TXT");
    };
    const auto [c, brasil] = testlocale::NoCENoBrasil(escreve);
    EXPECT_EQ(c, ReadBytes(Fixture("remessa_lote1.txt")));
    EXPECT_EQ(brasil, c);
}

TEST_F(RemessaTest, EmptyBatchGivesHeaderAndTrailerOfZeros) {
    auto form = FormOfBatch(2, dir / "VAZIA.TXT");
    GeraRemessaCustodia(*form);
    EXPECT_EQ(ReadBytes(dir / "VAZIA.TXT"), ReadBytes(Fixture("remessa_vazia.txt")));
}

TEST_F(RemessaTest, AnExistingFileIsReplacedWhole) {
    WriteBytes(dir / "REM0001.TXT", std::string(5000, 'x'));
    auto form = FormOfBatch(1, dir / "REM0001.TXT");
    GeraRemessaCustodia(*form);
    EXPECT_EQ(ReadBytes(dir / "REM0001.TXT"), ReadBytes(Fixture("remessa_lote1.txt")));
}

TEST_F(RemessaTest, NullDatesAndTheCodePage) {
    // No DATA or VENCIMENTO: the zero date of the date-time type. The account digit 'Ç' is
    // byte 0xC7 of Windows-1252 in column 56.
    auto form = FormOfBatch(4, dir / "REM0004.TXT");
    GeraRemessaCustodia(*form);
    const auto lines = Lines(ReadBytes(dir / "REM0004.TXT"));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].size(), 250u);
    EXPECT_EQ(lines[0].substr(55, 1), "\xC7");
    EXPECT_EQ(lines[1].substr(50, 16), "1899123018991230");
    EXPECT_EQ(lines[1].substr(32, 17), "00000000000000750");
}

TEST_F(RemessaTest, FileNameRule) {
    struct Case {
        const char* name;
        bool valid;
    };
    const Case cases[] = {
        {"123456789012345678901", true},     // exactly 21, extension included
        {"1234567890123456789.X", true},
        {"1234567890123456789012", false},   // 22
        {"", false},
        {"     ", false},                    // only blanks
        {" 12345678901234567890", true},     // blanks count: 21
        {" 123456789012345678901", false},   // 22 with the blank
        {"12345678901234567890 ", true},
        {"REMESSÃO.TXT", true},              // characters, not bytes
    };
    for (const Case& c : cases) EXPECT_EQ(NomeArquivoValido(c.name), c.valid) << '"' << c.name << '"';
}

TEST_F(RemessaTest, ALongFileNameIsRefusedAndNothingIsWritten) {
    // Only the part after the last "/" counts: the folder's name may be long.
    const std::string longFolder = dir / "uma_pasta_com_nome_bem_comprido";
    std::filesystem::create_directory(longFolder);
    for (const char* name : {"1234567890123456789012", "   "}) {
        messages.Clear();
        auto form = FormOfBatch(1, longFolder + "/" + std::string(name));
        EXPECT_THROW(GeraRemessaCustodia(*form), EAbort) << name;
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].Text, "O nome do arquivo não pode exceder 21 caracteres");
        EXPECT_EQ(messages.Shown()[0].Type, ui::TMsgDlgType::mtError);
        EXPECT_EQ(messages.Shown()[0].Buttons, ui::mbOK);
    }
    EXPECT_TRUE(std::filesystem::is_empty(longFolder));
    auto form = FormOfBatch(1, longFolder + "/123456789012345678901");
    GeraRemessaCustodia(*form);
    EXPECT_EQ(ReadBytes(longFolder + "/123456789012345678901"), ReadBytes(Fixture("remessa_lote1.txt")));
}

TEST_F(RemessaTest, ChequesTheFileCannotCarryAreRefusedNamingTheCheque) {
    struct Case {
        int batch;
        const char* message;
    };
    const Case cases[] = {
        {3, "Não foi possível gerar o arquivo de remessa. Cheque do item 4 da custódia 3 (CMC7 \"2371234\"): o CMC7 "
            "tem menos de 30 caracteres."},
        {12345678, "Não foi possível gerar o arquivo de remessa. Cheque do item 5 da custódia 12345678 (CMC7 "
                   "\"237123450180000110000012345671\"): o valor \"12345678\" de ID_CUSTODIA_CHEQUE excede as 7 "
                   "posições do campo."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.batch);
        messages.Clear();
        const std::string file = dir / "REM.TXT";
        WriteBytes(file, "anterior\r\n");
        auto form = FormOfBatch(c.batch, file);
        EXPECT_THROW(GeraRemessaCustodia(*form), EAbort);
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].Text, c.message);
        EXPECT_EQ(messages.Shown()[0].Type, ui::TMsgDlgType::mtError);
        // Nothing was written: the earlier file is intact and no temporary file is left.
        EXPECT_EQ(ReadBytes(file), "anterior\r\n");
        EXPECT_EQ(dir.Files(), std::vector<std::string>{"REM.TXT"});
    }
}

TEST_F(RemessaTest, ACharacterOutsideTheCodePageIsRefused) {
    Sql("update korva_fin.conta_corrente set digito = 'Ж' where sequencial_conta_corrente = 9002");
    auto form = FormOfBatch(4, dir / "REM0004.TXT");
    EXPECT_THROW(GeraRemessaCustodia(*form), EAbort);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_NE(messages.Shown()[0].Text.find("Cheque do item 6 da custódia 4"), std::string::npos);
    // Named by its code, at its column of the line.
    EXPECT_NE(messages.Shown()[0].Text.find(
                  ": O caractere U+0416 (posição 56 do texto) não existe na página de código Windows-1252."),
              std::string::npos)
        << messages.Shown()[0].Text;
    EXPECT_TRUE(dir.Files().empty());
    Sql("update korva_fin.conta_corrente set digito = 'Ç' where sequencial_conta_corrente = 9002");
}

TEST_F(RemessaTest, AFileThatCannotBeWrittenLeavesNothingBehind) {
    // A folder that doesn't exist, and a target that is a folder (refused as no regular file).
    std::filesystem::create_directory(dir / "REM.TXT");
    for (const std::string& path : std::vector<std::string>{dir / "nao_existe/REM.TXT", dir / "REM.TXT"}) {
        SCOPED_TRACE(path);
        auto form = FormOfBatch(1, path);
        try {
            GeraRemessaCustodia(*form);
            ADD_FAILURE() << "no error";
        } catch (const receivables::EArquivoCustodia& e) {
            EXPECT_EQ(e.Path(), path);
            EXPECT_NE(e.Message().find("Erro de entrada/saída ao gravar o arquivo " + path), std::string::npos);
        }
        EXPECT_EQ(dir.Files(), std::vector<std::string>{"REM.TXT"});
        EXPECT_TRUE(std::filesystem::is_directory(dir / "REM.TXT"));
    }
}

TEST(FormataCampoTest, KindsWidthsAndCut) {
    struct Case {
        const char* text;
        char kind;
        int width;
        bool cut;
        const char* expected;
    };
    const Case cases[] = {
        {"12", 'N', 5, true, "00012"},
        {"  12 ", 'N', 5, true, "00012"},        // trimmed first
        {"AB", 'A', 4, true, "AB  "},
        {"\t\x01" "AB\r\n", 'A', 3, true, "AB "},  // control characters trimmed too
        {"123456", 'N', 4, true, "1234"},       // the cut keeps the leftmost characters
        {"123456", 'N', 4, false, "123456"},
        {"ABCDE", 'A', 2, true, "AB"},
        {"7", 'X', 3, true, "7"},               // other kinds add nothing
        {"", 'N', 3, true, "000"},
        {"", 'A', 2, true, "  "},
        {"ÇÃ", 'A', 3, true, "ÇÃ "},            // widths count characters
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormataCampo(c.text, c.kind, c.width, c.cut), c.expected) << '"' << c.text << "\" " << c.kind;
}

TEST_F(RemessaTest, TheRemittanceGoesThroughTheFileWriter) {
    const std::filesystem::path file = std::filesystem::path(dir.Path()) / "REMESSAS" / "REM0001.TXT";
    korva::testes::VerificaGravacaoSegura(file, [&] {
        auto form = FormOfBatch(1, file.string());
        GeraRemessaCustodia(*form);
    });
    auto form = FormOfBatch(1, file.string());
    GeraRemessaCustodia(*form);
    EXPECT_EQ(ReadBytes(file.string()), ReadBytes(Fixture("remessa_lote1.txt")));
}

TEST(CodePageTest, Windows1252BothWays) {
    struct Case {
        const char* utf8;
        const char* cp1252;
    };
    const Case cases[] = {
        {"ABC 123", "ABC 123"},
        {"Ç", "\xC7"},
        {"ã", "\xE3"},
        {"€", "\x80"},   // the code page's own characters in 0x80-0x9F
        {"Š", "\x8A"},
        {"ÿ", "\xFF"},
        {"\xC2\x81", "\x81"},  // the five bytes the code page leaves undefined: their control characters
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ParaWindows1252(c.utf8), c.cp1252) << c.utf8;
        EXPECT_EQ(Windows1252ParaUtf8(c.cp1252), c.utf8) << c.utf8;
    }
    EXPECT_THROW(Utf8ParaWindows1252("Ж"), Exception);
    EXPECT_THROW(Utf8ParaWindows1252("\xC3"), Exception);  // cut UTF-8 sequence
}

TEST(HostFormResources, TheHostRegistersItsSaveDialogSoThatAResourceMakesIt) {
    host::RegistraFormularios();
    host::RegistraFormularios();  // again: nothing changes
    EXPECT_EQ(korva::GetClass("TSaveDialog"), &host::TSaveDialog::Class);
    ui::CreateApplication();
    {
        ui::TForm form(nullptr, "F_Salva");
        ui::ReadFormResourceText(form, ui::TForm::Class, R"(form F_Salva TForm
  TSaveDialog SaveDialog1
    DefaultExt = "rem"
    Filter = "Remessa (*.rem)|*.rem"
  end
end
)", "F_Salva.frm");
        auto* dialog = form.Find<host::TSaveDialog>("SaveDialog1");
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->DefaultExt, "rem");
        EXPECT_EQ(dialog->Filter, "Remessa (*.rem)|*.rem");
        EXPECT_EQ(dialog->FileName, "");
    }
    ui::DestroyApplication();
}

}  // namespace
