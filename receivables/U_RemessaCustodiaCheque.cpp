/*
 * Builds the remittance of a cheque batch as fixed-width text in memory and hands it to
 * GravaArquivoCustodia in one piece. GeraRemessaCustodia checks the file name, then walks the
 * cheque query once: Cabecalho reads its first row, Detalhe each row in turn and Rodape the row
 * left current at the end. Each of the three fills a TLinha, which gathers the fields as UTF-8 and
 * converts and measures the finished line. They all share the query's current row, so moving it
 * between calls changes what is written and which cheque an error names.
 */
#include "U_RemessaCustodiaCheque.h"

#include <cstdio>
#include <vector>

#include "ArquivoCustodia.h"
#include "Espacos.h"
#include "TF_RemessaCustodiaCheque.h"
#include "core/DateTime.h"
#include "core/SysUtils.h"
#include "core/Windows1252.h"
#include "db/Query.h"
#include "ui/Dialogs.h"

using namespace korva;
using korva::receivables::CopiaUtf8;
using korva::receivables::TamanhoUtf8;

namespace {

constexpr size_t kTamanhoLinha = 250;
// Detalhe reads the CMC7 up to position 30, so a shorter one can't fill its fields; text beyond
// position 30 is ignored.
constexpr size_t kTamanhoCmc7 = 30;

/// A cheque the file can't carry as it is; the message names the cheque.
class ERemessaRecusada : public Exception {
public:
    using Exception::Exception;
};

/// "do item 12 da custódia 3 (CMC7 "...")", naming the cheque of the row on which the query stands.
std::string DescricaoCheque(db::TQuery& cheques) {
    return "do item " + cheques.FieldByName("ID_CUSTODIA_CHEQUE_ITEM").AsString() + " da custódia " +
           cheques.FieldByName("ID_CUSTODIA_CHEQUE").AsString() + " (CMC7 \"" +
           cheques.FieldByName("CODIGO_BARRA").AsString() + "\")";
}

// "YYYYMMDD" and "HHMMSS"; a null date is the zero date of the date-time type, 1899-12-30.
std::string Data(TDateTime d) {
    const TDateParts p = DecodeDateTime(d);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", p.Year, p.Month, p.Day);
    return buf;
}

std::string Hora(TDateTime d) {
    const TDateParts p = DecodeDateTime(d);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d%02d%02d", p.Hour, p.Minute, p.Second);
    return buf;
}

/// One line, field by field, for the cheque on which `cheques` stands.
class TLinha {
public:
    explicit TLinha(db::TQuery& cheques) : cheques_(cheques) {}

    // Appends without padding or measuring, so the caller hands over text of the exact width. The
    // other field methods end here too, which makes the order of the calls the order of the
    // columns.
    TLinha& Fixo(const std::string& texto) {
        texto_ += texto;
        return *this;
    }
    TLinha& A(const std::string& valor, int tamanho) { return Fixo(FormataCampo(valor, 'A', tamanho, true)); }
    /// A numeric field; a value longer than the field is refused, never cut.
    TLinha& N(const std::string& valor, int tamanho, const std::string& campo) {
        // The length is checked after trimming and before FormataCampo, which would otherwise keep
        // the first digits and drop the last: 1234 in 3 positions would become 123.
        const std::string v = Trim(valor);
        if (TamanhoUtf8(v) > static_cast<size_t>(tamanho))
            throw ERemessaRecusada("Cheque " + DescricaoCheque(cheques_) + ": o valor \"" + v + "\" de " + campo +
                                   " excede as " + std::to_string(tamanho) + " posições do campo.");
        return Fixo(FormataCampo(v, 'N', tamanho, true));
    }
    TLinha& Coluna(const char* coluna, int tamanho) {
        return N(cheques_.FieldByName(coluna).AsString(), tamanho, coluna);
    }

