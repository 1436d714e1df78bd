#include "U_RetornoCustodiaCheque.h"

#include <cmath>
#include <optional>
#include <cstdint>
#include <set>
#include <vector>

#include "ArquivoCustodia.h"
#include "TF_RetornoCustodiaChequeDetalhe.h"
#include "RotinasGlobais.h"
#include "core/Windows1252.h"
#include "db/Query.h"
#include "ui/Dialogs.h"

using namespace korva;
using korva::receivables::ERetornoCustodia;

namespace {

const char* const kCtrlZ = "Caractere de fim de arquivo (Ctrl+Z) antes do fim do arquivo";

/// Columns `inicio` (from 1) on, at most `quantos`, of a line as it stands in the file.
std::string Copia(const std::string& linha, size_t inicio, size_t quantos) {
    if (inicio - 1 >= linha.size()) return {};
    return linha.substr(inicio - 1, quantos);
}

/// Trimmed columns of a line, as UTF-8.
std::string Colunas(const std::string& linha, size_t inicio, size_t quantos) {
    return Windows1252ParaUtf8(Trim(Copia(linha, inicio, quantos)));
}

/// The number rounded to an integer (halves away from zero) with zeros in front up to `digitos`,
/// as the float mask "0000" writes it. Nothing for a value no integer holds (NaN, infinite,
/// beyond 18 digits).
std::optional<std::string> MascaraZeros(double valor, int digitos) {
    if (!std::isfinite(valor) || std::fabs(valor) >= 1e18) return std::nullopt;
    const long long n = std::llround(valor);
    std::string s = std::to_string(n < 0 ? -n : n);
    if (s.size() < static_cast<size_t>(digitos)) s.insert(0, static_cast<size_t>(digitos) - s.size(), '0');
    return n < 0 ? "-" + s : s;
}

bool SoDigitos(const std::string& s) {
    if (s.empty()) return false;
    for (const char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

[[noreturn]] void FalhaCabecalho(db::TQuery& mainTable, const std::string& mensagem) {
    ui::MessageDlg(mensagem, ui::TMsgDlgType::mtWarning, ui::mbOK);
    mainTable.Edit();
    Abort();
}

/// The column of the return's account as the header writes it; a value no integer holds is
/// refused, naming it.
std::string Mascara(db::TQuery& mainTable, const char* coluna, const char* nome, int digitos) {
    const db::TField& campo = mainTable.FieldByName(coluna);
    if (auto texto = MascaraZeros(campo.AsFloat(), digitos)) return *texto;
    FalhaCabecalho(mainTable, std::string(nome) + " da conta corrente (" + coluna + " = " + campo.AsString() +
                                  ") não é um número válido. Por favor verifique a Conta!");
}

bool ItemExiste(const std::string& item) {
    db::TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("SELECT ID_CUSTODIA_CHEQUE_ITEM FROM KORVA_FIN.CUSTODIA_CHEQUE_ITEM");
    q.SQL().Add(" WHERE ID_CUSTODIA_CHEQUE_ITEM = :ID");
    q.ParamByName("ID").SetDataType(db::ftString);
    q.ParamByName("ID").SetAsString(item);
    q.Open();
    return !q.IsEmpty();
}

/// The newest custody item of the cheque whose CMC7 the text carries; null when there is none.
/// The cheque is found by a single-row subquery: a CMC7 that two cheques share is the server's
/// error.
db::TValue ItemPorCmc7(const std::string& texto) {
    db::TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("SELECT MAX(I.ID_CUSTODIA_CHEQUE_ITEM) ID_CUSTODIA_CHEQUE_ITEM");
    q.SQL().Add("  FROM KORVA_FIN.CUSTODIA_CHEQUE_ITEM I");
    q.SQL().Add(" WHERE I.SEQUENCIAL_CHEQUE_PRE =");
    q.SQL().Add("       (SELECT C.SEQUENCIAL_CHEQUE_PRE");
    q.SQL().Add("          FROM KORVA_FIN.CHEQUE_PRE C");
    // bank, agency, C2, clearing code, cheque number, cheque type, C1, account, C3
    q.SQL().Add("         WHERE C.CODIGO_BARRA = SUBSTR(:CODIGO_BARRA_TXT, 4, 3) || SUBSTR(:CODIGO_BARRA_TXT, 7, 4) ||");
    q.SQL().Add("                                SUBSTR(:CODIGO_BARRA_TXT, 11, 1) || SUBSTR(:CODIGO_BARRA_TXT, 1, 3) ||");
    q.SQL().Add("                                SUBSTR(:CODIGO_BARRA_TXT, 25, 6) || SUBSTR(:CODIGO_BARRA_TXT, 51, 1) ||");
    q.SQL().Add("                                SUBSTR(:CODIGO_BARRA_TXT, 24, 1) || SUBSTR(:CODIGO_BARRA_TXT, 14, 10) ||");
    q.SQL().Add("                                SUBSTR(:CODIGO_BARRA_TXT, 31, 1))");
    q.ParamByName("CODIGO_BARRA_TXT").SetDataType(db::ftString);
    q.ParamByName("CODIGO_BARRA_TXT").SetAsString(texto);
    q.Open();
    return q.Fields(0).Value();
}

bool JaImportado(const std::string& item) {
    db::TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("SELECT COUNT(*) QTDE FROM KORVA_FIN.CUSTODIA_CHEQUE_RETORNO_ITEM");
    q.SQL().Add(" WHERE ID_CUSTODIA_CHEQUE_ITEM = :ID");
    q.ParamByName("ID").SetDataType(db::ftString);
    q.ParamByName("ID").SetAsString(item);
    q.Open();
    return q.FieldByName("QTDE").AsInteger() != 0;
}

}  // namespace

std::string RemoveZerosEsquerda(const std::string& texto) {
    const size_t i = texto.find_first_not_of('0');
    return i == std::string::npos ? std::string() : texto.substr(i);
}

void FalhaImportacao(TF_RetornoCustodiaChequeDetalhe& form, const std::string& texto) {
    ui::MessageDlg("Não foi possível importar os dados do arquivo selecionado! " + texto, ui::TMsgDlgType::mtError,
                   ui::mbOK);
    form.Q_RetornoCustodia->CancelUpdates();
    form.MainTable->Edit();
}

void LeRetornoCustodia(TF_RetornoCustodiaChequeDetalhe& form) {
    db::TQuery& mainTable = *form.MainTable;
    db::TQuery& itens = *form.Q_RetornoCustodia;
    const std::vector<std::string> linhas =
        receivables::LeArquivoCustodia(mainTable.FieldByName("NOME_ARQUIVO").AsString());

    const std::string cabecalho = linhas.empty() ? std::string() : linhas.front();
    if (cabecalho.find('\x1A') != std::string::npos) {
        FalhaImportacao(form, std::string(kCtrlZ) + ". Linha: 1");
        Abort();
    }
    if (Colunas(cabecalho, 78, 5) != "COMPE")
        FalhaCabecalho(mainTable,
                       "O Arquivo que está sendo importado não satisfaz o layout de retorno. Por favor verifique!");
    if (Colunas(cabecalho, 48, 4) != Mascara(mainTable, "CODIGO_AGENCIA", "A agência", 4))
        FalhaCabecalho(mainTable, "O Arquivo que está sendo importado pertence a outra Agência. Por favor verifique!");
    if (Colunas(cabecalho, 56, 10) != Mascara(mainTable, "NUMERO_CONTA", "O número", 10))
        FalhaCabecalho(mainTable,
                       "O Arquivo que está sendo importado não pertence a Conta Corrente informada. Por favor "
                       "verifique a Conta!");

    std::set<std::string> lidos;  // items read from this file so far
    try {
        for (size_t k = 1; k < linhas.size(); ++k) {
            const std::string& linha = linhas[k];
            const int numero = static_cast<int>(k) + 1;
            const std::string sufixo = ". Linha: " + std::to_string(numero);

            // A Ctrl+Z before the end of the file is no end: the line is refused.
            if (const size_t z = linha.find('\x1A'); z != std::string::npos)
                throw ERetornoCustodia(kCtrlZ + sufixo, numero, std::to_string(z + 1));

            // Trailer and blank lines.
            const std::string inicio = Trim(Copia(linha, 1, 47));
            if (inicio.find_first_not_of('9') == std::string::npos) continue;

            std::string item = RemoveZerosEsquerda(Colunas(linha, 132, 13));
            if (!item.empty()) {
                // Only digits can name an item; anything else is no item at all.
                if (!SoDigitos(item) || !ItemExiste(item))
                    throw ERetornoCustodia("Item da custódia não encontrado: " + item + sufixo, numero, "132-144");
            } else {
                const std::string cmc7 = Colunas(linha, 1, 53);
                const db::TValue achado = ItemPorCmc7(cmc7);
                if (achado.IsNull())
                    throw ERetornoCustodia("Cheque não encontrado: " + cmc7 + sufixo, numero, "1-53");
                item = achado.AsString();
            }

            // The same cheque twice in the file is stored once.
            if (lidos.count(item)) continue;
            if (JaImportado(item))
                throw ERetornoCustodia("Existem registros que já foram importados anteriormente" + sufixo, numero,
                                       "132-144");
            lidos.insert(item);

            const double id = ProximoSequencial("KORVA_FIN.SQ_CUSTODIA_RETORNO_ITEM");
            itens.Append();
            itens.FieldByName("ID_CUSTODIA_RETORNO_ITEM").SetAsFloat(id);
            itens.FieldByName("ID_CUSTODIA_CHEQUE_RETORNO")
                .SetValue(mainTable.FieldByName("ID_CUSTODIA_CHEQUE_RETORNO").Value());
            itens.FieldByName("ID_CUSTODIA_CHEQUE_ITEM").SetAsString(item);
            itens.Post();
        }
        // One unit on the shared session: all rows or none.
        itens.ApplyUpdates();
    } catch (const ERetornoCustodia& e) {
        FalhaImportacao(form, e.Message());
        Abort();
    } catch (...) {
        // Nothing of this file stays behind, in the cache or in the database.
        try {
            if (itens.Active()) itens.CancelUpdates();
        } catch (...) {
        }
        throw;
    }
}
