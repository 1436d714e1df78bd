#pragma once
// The code fields of the parameter editor as one table: for each member its code and description
// columns, its search statement and options, and how leaving the edit looks the code up.

#include <string>
#include <vector>

namespace pesquisas_parametro {

/// How leaving a code edit looks the code up.
enum class TVariante {
    Simples,        ///< the description as text; nothing found: empty, no message
    Valor,          ///< the description as it comes; nothing found: null, no message
    Conta,          ///< a ledger account of the company; nothing found: a warning, the exit goes on
    ContaSePreenchida,  ///< the same, only for a code that is not empty
    Estrita,        ///< 0 clears code and description; nothing found: warning, both cleared, exit refused
    EstritaSemZero, ///< 0 changes nothing; nothing found: warning, both cleared, exit refused
    Convertida,     ///< the edit's text as a number; empty clears the description; nothing found (or
                    ///< not a number): warning, description cleared, exit refused, the code stays
    ConvertidaSemVazio,  ///< the same, but an empty edit changes nothing
    RecusaMantem,   ///< 0 clears the description; nothing found: warning, focus, exit refused, the code stays
    Especial,       ///< an exit of its own (auto texts, withdrawal instruction, local company, ...)
};

/// The key of the exit lookup: the column as a number (empty reads 0) or as text.
enum class TChave { Numero, Texto };

struct TMembro {
    const char* Coluna;      ///< the code column (a name with "#2" is a second edit of the same column)
    const char* Descricao;   ///< the description column shown beside it
    const char* Pesquisa;    ///< the search statement; "<conta>" for the account search
    int Resultado = 1, PadraoCampo = 1, PadraoOperador = 1;
    bool BotaoHabilitado = false;  ///< the search needs an enabled button
    bool F3SoHabilitado = false;   ///< F3 only while the button is enabled
    bool SemF3 = false;
    int Foco = 1;  ///< 0 no focus change, 1 focus the edit, 2 focus it when it can take the focus
    TVariante Variante = TVariante::Simples;
    const char* Tabela = nullptr;
    const char* Nome = nullptr;
    const char* Chave = nullptr;
    const char* Condicao = nullptr;  ///< extra condition of the lookup; "<empresa>" for the company's
    TChave TipoChave = TChave::Numero;
    const char* Mensagem = nullptr;
};

/// Every member of the table.
const std::vector<TMembro>& Membros();
/// The member of a code column, or null.
const TMembro* Membro(const std::string& coluna);

/// The row's company or a company that has it as a branch, with the company written as a number.
std::string CondicaoEmpresa(long long empresa);
/// The search of active financial commitments (code "Código", description under `titulo`);
/// under the unified chart only those whose code is a last-level ledger account of the company.
std::string PesquisaEmpenho(const std::string& titulo, bool planoUnificado, long long empresa);
/// The ledger-account search of the company (last-level accounts only).
std::string PesquisaConta(long long empresa);

/// What the search of CODIGO_BAIXA_DEV_INTEGRAL asks first: whether any settlement type is one
/// for neither payables nor receivables and reverses no commission; and the warning shown when
/// none is (the search opens after it all the same).
extern const char* const kSondaDevolucaoIntegral;
extern const char* const kAvisoDevolucaoIntegral;

}  // namespace pesquisas_parametro
