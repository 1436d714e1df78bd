/*
 * Runs small lookups on the ERP's Oracle database and prepares names and values for SQL text. Most
 * lookups open a short-lived TQueryLocal, read the first row and let the query go on return.
 * Values are bound as parameters where possible; names can't be bound, so those received from
 * callers pass CheckIdentifier before they are joined to a statement.
 */
#include "RotinasGlobais.h"

#include <charconv>
#include <cstdlib>
#include <set>
#include <sstream>

#include <QByteArray>
#include <QImage>
#include <QString>

#include "core/SysUtils.h"
#include "db/DataSet.h"
#include "db/Query.h"
#include "ui/Controls.h"

using namespace korva;

namespace {

// A query of its own on the library's database, as every routine here uses.
struct TQueryLocal {
    db::TQuery q;
    explicit TQueryLocal(const char* database = "Data_Base") { q.SetDatabaseName(database); }
};

// Stops a name that would change the meaning of the statement it is joined to, before any query is
// created.
void CheckIdentifier(const std::string& name, const char* what) {
    if (!IsSqlIdentifier(name))
        throw Exception(std::string("Nome de ") + what + " inválido: " + name);
}

}  // namespace

bool IsSqlIdentifier(const std::string& name) {
    // One to three dotted parts, each a letter or '_' followed by letters, digits, '_', '$', '#'.
    const std::string t = Trim(name);
    if (t.empty() || t != name) return false;
    int parts = 0;
    size_t i = 0;
    // The <= lets the loop see the empty part after a final dot: "A." has size 2, i becomes 2, and
    // the empty part makes it fail.
    while (i <= t.size()) {
        const size_t end = t.find('.', i);
        const std::string part = t.substr(i, end == std::string::npos ? std::string::npos : end - i);
        if (part.empty()) return false;
        // Character tests such as std::isalpha need an unsigned value; a negative char from a
        // UTF-8 byte would be undefined behaviour.
        const unsigned char first = static_cast<unsigned char>(part[0]);
        if (!(std::isalpha(first) || first == '_')) return false;
        for (unsigned char c : part)
            if (!(std::isalnum(c) || c == '_' || c == '$' || c == '#')) return false;
        ++parts;
        if (end == std::string::npos) break;
        i = end + 1;
    }
    return parts >= 1 && parts <= 3;
}

// The whole text becomes a single name: a dot inside the quotes no longer separates schema and
// table, and Oracle compares quoted names case-sensitively.
std::string IdentificadorSql(const std::string& nome) { return "\"" + ReplaceAll(nome, "\"", "\"\"") + "\""; }

std::string LiteralSql(const std::string& valor) { return "'" + ReplaceAll(valor, "'", "''") + "'"; }

std::string TextoExato(const db::TValue& valor) {
    if (valor.GetKind() != db::TValue::Kind::Float) return valor.AsString();
    // Large enough for any finite double in fixed notation: the largest has 309 integer digits,
    // and the smallest need a little over 320 decimals.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, valor.AsFloat(), std::chars_format::fixed);
    return r.ec == std::errc() ? std::string(buf, r.ptr) : valor.AsString();
}

std::string NomeEmpresaPorCodigo(double codigo) {
    if (codigo <= 0) return "<Todas>";
    TQueryLocal l;
    l.q.SQL().Add("select RAZAO_SOCIAL NOME from KORVA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa");
    l.q.ParamByName("empresa").SetAsFloat(codigo);
    l.q.Open();
    if (l.q.IsEmpty()) return {};
    // Upper case as the column's UPPER gives it ("São" -> "SÃO").
    return UnicodeUpper(l.q.FieldByName("NOME").AsString());
}

// A failure and an absent logo look the same to the caller, who must test for null.
std::unique_ptr<QImage> LogotipoEmpresa() {
    try {
        TQueryLocal l;
        l.q.SQL().Add("SELECT LOGOTIPO FROM KORVA_FIS.EMPRESA");
        l.q.SQL().Add(" WHERE CODIGO_EMPRESA = KORVA.PKG_KORVA.GET_EMPRESA");
        l.q.Open();
        if (l.q.IsEmpty() || l.q.FieldByName("LOGOTIPO").IsNull()) return nullptr;
        const db::TBytes bytes = l.q.FieldByName("LOGOTIPO").AsBytes();
        auto image = std::make_unique<QImage>();
        if (!image->loadFromData(QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                            static_cast<qsizetype>(bytes.size()))))
            return nullptr;
        return image;
    } catch (...) {
        return nullptr;  // a missing logo never stops a report
    }
}

