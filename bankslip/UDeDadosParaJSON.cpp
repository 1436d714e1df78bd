/*
 * Builds, serves and frees five global lists that tie keys to the column, service field and JSON
 * type of a value. The constant tables in the unnamed namespace are the source: PorColuna and
 * PorChave turn each one into a list on the heap, InicializarDeDadosParaJSON stores the results in
 * the globals and FinalizarDeDadosParaJSON releases them. A reader finds a position with IndexOf
 * and passes it to Strings or Objects. The globals are null before the first of those two calls
 * and after the second, so lookups belong between them.
 */
#include "UDeDadosParaJSON.h"

#include "rtti/Rtti.h"

namespace korva::bankslip {

// constinit makes these null at compile time, with no constructor running at startup. An early
// call to InicializarDeDadosParaJSON from another unit's initialization therefore can't have its
// lists overwritten later.
constinit std::unique_ptr<TListaCamposJSON> ListaCamposTitulo;
constinit std::unique_ptr<TListaCamposJSON> ListaCamposImpressao;
constinit std::unique_ptr<TListaCamposJSON> ListaCamposCedente;
constinit std::unique_ptr<TListaCamposJSON> ListaCamposConta;
constinit std::unique_ptr<TListaCamposJSON> ListaCamposConvenio;

// The list takes ownership of the entry. Neither the key nor the pointer is checked: a repeated
// key is stored again, and the entry must not be null because Objects dereferences it.
void TListaCamposJSON::Add(std::string chave, std::unique_ptr<TDeDadosParaJSON> entrada) {
    itens_.emplace_back(std::move(chave), std::move(entrada));
}

// The reference points into the vector, so a later Add that reallocates, or Clear, ends its life.
const std::string& TListaCamposJSON::Strings(int index) const {
    // The test comes before the cast because a negative int would turn into a huge size_t. It also
    // means that the -1 of a failed IndexOf raises an error here instead of reading outside the
    // vector.
    if (index < 0 || index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return itens_[static_cast<size_t>(index)].first;
}

// The entry lives on the heap, so unlike the key returned by Strings this reference survives an
// Add; Clear ends it.
const TDeDadosParaJSON& TListaCamposJSON::Objects(int index) const {
    if (index < 0 || index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return *itens_[static_cast<size_t>(index)].second;
}

// Linear search with an exact, case-sensitive comparison. In the list built from kTitulo, "VALOR"
// gives 22 and "valor" gives -1. With repeated keys the later ones can be reached by index but not
// by this search.
int TListaCamposJSON::IndexOf(std::string_view chave) const {
    for (int i = 0; i < Count(); ++i)
        if (itens_[static_cast<size_t>(i)].first == chave) return i;
    return -1;
}

void TListaCamposJSON::Clear() {
    // An entry's destructor cannot throw here (plain strings), so "ignore a failing entry and
    // go on with the next" reduces to freeing them in order.
    for (auto& item : itens_) item.second.reset();
    // After the loop each pair still holds a null pointer; dropping the pairs brings Count to 0,
    // so Objects can't reach one of them.
    itens_.clear();
}

namespace {

using enum TJSONTipoCampo;

// The members are plain pointers to literals, which lets the tables be constexpr; the strings are
// copied when a list is built.
struct TLinha {
    const char* Coluna;
    const char* API;
    TJSONTipoCampo Tipo;
};

// Entries whose key is the column.
constexpr TLinha kTitulo[] = {
    {"LOCAL_PAGAMENTO", "TituloLocalPagamento", tpString},
    {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero", tpString},
    {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV", tpString},
    {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero", tpString},
    {"CODIGO_BANCO", "CedenteContaCodigoBanco", tpString},
    {"CNPJ_CLIENTE", "SacadoCPFCNPJ", tpString},
    {"EMAIL_FINANCEIRO", "SacadoEmail", tpString},
    {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero", tpString},
    {"BAIRRO", "SacadoEnderecoBairro", tpString},
    {"CEP", "SacadoEnderecoCep", tpString},
    {"CIDADE", "SacadoEnderecoCidade", tpString},
    {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", tpString},
    {"ENDERECO", "SacadoEnderecoLogradouro", tpString},
    {"SacadoEnderecoPais", "SacadoEnderecoPais", tpString},
    {"UF", "SacadoEnderecoUf", tpString},
    {"NOME_CLIENTE", "SacadoNome", tpString},
    {"SacadoTelefone", "SacadoTelefone", tpString},
    {"SacadoCelular", "SacadoCelular", tpString},
    {"DATA_EMISSAO", "TituloDataEmissao", tpString},
    {"DATA_VENCIMENTO", "TituloDataVencimento", tpString},
    {"NUMERO_TITULO_BANCO", "TituloNossoNumero", tpString},
    {"NUMERO_TITULO", "TituloNumeroDocumento", tpString},
    {"VALOR", "TituloValor", tpMoney},
    {"ACEITE_COBRANCA", "TituloAceite", tpString},
    {"TituloDocEspecie", "TituloDocEspecie", tpString},
    {"", "TituloCodDesconto", tpString},
    {"DATA_DESCONTO", "TituloDataDesconto", tpString},
    {"DESCONTO", "TituloValorDescontoTaxa", tpString},
    {"", "TituloCodDesconto2", tpString},
    {"", "TituloDataDesconto2", tpString},
    {"", "TituloValorDescontoTaxa2", tpString},
    {"", "TituloCodigoJuros", tpString},
    {"", "TituloDataJuros", tpString},
    {"", "TituloValorJuros", tpString},
    {"TituloCodigoMulta", "TituloCodigoMulta", tpString},
    {"TituloDataMulta", "TituloDataMulta", tpString},
    {"MULTA", "TituloValorMultaTaxa", tpString},
    {"TituloCodProtesto", "TituloCodProtesto", tpString},
    {"DIAS_PROTESTO", "TituloPrazoProtesto", tpString},
    {"", "TituloCodBaixaDevolucao", tpString},
    {"", "TituloPrazoBaixa", tpString},
    {"", "TituloSacadorAvalista", tpString},
    {"", "TituloSacadorAvalistaEndereco", tpString},
    {"", "TituloSacadorAvalistaCidade", tpString},
    {"", "TituloSacadorAvalistaCEP", tpString},
    {"", "TituloSacadorAvalistaUF", tpString},
    {"", "TituloInscricaoSacadorAvalista", tpString},
    {"", "TituloEmissaoBoleto", tpString},
    {"", "TituloCategoria", tpString},
    {"", "TituloPostagemBoleto", tpString},
    {"", "TituloCodEmissaoBloqueto", tpString},
    {"", "TituloOutrosAcrescimos", tpString},
    {"", "TituloInformacoesAdicionais", tpString},
    {"", "TituloInstrucoes", tpString},
    {"", "TituloParcela", tpString},
    {"", "TituloVariacaoCarteira", tpString},
    {"", "TituloCodigoReferencia", tpString},
    {"", "TituloTipoCobranca", tpString},
};

constexpr TLinha kImpressao[] = {
    {"TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", tpInteger},
};

// Entries made from these rows have both names empty, so they can be found by key but not through
// NomeColunaDataSet or NomeColunaAPI.
struct TChave {
    const char* Chave;
    TJSONTipoCampo Tipo;
};

// Entries with an empty column and API field: only the key (a field of the service) and type.
constexpr TChave kCedente[] = {
    {"CedenteRazaoSocial", tpString},        {"CedenteNomeFantasia", tpString},
    {"CedenteCPFCNPJ", tpString},            {"CedenteEnderecoLogradouro", tpString},
    {"CedenteEnderecoNumero", tpString},     {"CedenteEnderecoComplemento", tpString},
    {"CedenteEnderecoBairro", tpString},     {"CedenteEnderecoCEP", tpString},
    {"CedenteEnderecoCidadeIBGE", tpString}, {"CedenteTelefone", tpString},
    {"CedenteEmail", tpString},
};

// Branch and account numbers are typed as text: a JSON number can't carry leading zeros.
constexpr TChave kConta[] = {
    {"ContaCodigoBanco", tpString},        {"ContaAgencia", tpString},
    {"ContaAgenciaDV", tpString},          {"ContaNumero", tpString},
    {"ContaNumeroDV", tpString},           {"ContaTipo", tpString},
    {"ContaCodigoBeneficiario", tpString}, {"ContaCodigoEmpresa", tpString},
    {"ContaValidacaoAtiva", tpBoolean},    {"ContaImpressaoAtualizada", tpBoolean},
};

// Row order becomes list order, so inserting a row in the middle shifts the index of each row
// after it.
constexpr TChave kConvenio[] = {
    {"ConvenioNumero", tpString},
    {"ConvenioDescricao", tpString},
    {"ConvenioCarteira", tpString},
    {"ConvenioEspecie", tpString},
    {"ConvenioPadraoCNAB", tpString},
    {"ConvenioReiniciarDiariamente", tpBoolean},
    {"ConvenioNumeroRemessa", tpString},
    {"ConvenioUtilizaVan", tpBoolean},
    {"Conta", tpInteger},
    {"ConvenioDensidaDeRemessa", tpInteger},
    {"ConvenioApiId", tpString},
    {"ConvenioApiKey", tpString},
    {"ConvenioApiSecret", tpString},
    {"ConvenioEstacao", tpString},
    {"ConvenioNossoNumeroBanco", tpBoolean},
};

// N is deduced from the array, so a new table row needs no count updated here. Row i becomes index
// i, and the column text is stored twice, as the key and inside the entry.
template <size_t N>
std::unique_ptr<TListaCamposJSON> PorColuna(const TLinha (&linhas)[N]) {
    auto lista = std::make_unique<TListaCamposJSON>();
    for (const TLinha& l : linhas)
        lista->Add(l.Coluna, std::make_unique<TDeDadosParaJSON>(l.Coluna, l.API, l.Tipo));
    return lista;
}

template <size_t N>
std::unique_ptr<TListaCamposJSON> PorChave(const TChave (&chaves)[N]) {
    auto lista = std::make_unique<TListaCamposJSON>();
    for (const TChave& c : chaves) lista->Add(c.Chave, std::make_unique<TDeDadosParaJSON>("", "", c.Tipo));
    return lista;
}

// The null test makes a second release, or one without a prior load, do nothing.
void Liberar(std::unique_ptr<TListaCamposJSON>& lista) {
    if (!lista) return;
    lista->Clear();
    // Ownership moves to a local whose destructor frees the list at the end of the scope, when the
    // global already reads null.
    std::unique_ptr<TListaCamposJSON> l = std::move(lista);  // the variable is cleared first
}

}  // namespace

// Calling this again replaces each list: the new one is complete before the assignment frees the
// old one, and references taken from the old one are then dangling.
void InicializarDeDadosParaJSON() {
    ListaCamposTitulo = PorColuna(kTitulo);
    ListaCamposImpressao = PorColuna(kImpressao);
    ListaCamposCedente = PorChave(kCedente);
    ListaCamposConta = PorChave(kConta);
    ListaCamposConvenio = PorChave(kConvenio);
}

void FinalizarDeDadosParaJSON() {
    Liberar(ListaCamposTitulo);
    Liberar(ListaCamposImpressao);
    Liberar(ListaCamposCedente);
    Liberar(ListaCamposConta);
    Liberar(ListaCamposConvenio);
}

}  // namespace korva::bankslip