    /// The line in the file's code page; always 250 characters.
    std::string Texto() const {
        std::string linha;
        try {
            linha = Utf8ParaWindows1252(texto_);
        } catch (const Exception& e) {
            throw ERemessaRecusada("Cheque " + DescricaoCheque(cheques_) + ": " + e.Message() + ".");
        }
        // After the conversion one byte is one character, so size() counts columns. A wrong sum of
        // widths is a plain Exception, which the handler for refused cheques in
        // GeraRemessaCustodia lets through.
        if (linha.size() != kTamanhoLinha)
            throw Exception("Linha da remessa com " + std::to_string(linha.size()) + " caracteres em vez de 250");
        return linha;
    }

private:
    db::TQuery& cheques_;
    std::string texto_;
};

std::string Cabecalho(TDateTime envio, db::TQuery& cheques) {
    TLinha l(cheques);
    // The widths 1+8+8+5, 6, 6+3, 5+13, 1+1, 5 and 118+10+60 add up to 250; a change to one of
    // them has to be made up in the filler.
    l.Fixo("0").Fixo(Data(envio)).Fixo("CUSTODIA").Fixo("00000");
    l.Coluna("CODIGO_EMPRESA_CUSTODIA", 6);
    l.Fixo(Hora(envio)).Fixo("237");
    l.Coluna("CODIGO_AGENCIA", 5).Coluna("NUMERO_CONTA", 13);
    l.A(cheques.FieldByName("DIGITO").AsString(), 1).Fixo(" ");
    l.Coluna("CODIGO_FILIAL_CUSTODIA", 5);
    l.Fixo(Espacos(118)).Fixo("0000000001").Fixo(Espacos(60));
    return l.Texto();
}

std::string Detalhe(db::TQuery& cheques) {
    const std::string cmc7 = cheques.FieldByName("CODIGO_BARRA").AsString();
    if (TamanhoUtf8(cmc7) < kTamanhoCmc7)
        throw ERemessaRecusada("Cheque " + DescricaoCheque(cheques) + ": o CMC7 tem menos de 30 caracteres.");
    // Positions of the CMC7, counted from 1.
    auto c = [&](size_t de, size_t ate) { return CopiaUtf8(cmc7, de - 1, ate - de + 1); };

    TLinha l(cheques);
    l.Fixo("1");
    // The file wants the CMC7 in another order than it is stored: positions 9-11, 1-3, 4-7 and 19
    // here, then the account digits 20-29 with two zeros in front to fill 12, then 8, 12-17 and
    // 30.
    l.A(c(9, 11), 3).A(c(1, 3), 3).A(c(4, 7), 4).A(c(19, 19), 1);
    l.N(c(20, 29), 12, "CODIGO_BARRA");
    l.A(c(8, 8), 1).A(c(12, 17), 6).A(c(30, 30), 1);
    l.Coluna("VALOR_CHEQUE", 17);
    l.Fixo(c(18, 18));  // the cheque type, as it stands
    l.Fixo(Data(cheques.FieldByName("DATA").AsDateTime()));
    l.Fixo(Data(cheques.FieldByName("VENCIMENTO").AsDateTime()));

    const bool semEmitente = cheques.FieldByName("CODIGO_CLIENTE_EMITENTE").IsNull();
    const std::string cgc = cheques.FieldByName("CGC").AsString();
    auto g = [&](size_t de, size_t ate) { return CopiaUtf8(cgc, de - 1, ate - de + 1); };
    // All three branches fill 9+5+2 = 16 columns. For type J, 12345678000195 becomes 012345678,
    // 00001 and 95; otherwise 12345678909 becomes 123456789, 00000 and 09.
    if (semEmitente) {
        l.Fixo("000000000").Fixo("00000").Fixo("00");
    } else if (cheques.FieldByName("TIPO_PESSOA").AsString() == "J") {
        l.N(g(1, 8), 9, "CGC").N(g(9, 12), 5, "CGC").N(g(13, 14), 2, "CGC");
    } else {
        l.N(g(1, 9), 9, "CGC").Fixo("00000").N(g(10, 11), 2, "CGC");
    }

    l.Fixo("000").Fixo(std::string(20, '0'));
    l.Coluna("ID_CUSTODIA_CHEQUE", 7);
    l.Fixo("000").Fixo(semEmitente ? "0006" : "0004");
    // The item number lands in columns 132 to 144, the same ones LeRetornoCustodia reads it from
    // in the return file.
    l.Coluna("ID_CUSTODIA_CHEQUE", 12).Coluna("ID_CUSTODIA_CHEQUE_ITEM", 13);
    l.Fixo(Espacos(36));
    l.Coluna("SEQUENCIAL_LINHA", 10);
    l.Fixo(Espacos(60));
    return l.Texto();
}

std::string Rodape(TDateTime envio, db::TQuery& cheques) {
    TLinha l(cheques);
    l.Fixo("9").Fixo(Data(envio)).Fixo("CUSTODIA");
    l.Coluna("QTDE_REGISTROS", 9).Coluna("VALOR_TOTAL", 17);
    l.Fixo(Espacos(137));
    l.Coluna("TOTAL_LINHAS", 10);
    l.Fixo(Espacos(60));
    return l.Texto();
}

}  // namespace

bool NomeArquivoValido(const std::string& nome) { return !Trim(nome).empty() && TamanhoUtf8(nome) <= 21; }

std::string FormataCampo(const std::string& texto, char tipo, int tamanho, bool corta) {
    std::string s = Trim(texto);
    // A negative size cast to size_t would turn into a huge width; it counts as 0 instead, which
    // with `corta` gives an empty text.
    const size_t largura = tamanho > 0 ? static_cast<size_t>(tamanho) : 0;
    const size_t n = TamanhoUtf8(s);
    if (n < largura) {
        if (tipo == 'A') s.append(largura - n, ' ');
        else if (tipo == 'N') s.insert(0, largura - n, '0');
    }
    if (corta) s = CopiaUtf8(s, 0, largura);
    return s;
}

void GeraRemessaCustodia(TF_RemessaCustodiaCheque& form) {
    const std::string& caminho = form.ArquivoRemessa;
    const size_t barra = caminho.rfind('/');
    const std::string nome = barra == std::string::npos ? caminho : caminho.substr(barra + 1);
    if (!NomeArquivoValido(nome)) {
        ui::MessageDlg("O nome do arquivo não pode exceder 21 caracteres", ui::TMsgDlgType::mtError, ui::mbOK);
        Abort();
    }

    db::TQuery& cheques = *form.Q_RemessaChequesCustodia;
    const TDateTime envio = form.Q_MainTable->FieldByName("DATA_ENVIO").AsDateTime();
    // Every line is made before anything touches the disk: a refused cheque writes nothing.
    std::vector<std::string> linhas;
    try {
        cheques.First();
        linhas.push_back(Cabecalho(envio, cheques));
        while (!cheques.Eof()) {
            linhas.push_back(Detalhe(cheques));
            cheques.Next();
        }
        // The counts come from the row the query stands on after the loop (the last one); the
        // host query gives every row the same totals.
        linhas.push_back(Rodape(envio, cheques));
    } catch (const ERemessaRecusada& e) {
        ui::MessageDlg("Não foi possível gerar o arquivo de remessa. " + e.Message(), ui::TMsgDlgType::mtError,
                       ui::mbOK);
        Abort();
    }
    receivables::GravaArquivoCustodia(caminho, linhas);
}
