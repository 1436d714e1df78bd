/*
 * Lists the fields of people, companies, company groups, bank details, banks and certificates as
 * macros, so that including code can apply its own M and A to them. Pessoa points to
 * DadosBancarios and GrupoPessoa, and DadosBancarios points back to Pessoa through PortadorConta,
 * so the records form a cycle that works only because those members are pointers. Code generated
 * from the lists therefore has to declare the record types before it defines them, and cannot
 * count on a fixed nesting depth. The closing tables run T over the records and the array, passing
 * W through and giving one entry per binding.
 */
#pragma once
// The cargo platform's person and company records (see CargoBinding.h): one member list per
// record, CARGO_<namespace>_<XML name>_MEMBERS, naming every non-scalar type by its schema
// identity, xs::<namespace>::<XML name>; then the tables of the records and arrays with
// their names in each cargo binding.

#define CARGO_Embarcador_Pessoas_Pessoa_MEMBERS(M, A)                                                                      \
    M(AdicionarComoOutroEndereco,              Boolean,                                               Optional)            \
    M(AtualizarEnderecoPessoa,                 Boolean,                                               Optional)            \
    M(CNAE,                                    string,                                                Optional | Nillable) \
    M(CPFCNPJ,                                 string,                                                Optional | Nillable) \
    M(Cliente,                                 Boolean,                                               Optional)            \
    M(ClienteExterior,                         Boolean,                                               Optional)            \
    M(Codigo,                                  string,                                                Optional | Nillable) \
    M(CodigoAtividade,                         Integer,                                               Optional)            \
    M(CodigoCategoria,                         string,                                                Optional | Nillable) \
    M(CodigoDocumento,                         string,                                                Optional | Nillable) \
    M(CodigoDocumentoFornecedor,               string,                                                Optional | Nillable) \
    M(CodigoIntegracao,                        string,                                                Optional | Nillable) \
    M(DadosBancarios,                          xs::Embarcador_Pessoas::DadosBancarios*,               Optional | Nillable) \
    M(Email,                                   string,                                                Optional | Nillable) \
    M(EmailFatura,                             string,                                                Optional | Nillable) \
    M(Endereco,                                xs::Embarcador_Localidade::Endereco*,                  Optional | Nillable) \
    M(ExigeAgendamento,                        Boolean,                                               Optional | Nillable) \
    M(ExigirNumeroControleCliente,             Boolean,                                               Optional)            \
    M(ExigirNumeroNumeroReferenciaCliente,     Boolean,                                               Optional)            \
    M(Fornecedor,                              Boolean,                                               Optional)            \
    M(GerarCIOT,                               Boolean,                                               Optional | Nillable) \
    M(GrupoPessoa,                             xs::Embarcador_Pessoas::GrupoPessoa*,                  Optional | Nillable) \
    M(IM,                                      string,                                                Optional | Nillable) \
    M(InativarCliente,                         Boolean,                                               Optional)            \
    M(IndicadorIE,                             xs::Embarcador_Enumeradores::IndicadorIE,              Optional | Nillable) \
    M(MesoRegiao,                              xs::WebService::MesoRegiao*,                           Optional | Nillable) \
    M(NaoEObrigatorioInformarNfeNaColeta,      Boolean,                                               Optional | Nillable) \
    M(NaoEnviarParaDocsys,                     Boolean,                                               Optional)            \
    M(NaoExigePreenchimentoDeChecklistEntrega, Boolean,                                               Optional | Nillable) \
    M(NomeFantasia,                            string,                                                Optional | Nillable) \
    M(NumeroCUITRUIT,                          string,                                                Optional | Nillable) \
    M(NumeroCartaoCIOT,                        string,                                                Optional | Nillable) \
    M(Observacao,                              string,                                                Optional | Nillable) \
    M(ParametroRateioFormulaExclusivo,         xs::Embarcador_Enumeradores::ParametroRateioFormula,   Optional)            \
    M(RGIE,                                    string,                                                Optional | Nillable) \
    M(RNTRC,                                   string,                                                Optional | Nillable) \
    M(RaioEmMetros,                            Integer,                                               Optional)            \
    M(RazaoSocial,                             string,                                                Optional | Nillable) \
    M(RegimeTributario,                        xs::Embarcador_Enumeradores::RegimeTributario,         Optional)            \
    M(TipoEmissaoCTeDocumentosExclusivo,       xs::Embarcador_Enumeradores::TipoEmissaoCTeDocumentos, Optional)            \
    M(TipoFavorecidoCIOT,                      xs::Embarcador_Enumeradores::TipoFavorecidoCIOT,       Optional | Nillable) \
    M(TipoPagamentoCIOT,                       xs::Embarcador_Enumeradores::TipoPagamentoCIOT,        Optional | Nillable) \
    M(TipoPessoa,                              xs::Dominio_Enumeradores::TipoPessoa,                  Optional)

