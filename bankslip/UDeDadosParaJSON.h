#pragma once
// Field map of an outside bank-slip registration service: five lists that map columns of a
// dataset of receivable titles to the field names of the service's JSON interface, with the
// JSON type of each field. The lists exist from the library's load (InicializarDeDadosParaJSON,
// called from the unit-initialization table) to its unload (FinalizarDeDadosParaJSON). Nothing
// in the system builds a JSON document from them: they are the vocabulary of the integration.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korva::bankslip {

/// How a value is written in JSON.
enum class TJSONTipoCampo : uint8_t {
    tpString = 0,
    tpNumeric = 1,
    tpInteger = 2,
    tpBoolean = 3,
    tpDate = 4,
    tpDateTime = 5,
    tpMoney = 6
};

/// One entry: dataset column (may be empty), field name in the service's JSON (may be empty)
/// and JSON type.
class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(std::string nomeColunaDataSet, std::string nomeColunaAPI, TJSONTipoCampo tipo)
        : NomeColunaDataSet(std::move(nomeColunaDataSet)),
          NomeColunaAPI(std::move(nomeColunaAPI)),
          TipoDoCampoJSON(tipo) {}

    std::string NomeColunaDataSet;
    std::string NomeColunaAPI;
    TJSONTipoCampo TipoDoCampoJSON;
};

/// A list of keys with an attached entry each, owned by the list; unsorted, duplicates allowed.
class TListaCamposJSON {
public:
    void Add(std::string chave, std::unique_ptr<TDeDadosParaJSON> entrada);
    int Count() const { return static_cast<int>(itens_.size()); }
    /// Raises EListError for an index outside the list.
    const std::string& Strings(int index) const;
    const TDeDadosParaJSON& Objects(int index) const;
    /// Index of the first entry whose key equals `chave` (exactly), -1 when none.
    int IndexOf(std::string_view chave) const;
    /// Frees every entry (an error while freeing one is ignored and the next is freed).
    void Clear();

private:
    std::vector<std::pair<std::string, std::unique_ptr<TDeDadosParaJSON>>> itens_;
};

/// The five lists of this library (null before load and after unload).
extern std::unique_ptr<TListaCamposJSON> ListaCamposTitulo;     // 58 entries
extern std::unique_ptr<TListaCamposJSON> ListaCamposImpressao;  // 1 entry
extern std::unique_ptr<TListaCamposJSON> ListaCamposCedente;    // 11 entries
extern std::unique_ptr<TListaCamposJSON> ListaCamposConta;      // 10 entries
extern std::unique_ptr<TListaCamposJSON> ListaCamposConvenio;   // 15 entries

/// Creates and fills the five lists, in that order (95 entries).
void InicializarDeDadosParaJSON();
/// For each list that exists: frees its entries, clears the variable and frees the list.
void FinalizarDeDadosParaJSON();

}  // namespace korva::bankslip
