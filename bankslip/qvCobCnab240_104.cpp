// CNAB 240 remittance and return of bank 104.

#include "qvCobArquivo_p.h"
#include "qvCobrancaBancos.h"
#include "qvCobrancaCampos.h"

namespace korva::bankslip::arquivo {

namespace {

// Writes a 240-column remittance for the bank's titles and reads a return file back into titles.
// On the way out, the first title supplies the beneficiary for both headers, each title yields a P
// and a Q record, and two trailers close the list with counts taken from its length. Fields are
// appended left to right, so a field's column is fixed by the widths written before it. On the way
// in, the file header is checked first, its beneficiary is stamped on every title, and T and U
// records are paired. Failures surface as exceptions.
constexpr size_t kTamanho = 240;
constexpr std::string_view kBanco = "104";
constexpr std::string_view kNomeBanco = "Caixa Econ. Federal";

// A type that is neither of the two persons gives "3" here but "9" in InscricaoSacado, so the two
// functions cannot be merged.
std::string_view InscricaoCedente(TTipoInscricao t) {
    switch (t) {
        case TTipoInscricao::tiPessoaFisica: return "1";
        case TTipoInscricao::tiPessoaJuridica: return "2";
        case TTipoInscricao::tiOutro: break;
    }
    return "3";
}

std::string_view InscricaoSacado(TTipoInscricao t) {
    switch (t) {
        case TTipoInscricao::tiPessoaFisica: return "1";
        case TTipoInscricao::tiPessoaJuridica: return "2";
        case TTipoInscricao::tiOutro: break;
    }
    return "9";
}

// An occurrence without a remittance code, such as one of the return occurrences, ends in the
// exception. The views point at string literals, so one result stays valid for both SegmentoP and
// SegmentoQ.
std::string_view CodigoOcorrencia(const TqvTitulo& t) {
    using enum TTipoOcorrencia;
    switch (t.TipoOcorrencia) {
        case toRemessaRegistrar: return "01";
        case toRemessaBaixar: return "02";
        case toRemessaConcederAbatimento: return "04";
        case toRemessaCancelarAbatimento: return "05";
        case toRemessaAlterarVencimento: return "06";
        case toRemessaConcederDesconto: return "07";
        case toRemessaCancelarDesconto: return "08";
        case toRemessaProtestar: return "09";
        case toRemessaCancelarInstrucaoProtesto: return "10";
        case toRemessaDispensarJuros:
        case toRemessaAlterarNomeEnderecoSacado: return "31";
        default: break;
    }
    throw Exception(Troca("Ocorrência inválida em remessa - Nosso número: %s / Seu número: %s",
                          t.NossoNumero, t.SeuNumero));
}

// The switch has no default, which lets a compiler warn when the enum gains a value. The throw
// after it catches a value outside the four cases, which would otherwise run off the end of the
// function.
std::string_view CodigoEmissao(const TqvTitulo& t) {
    switch (t.EmissaoBoleto) {
        case TEmissaoBoleto::ebBancoEmite: return "11";
        case TEmissaoBoleto::ebClienteEmite: return "22";
        case TEmissaoBoleto::ebBancoReemite: return "41";
        case TEmissaoBoleto::ebBancoNaoReemite: return "52";
    }
    throw Exception(Troca("Identificação inválida de emissão de boleto em remessa - Nosso número: %s / Seu número: %s",
                          t.NossoNumero, t.SeuNumero));
}

// A kind that is not listed is sent as "99" rather than refused, unlike an unknown occurrence or
// issue mode.
std::string_view CodigoEspecie(TEspecieDocumento e) {
    using enum TEspecieDocumento;
    switch (e) {
        case edCheque: return "01";
        case edDuplicataMercantil: return "02";
        case edDuplicataMercantialIndicacao: return "03";
        case edDuplicataServico: return "04";
        case edDuplicataServicoIndicacao: return "05";
        case edDuplicataRural: return "06";
        case edLetraCambio: return "07";
        case edNotaCreditoComercial: return "08";
        case edNotaCreditoExportacao: return "09";
        case edNotaCreditoIndustrial: return "10";
        case edNotaCreditoRural: return "11";
        case edNotaPromissoria: return "12";
        case edNotaPromissoriaRural: return "13";
        case edTriplicataMercantil: return "14";
        case edTriplicataServico: return "15";
        case edNotaSeguro: return "16";
        case edRecibo: return "17";
        case edFatura: return "18";
        case edNotaDebito: return "19";
        case edApoliceSeguro: return "20";
        case edMensalidadeEscolar: return "21";
        case edParcelaConsorcio: return "22";
        default: break;
    }
    return "99";
}

// Compares the normalised bank code, so the way the code is written in the account does not decide
// the result. The remittance calls it before any field of a title is written.
void VerificarBanco(const TqvTitulo& t) {
    if (CodigoBancoNormalizado(t.Cedente.ContaBancaria.Banco.Codigo()) != kBanco)
        throw Exception(Troca("O título (Nosso Número: %s) não pertence ao banco %s (%s)", t.NossoNumero,
                              kBanco, kNomeBanco));
}

// The account's check digit: modulo 11 over agency (5) and account (12).
std::string DigitoAgenciaConta(const TqvContaBancaria& conta) {
    // Padding to fixed widths gives 17 digits whatever the length of the source numbers. Modulo 11
    // weighs a digit by its position, so an unpadded account would shift the weights of the agency
    // digits. The agency's and the account's own check digits take no part.
    return Modulo11(PreencherCampo(conta.CodigoAgencia, 5, false, '0') +
                        PreencherCampo(conta.NumeroConta, 12, false, '0'),
                    9, false);
}

// Agency, its digit, account, its digit and the account's check digit (19 columns).
void ContaDoCedente(TRegistroRemessa& r, const TqvContaBancaria& conta) {
    // The two headers and segment P share this block, so the account is laid out alike in all
    // three. It appends at the current position of r, so the caller must have written everything
    // that comes before it.
    r.Numero(conta.CodigoAgencia, 5, "CodigoAgencia")
        .Numero(conta.DigitoAgencia, 1, "DigitoAgencia")
        .Numero(conta.NumeroConta, 12, "NumeroConta")
        .Digito(conta.DigitoConta, "DigitoConta");
    r.Literal(DigitoAgenciaConta(conta));
}

std::string CabecalhoArquivo(const TqvCobranca& c, const TqvTitulo& p) {
    // The fields up to the account take 3+4+1+9+1+14+16+4 = 52 columns, so the agency starts at
    // column 53, where the return reader also looks for it. Changing one width moves every later
    // field.
    TRegistroRemessa r(kTamanho, "cabeçalho do arquivo");
    r.Literal("104").Literal("0000").Literal("0").Brancos(9)
        .Literal(InscricaoCedente(p.Cedente.TipoInscricao))
        .Documento(p.Cedente.NumeroCPFCGC, 14, "Cedente.NumeroCPFCGC")
        .Numero(p.Cedente.CodigoCedente, 16, "CodigoCedente")
        .Brancos(4);
    ContaDoCedente(r, p.Cedente.ContaBancaria);
    // The "1" after the ten blanks lands in column 143. The return reader demands "2" there, so a
    // remittance passed to it by mistake is refused.
    r.Texto(p.Cedente.Nome, 30)
        .Texto("CAIXA ECONOMICA FEDERAL", 30)
        .Brancos(10)
        .Literal("1")
        .Data8(c.DataArquivo)
        .Hora6(c.DataArquivo)
        .Inteiro(c.NumeroArquivo, 6, "NumeroArquivo")
        .Literal("030")
        .Zeros(5)
        .Brancos(20)
        .Texto(c.TipoMovimento == TTipoMovimento::tmRemessaTeste ? "REMESSA-TESTE" : "", 20)
        .Brancos(29);
    return r.Concluir();
}

std::string CabecalhoLote(const TqvCobranca& c, const TqvTitulo& p) {
    TRegistroRemessa r(kTamanho, "cabeçalho do lote");
    // The tax number takes 15 columns here against 14 in the file header. The "R" in column 9 is
    // the counterpart of the "T" that the return reader expects there.
    r.Literal("104").Literal("0001").Literal("1").Literal("R").Literal("01").Literal("00").Literal("020")
        .Brancos(1)
        .Literal(InscricaoCedente(p.Cedente.TipoInscricao))
        .Documento(p.Cedente.NumeroCPFCGC, 15, "Cedente.NumeroCPFCGC")
        .Numero(p.Cedente.CodigoCedente, 16, "CodigoCedente")
        .Brancos(4);
    ContaDoCedente(r, p.Cedente.ContaBancaria);
    // The file number ends up in columns 184 to 191 and the date in 192 to 199, the same places
    // from which the return reader takes them in its own batch header.
    r.Texto(p.Cedente.Nome, 30)
        .Brancos(80)
        .Inteiro(c.NumeroArquivo, 8, "NumeroArquivo")
        .Data8(c.DataArquivo)
        .Brancos(41);
    return r.Concluir();
}

// Whole days from one date to a later one.
int64_t Dias(TDateTime de, TDateTime ate) { return DateSerial(ate) - DateSerial(de); }

std::string SegmentoP(const TqvTitulo& t, int i, std::string_view ocorrencia) {
    // Resolved before the record is started, so an invalid issue mode throws with the title's
    // numbers in the message.
    const std::string_view emissao = CodigoEmissao(t);
    const bool juros = t.ValorMoraJuros > Currency();
    const bool desconto = t.ValorDesconto > Currency();
    // Both flags above are false for a negative amount as well as for zero. Without this check a
    // negative amount would be sent silently as no interest or no discount.
    if (t.ValorMoraJuros < Currency() || t.ValorDesconto < Currency())
        throw Exception("Remessa: o " + IdentificarTitulo(t, i) + " tem juros ou desconto negativo");
    // A protest or write-off date on or before the due date counts as no request. With a due date
    // of 10 March and a protest date of 15 March, diasProtesto is 5 and the record carries "1" and
    // 05.
    const bool protesto = DateSerial(t.DataProtesto) > DateSerial(t.DataVencimento);
    const bool baixa = DateSerial(t.DataBaixa) > DateSerial(t.DataVencimento);
    const int64_t diasProtesto = protesto ? Dias(t.DataVencimento, t.DataProtesto) : 0;
    const int64_t diasBaixa = baixa ? Dias(t.DataVencimento, t.DataBaixa) : 0;
    // The limits match the field widths below: two columns for the protest days and three for the
    // write-off days.
    if (diasProtesto > 99)
        throw Exception("Remessa: o " + IdentificarTitulo(t, i) + " pede protesto " + std::to_string(diasProtesto) +
                        " dias após o vencimento; o máximo é 99");
    if (diasBaixa > 999)
        throw Exception("Remessa: o " + IdentificarTitulo(t, i) + " pede baixa " + std::to_string(diasBaixa) +
                        " dias após o vencimento; o máximo é 999");

    TRegistroRemessa r(kTamanho, {t, i});
    // The P record of title i takes number 2i+1 and its Q record 2i+2: title 0 gives 1 and 2,
    // title 1 gives 3 and 4. Five columns hold up to 99999, enough for 49,999 complete titles. The
    // cast keeps the doubling out of int range.
    r.Literal("104").Literal("0001").Literal("3")
        .Inteiro(2 * static_cast<int64_t>(i) + 1, 5, "número do registro no lote")
        .Literal("P").Brancos(1).Literal(ocorrencia);
    ContaDoCedente(r, t.Cedente.ContaBancaria);
    r.Brancos(9)
        .Numero(t.NossoNumero, 11, "NossoNumero")
        .Literal("111")
        .Literal(emissao)
        .TextoZeros(t.SeuNumero, 11)
        .Brancos(4)
        .Data8(t.DataVencimento)
        .Valor(t.ValorDocumento, 15, "ValorDocumento")
        .Zeros(5)
        .Brancos(1)
        .Literal(CodigoEspecie(t.EspecieDocumento))
        .Literal(t.AceiteDocumento == TAceiteDocumento::adSim ? "A" : "N")
        .Data8(t.DataDocumento);
    // Both branches write 1+8+15 = 24 columns, and so does the discount pair below. They must stay
    // equal, or every later field would move for some titles only. The code for no amount differs:
    // "4" for interest, "0" for a discount.
    if (juros)
        r.Literal("1").Data8(t.DataMoraJuros).Valor(t.ValorMoraJuros, 15, "ValorMoraJuros");
    else
        r.Literal("4").Zeros(8).Zeros(15);
    if (desconto)
        r.Literal("1").Data8(t.DataDesconto).Valor(t.ValorDesconto, 15, "ValorDesconto");
    else
        r.Literal("0").Zeros(8).Zeros(15);
    r.Valor(t.ValorIOF, 15, "ValorIOF")
        .Valor(t.ValorAbatimento, 15, "ValorAbatimento")
        .Texto(t.SeuNumero, 25);
    // The same rule of equal widths holds here: three columns for either protest branch, four for
    // either write-off branch.
    if (protesto)
        r.Literal("1").Inteiro(diasProtesto, 2, "dias para protesto");
    else
        r.Literal("3").Zeros(2);
    if (baixa)
        r.Literal("1").Inteiro(diasBaixa, 3, "dias para baixa");
    else
        r.Literal("2").Zeros(3);
    r.Literal("09").Brancos(11);
    return r.Concluir();
}

std::string SegmentoQ(const TqvTitulo& t, int i, std::string_view ocorrencia) {
    const TqvEndereco& end = t.Sacado.Endereco;
    // Repeats the occurrence code of the P record and takes the next batch number, so it must
    // directly follow the P record built with the same i. Street, number and complement share one
    // 40-column field, joined by single blanks even when a part is empty.
    return TRegistroRemessa(kTamanho, {t, i})
        .Literal("104").Literal("0001").Literal("3")
        .Inteiro(2 * static_cast<int64_t>(i) + 2, 5, "número do registro no lote")
        .Literal("Q").Brancos(1).Literal(ocorrencia)
        .Literal(InscricaoSacado(t.Sacado.TipoInscricao))
        .Documento(t.Sacado.NumeroCPFCGC, 15, "Sacado.NumeroCPFCGC")
        .Texto(t.Sacado.Nome, 40)
        .Texto(end.Rua + " " + end.Numero + " " + end.Complemento, 40)
        .Texto(end.Bairro, 15)
        .Cep(end.CEP, 8, "Sacado.Endereco.CEP")
        .Texto(end.Cidade, 15)
        .TextoEsquerda(end.Estado, 2)
        .Literal("0")
        .Zeros(15)
        .Brancos(71)
        .Concluir();
}

// The count covers the batch header, the details and this trailer itself, but not the file's own
// header and trailer.
std::string TrailerLote(size_t registros) {
    return TRegistroRemessa(kTamanho, "trailer do lote")
        .Literal("104").Literal("0001").Literal("5").Brancos(9)
        .Inteiro(static_cast<int64_t>(registros), 6, "quantidade de registros do lote")
        .Zeros(6).Zeros(17).Brancos(23).Zeros(6).Zeros(17).Brancos(148)
        .Concluir();
}

// The number of batches is fixed at 1, because the remittance puts all titles in batch 0001.
std::string TrailerArquivo(size_t registros) {
    return TRegistroRemessa(kTamanho, "trailer do arquivo")
        .Literal("104").Literal("9999").Literal("9").Brancos(9)
        .Inteiro(1, 6, "quantidade de lotes")
        .Inteiro(static_cast<int64_t>(registros), 6, "quantidade de registros do arquivo")
        .Brancos(211)
        .Concluir();
}

// An unlisted code becomes toRetornoOutrasOcorrencias, so a new code does not stop the reading of
// the file. The CNAB 400 reader has a different table: 2 is a confirmed registration here and a
// write-off there.
TTipoOcorrencia OcorrenciaRetorno(int codigo) {
    using enum TTipoOcorrencia;
    switch (codigo) {
        case 2: return toRetornoRegistroConfirmado;
        case 3:
        case 30: return toRetornoRegistroRecusado;
        case 6:
        case 17: return toRetornoLiquidado;
        case 9: return toRetornoBaixado;
        case 12: return toRetornoRecebimentoInstrucaoConcederAbatimento;
        case 13: return toRetornoRecebimentoInstrucaoCancelarAbatimento;
        case 14: return toRetornoRecebimentoInstrucaoAlterarVencimento;
        case 19: return toRetornoRecebimentoInstrucaoProtestar;
        case 20: return toRetornoRecebimentoInstrucaoSustarProtesto;
        case 23: return toRetornoEncaminhadoACartorio;
        case 24: return toRetornoRetiradoDeCartorio;
        case 25: return toRetornoProtestado;
        case 26: return toRetornoComandoRecusado;
        case 27: return toRetornoRecebimentoInstrucaoAlterarDados;
        case 28: return toRetornoDebitoTarifas;
        case 36: return toRetornoRecebimentoInstrucaoConcederDesconto;
        case 37: return toRetornoRecebimentoInstrucaoCancelarDesconto;
        case 43: return toRetornoProtestoOuSustacaoEstornado;
        case 44: return toRetornoBaixaOuLiquidacaoEstornada;
        case 45: return toRetornoDadosAlterados;
        default: break;
    }
    return toRetornoOutrasOcorrencias;
}

// Everything but "1" and "2" becomes tiOutro, including the "3" and "9" that the remittance writes
// for other types.
TTipoInscricao Inscricao(const std::string& codigo) {
    if (codigo == "1") return TTipoInscricao::tiPessoaFisica;
    if (codigo == "2") return TTipoInscricao::tiPessoaJuridica;
    return TTipoInscricao::tiOutro;
}

// The beneficiary as the file header gives it; every title of the file carries it.
struct TCedenteRetorno {
    TTipoInscricao TipoInscricao = TTipoInscricao::tiOutro;
    std::string NumeroCPFCGC, CodigoCedente, Banco, Agencia, DigitoAgencia, Conta, DigitoConta, Nome;