// The table names this record differently by binding: (Empresa3, Empresa) for WSCargas and WSNFe,
// STD for WSCTe and (Empresa4, Empresa2) for WSMDFe. The parentheses keep each pair together as
// one macro argument; without them the comma would split it and T would receive too many
// arguments. The flags follow the member and not its type: Ativo is a Boolean that may be nil,
// while SimplesNacional is a Boolean that may be left out but not sent as nil. Check the schema
// for each member instead of copying the flags of a neighbour.
#define CARGO_Embarcador_Pessoas_Empresa_MEMBERS(M, A)                                                      \
    M(Atividade,                        Integer,                                       Optional)            \
    M(Ativo,                            Boolean,                                       Optional | Nillable) \
    M(CNPJ,                             string,                                        Optional | Nillable) \
    M(Certificado,                      xs::Embarcador_Pessoas::Certificado*,          Optional | Nillable) \
    M(CodigoDocumento,                  string,                                        Optional | Nillable) \
    M(CodigoIntegracao,                 string,                                        Optional | Nillable) \
    M(DadosBancarios,                   xs::Embarcador_Pessoas::DadosBancarios*,       Optional | Nillable) \
    M(Emails,                           string,                                        Optional | Nillable) \
    M(EmissaoDocumentosForaDoSistema,   Boolean,                                       Optional)            \
    M(Endereco,                         xs::Embarcador_Localidade::Endereco*,          Optional | Nillable) \
    M(IE,                               string,                                        Optional | Nillable) \
    M(InscricaoMunicipal,               string,                                        Optional | Nillable) \
    M(InscricaoST,                      string,                                        Optional | Nillable) \
    M(LiberacaoParaPagamentoAutomatico, Boolean,                                       Optional)            \
    M(NomeFantasia,                     string,                                        Optional | Nillable) \
    M(RNTRC,                            string,                                        Optional | Nillable) \
    M(RazaoSocial,                      string,                                        Optional | Nillable) \
    M(RegimeTributario,                 xs::Embarcador_Enumeradores::RegimeTributario, Optional)            \
    M(SimplesNacional,                  Boolean,                                       Optional)

// The two arrays go through A instead of M because they need a fourth argument, the element name
// of each item: an entry of ModelosVeiculares is written as ModeloVeicular, and one of
// TiposOperacaoes as TipoOperacao. Both array types belong to Embarcador_Carga and are not in this
// file's array table, so they have to be declared elsewhere before this list is expanded. Member
// names reach M and A exactly as spelled here, so tidying the spelling of TiposOperacaoes would
// change the name that the generated code uses.
#define CARGO_Embarcador_Pessoas_GrupoPessoa_MEMBERS(M, A)                                                   \
    M(CodigoIntegracao,  string,                                      Optional | Nillable)                   \
    M(Descricao,         string,                                      Optional | Nillable)                   \
    A(ModelosVeiculares, xs::Embarcador_Carga::ArrayOfModeloVeicular, Optional | Nillable, "ModeloVeicular") \
    A(TiposOperacaoes,   xs::Embarcador_Carga::ArrayOfTipoOperacao,   Optional | Nillable, "TipoOperacao")

// This record closes the cycle: a Pessoa may carry DadosBancarios whose PortadorConta is again a
// Pessoa, which may have bank details of its own. Empresa enters the same chain through its own
// DadosBancarios member. A routine that copies, prints or frees records by following these
// pointers needs to stop at a null pointer and should not expect the holder to be the person it
// started from. TipoContaBanco has no star, so it is held by value, and it is Optional without
// Nillable, unlike the members above it.
#define CARGO_Embarcador_Pessoas_DadosBancarios_MEMBERS(M, A)                           \
    M(Agencia,        string,                                      Optional | Nillable) \
    M(Banco,          xs::Embarcador_Pessoas::Banco*,              Optional | Nillable) \
    M(DigitoAgencia,  string,                                      Optional | Nillable) \
    M(NumeroConta,    string,                                      Optional | Nillable) \
    M(PortadorConta,  xs::Embarcador_Pessoas::Pessoa*,             Optional | Nillable) \
    M(TipoContaBanco, xs::Embarcador_Enumeradores::TipoContaBanco, Optional)

// Both fields are strings, so the bank code keeps any leading zeros: a code sent as "001" stays
// "001", where an Integer would turn it into 1. Banco refers to no other record and so ends the
// chain that runs from Pessoa or Empresa through DadosBancarios. Its table row has STD in all four
// binding columns.
#define CARGO_Embarcador_Pessoas_Banco_MEMBERS(M, A) \
    M(CodigoBanco, string, Optional | Nillable)      \
    M(NomeBanco,   string, Optional | Nillable)

// The two dates are pointers because TXSDateTime is a Delphi-style class, which C++Builder allows
// only on the heap; dropping the star would not compile. They are Optional but not Nillable, so a
// missing date is expressed by leaving the element out and not by sending it as nil. Members stand
// in ordinal order here, with DataFim ahead of DataInicio, so the end of the period comes before
// its start. Whatever is generated follows that order, and positional code must not assume start
// first.
#define CARGO_Embarcador_Pessoas_Certificado_MEMBERS(M, A) \
    M(CertificadoAtivo, Boolean,      Optional)            \
    M(DataFim,          TXSDateTime*, Optional)            \
    M(DataInicio,       TXSDateTime*, Optional)

// The records: T(W, namespace, XML name, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_PERSONS_RECORDS(T, W)                                                                               \
    T(W, Embarcador_Pessoas, Pessoa,         STD,                 STD,                 STD, STD)                  \
    T(W, Embarcador_Pessoas, Empresa,        (Empresa3, Empresa), (Empresa3, Empresa), STD, (Empresa4, Empresa2)) \
    T(W, Embarcador_Pessoas, GrupoPessoa,    STD,                 STD,                 STD, STD)                  \
    T(W, Embarcador_Pessoas, DadosBancarios, STD,                 STD,                 STD, STD)                  \
    T(W, Embarcador_Pessoas, Banco,          STD,                 STD,                 STD, STD)                  \
    T(W, Embarcador_Pessoas, Certificado,    STD,                 STD,                 STD, STD)

// The arrays: T(W, namespace, XML name, element type, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_PERSONS_ARRAYS(T, W)                                                                               \
    T(W, Embarcador_Pessoas, ArrayOfDadosBancarios, xs::Embarcador_Pessoas::DadosBancarios*, STD, STD, STD, STD)