std::string UsuarioBanco() {
    TQueryLocal l;
    // USER is a reserved word in Oracle, so it needs the quotes to serve as a column alias.
    l.q.SQL().Add("select user \"USER\" from dual");
    l.q.Open();
    return l.q.FieldByName("USER").AsString();
}

db::TValue BuscaValor(const std::string& tabela, const std::string& campo,
                      const std::string& campoChave, const std::string& condicaoExtra,
                      const db::TValue& valorChave) {
    CheckIdentifier(tabela, "tabela");
    CheckIdentifier(campo, "coluna");
    CheckIdentifier(campoChave, "coluna");
    TQueryLocal l;
    // There is no ORDER BY, so when several rows match the key, which one is returned is up to the
    // server.
    l.q.SQL().Add("SELECT " + campo + " FROM " + tabela + " WHERE " + campoChave + " = :1");
    // The extra condition is program text built by the calling screen from constants.
    if (!condicaoExtra.empty()) l.q.SQL().Add("AND (" + condicaoExtra + ")");
    l.q.ParamByName("1").SetValue(valorChave);
    l.q.Open();
    if (l.q.IsEmpty()) return {};
    return l.q.Fields(0).Value();
}

db::TValue ValorConfiguracao(const std::string& campo) {
    CheckIdentifier(campo, "coluna");
    TQueryLocal l;
    l.q.SQL().Add("SELECT " + campo + " FROM KORVA.CONFIG_KORVA");
    l.q.Open();
    if (l.q.IsEmpty()) return {};
    return l.q.FieldByName(campo).Value();
}

db::TValue EmpresaAtual() {
    TQueryLocal l;
    l.q.SQL().Add("select KORVA.PKG_KORVA.Get_Empresa EMPRESA from dual");
    l.q.Open();
    return db::TValue(static_cast<int32_t>(l.q.FieldByName("EMPRESA").AsInteger()));
}

// Each successful call uses up a number, as NEXTVAL isn't undone by a rollback. Blanks around the
// name are trimmed first because CheckIdentifier would refuse them, and its own error also ends up
// as the message below. A double holds whole numbers exactly up to 2^53.
double ProximoSequencial(const std::string& nomeSequencia) {
    const std::string nome = Trim(nomeSequencia);
    try {
        CheckIdentifier(nome, "sequência");
        TQueryLocal l;
        l.q.SQL().Add("SELECT " + nome + ".NEXTVAL SEQUENCIAL FROM DUAL");
        l.q.Open();
        return l.q.FieldByName("SEQUENCIAL").AsFloat();
    } catch (...) {
        throw Exception("Sequence " + nome + " não existe!");
    }
}

TDateTime DataServidor() {
    TQueryLocal l;
    l.q.SQL().Add("SELECT SYSDATE \"Data\" FROM DUAL");
    l.q.Open();
    return l.q.FieldByName("Data").AsDateTime();
}

// Blob, memo and byte fields rely on their modified flag in whatever state the dataset is. Other
// fields compare old and new text while editing; while inserting there is no earlier record, so a
// field that isn't null already counts as a change. A closed or empty dataset has no changes.
bool DadosAlterados(db::TDataSet* query) {
    if (!query || !query->Active() || query->IsEmpty()) return false;
    for (int i = 0; i < query->FieldCount(); ++i) {
        db::TField& f = query->Fields(i);
        const bool blob = f.DataType() == db::ftBlob || f.DataType() == db::ftMemo || f.DataType() == db::ftBytes;
        if (blob) {
            if (f.Modified()) return true;
        } else if (query->State() == db::dsEdit) {
            if (f.Value().AsString() != f.OldValue().AsString()) return true;
        } else if (query->State() == db::dsInsert) {
            if (!f.IsNull()) return true;
        }
    }
    return false;
}

// The rows are deleted once they have been read, so a second call finds nothing unless new ones
// were written. A row named *BDE*LANG with C_VALUE PT becomes the line "LANG=PT", and N_VALUE sets
// the order of the lines.
std::string LeParametrosSessao() {
    db::TQuery q;
    q.SetDatabaseName("data_base");
    q.SQL().Add("select * from korva.korva_session where name like '*BDE*%' order by n_value");
    q.Open();
    std::string lines;
    for (; !q.Eof(); q.Next()) {
        const std::string name = ReplaceAll(q.FieldByName("NAME").AsString(), "*BDE*", "");
        lines += name + "=" + q.FieldByName("C_VALUE").AsString() + "\n";
    }
    // The same query object runs the delete, so its cursor is closed and its text cleared first.
    q.Close();
    q.SQL().Clear();
    q.SQL().Add("delete korva.korva_session where name like '*BDE*%'");
    q.ExecSQL();
    return lines;
}