    // Fills only the beneficiary side. The segment readers do not touch these fields, so nothing
    // set here is overwritten by them.
    void Aplicar(TqvTitulo& t) const {
        t.Cedente.TipoInscricao = TipoInscricao;
        t.Cedente.NumeroCPFCGC = NumeroCPFCGC;
        t.Cedente.CodigoCedente = CodigoCedente;
        t.Cedente.Nome = Nome;
        TqvContaBancaria& conta = t.Cedente.ContaBancaria;
        conta.Banco.SetCodigo(Banco);
        conta.CodigoAgencia = Agencia;
        conta.DigitoAgencia = DigitoAgencia;
        conta.NumeroConta = Conta;
        conta.DigitoConta = DigitoConta;
    }
};

// Columns count from 1 and both ends are included, so 82 to 96 is a 15-column amount. This segment
// identifies the title; amounts settled and the credit date come from segment U.
void LerSegmentoT(const TLinhaRetorno& l, TqvTitulo& t) {
    t.TipoOcorrencia = OcorrenciaRetorno(l.Inteiro(16, 17, "código de ocorrência", false));
    t.NossoNumero = l.Campo(47, 56);
    t.SeuNumero = l.Campo(59, 69);
    t.DataVencimento = l.Data(74, 81, "data de vencimento");
    t.ValorDocumento = l.Valor(82, 96, "valor do título");
    t.Sacado.TipoInscricao = Inscricao(l.Campo(133, 133));
    t.Sacado.NumeroCPFCGC = l.Campo(134, 148);
    t.Sacado.Nome = l.CampoAparado(149, 188);
    t.ValorDespesaCobranca = l.Valor(199, 213, "despesa de cobrança");
    t.MotivoRejeicaoComando = l.Campo(214, 223);
}

// Sets no field that LerSegmentoT sets, so a title missing one of the two segments just keeps the
// initial values of that part.
void LerSegmentoU(const TLinhaRetorno& l, TqvTitulo& t) {
    t.ValorMoraJuros = l.Valor(18, 32, "valor de mora e juros");
    t.ValorDesconto = l.Valor(33, 47, "valor do desconto");
    t.ValorAbatimento = l.Valor(48, 62, "valor do abatimento");
    t.ValorIOF = l.Valor(63, 77, "valor do IOF");
    t.ValorOutrasDespesas = l.Valor(108, 122, "outras despesas");
    t.ValorOutrosCreditos = l.Valor(123, 137, "outros créditos");
    t.DataCredito = l.Data(146, 153, "data de crédito");
}

}  // namespace

// Failure is reported by exception, never by a false result. The list is filled as the work goes
// on, so it is a complete remittance only once the function has returned.
bool GerarRemessaCNAB240Banco104(const TqvCobranca& cobranca, TStringList& remessa) {
    remessa.clear();
    if (cobranca.Titulos.empty()) throw Exception("Não há títulos para gerar remessa");
    const TqvTitulo& primeiro = cobranca.Titulos[0];
    // The first title is checked ahead of the loop because both headers are built from it.
    VerificarBanco(primeiro);
    remessa.reserve(2 * static_cast<size_t>(cobranca.Titulos.Count()) + 4);
    remessa.push_back(CabecalhoArquivo(cobranca, primeiro));
    remessa.push_back(CabecalhoLote(cobranca, primeiro));
    int i = 0;
    for (const auto& t : cobranca.Titulos) {
        VerificarBanco(*t);
        // Worked out once per title so that both segments carry the same code.
        const std::string_view ocorrencia = CodigoOcorrencia(*t);
        remessa.push_back(SegmentoP(*t, i, ocorrencia));
        remessa.push_back(SegmentoQ(*t, i, ocorrencia));
        ++i;
    }
    // The list holds the file header but not yet the batch trailer, so its size equals the batch's
    // own count. With 3 titles it is 2+6 = 8, the same as batch header, 6 details and batch
    // trailer.
    remessa.push_back(TrailerLote(remessa.size()));
    // The batch trailer is now in the list, and the 1 adds the file trailer being built: 3 titles
    // give 9+1 = 10.
    remessa.push_back(TrailerArquivo(remessa.size() + 1));
    VerificarRegistros(remessa, kTamanho);
    return true;
}

// Titles are gathered in a local list, and the date and number are stored only after the last
// record is read. If a record fails, cobranca is left with no titles and its earlier date and
// number, though LayoutArquivo may have changed.
bool LerRetornoCNAB240Banco104(TqvCobranca& cobranca, const TStringList& retorno) {
    cobranca.Titulos.Clear();
    if (retorno.empty()) throw Exception("O retorno está vazio. Não há dados para processar");
    const TLinhaRetorno cab(retorno.front(), 1);
    // The length is tested before any field is read, since the column positions below mean nothing
    // in another layout. laOutro is set before the throw, so the caller can still see that the
    // layout did not match.
    if (cab.Tamanho() != kTamanho) {
        cobranca.LayoutArquivo = TLayoutArquivo::laOutro;
        throw Exception("Tamanho de registro diferente de 240 bytes. Tamanho = " +
                        std::to_string(cab.Tamanho()) + " bytes");
    }
    cobranca.LayoutArquivo = TLayoutArquivo::laCNAB240;
    if (cab.Campo(143, 143) != "2")
        throw Exception(cobranca.NomeArquivo + " não é um arquivo de retorno de cobrança com layout CNAB240");
    if (cab.Campo(1, 3) != kBanco)
        throw Exception(Troca("Este não é um retorno de cobrança do banco %s - %s", kBanco, kNomeBanco));
    if (cab.Campo(8, 8) != "0")
        throw Exception("Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240");

    TCedenteRetorno cedente;
    cedente.TipoInscricao = Inscricao(cab.Campo(18, 18));
    cedente.NumeroCPFCGC = cab.Campo(19, 32);
    cedente.CodigoCedente = cab.Campo(33, 48);
    cedente.Banco = cab.Campo(1, 3);
    cedente.Agencia = cab.Campo(53, 57);
    cedente.DigitoAgencia = cab.Campo(58, 58);
    cedente.Conta = cab.Campo(59, 70);
    cedente.DigitoConta = cab.Campo(71, 71);
    cedente.Nome = cab.CampoAparado(73, 102);

    if (retorno.size() < 2) throw Exception("Este não é um lote de retorno de cobrança");
    const TLinhaRetorno lote(retorno[1], 2);
    // Column 9 holds the "T" and columns 10 and 11 the "01" that mark a batch of this kind.
    if (!lote.Contem(9, "T01")) throw Exception("Este não é um lote de retorno de cobrança");
    lote.ExigirTamanho(kTamanho, "CNAB240");
    const int numeroArquivo = lote.Inteiro(184, 191, "número do arquivo", true);
    const TDateTime dataArquivo = lote.Data(192, 199, "data do arquivo");

    std::vector<std::unique_ptr<TqvTitulo>> titulos;
    titulos.reserve(retorno.size() / 2);
    // The details lie between the batch header and the two trailers. A T and the U after it
    // make one title; a record of any other kind is passed over, so the walk always moves on.
    // Every record there must have the layout's length: a T cut before its segment letter would
    // otherwise pass for a record of another kind, and its title would be lost unnoticed.
    const size_t fim = retorno.size() >= 2 ? retorno.size() - 2 : 0;
    // Index 2 is the third line, the first after the two headers. With 8 lines fim is 6, so
    // indexes 2 to 5 are walked; with 2 or 3 lines the loop does not run.
    size_t p = 2;
    while (p < fim) {
        const TLinhaRetorno t(retorno[p], static_cast<int>(p) + 1);
        t.ExigirTamanho(kTamanho, "CNAB240");
        const bool ehT = t.Contem(14, "T");
        const bool ehU = t.Contem(14, "U");
        if (!ehT && !ehU) {
            ++p;
            continue;
        }
        auto titulo = std::make_unique<TqvTitulo>();  // clean for every T/U pair
        cedente.Aplicar(*titulo);
        // A U with no T before it skips this step and p stays put, so the block below reads that
        // same line and makes a title from the U alone.
        if (ehT) {
            LerSegmentoT(t, *titulo);
            ++p;
        }
        // If the T was the last detail, p has reached fim and the trailer is not examined. If the
        // next record is not a U, p stays on it for the next round and the title is kept with its
        // T data only.
        if (p < fim) {
            const TLinhaRetorno u(retorno[p], static_cast<int>(p) + 1);
            u.ExigirTamanho(kTamanho, "CNAB240");
            if (u.Contem(14, "U")) {
                LerSegmentoU(u, *titulo);
                ++p;
            }
        }
        titulos.push_back(std::move(titulo));
    }
    cobranca.DataArquivo = dataArquivo;
    cobranca.NumeroArquivo = numeroArquivo;
    ConcluirRetorno(cobranca, titulos);
    return true;
}

}  // namespace korva::bankslip::arquivo
