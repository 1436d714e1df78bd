/*
 * Produces the slip data of bank 104 from a title and passes its collection files to the readers
 * and writers in the arquivo namespace. The digit, the free field and the print share a nosso
 * número of 17 positions. For files, LayoutArquivo of the TqvCobranca object is the shared state:
 * LerRetorno sets it from the file it is given, while GerarRemessa obeys the value it finds.
 */
#include "qvCob104.h"

#include "qvCobArquivo_p.h"
#include "qvCobRegras_p.h"

namespace korva::bankslip {

using namespace regras;

namespace {

constexpr std::string_view kBanco = "104";

constexpr auto kMetodos = MetodosDoBanco<TqvBanco104>();

}  // namespace

const TClass TqvBanco104::Class{"TqvBanco104", &TPersistent::Class, &CreateInstance<TqvBanco104>, kMetodos};

std::string TqvBanco104::GetNomeBanco() const { return "Caixa Econ. Federal"; }

std::string TqvBanco104::CalcularDigitoNossoNumero(const TqvTitulo& t) const {
    return Modulo11(ParteNossoNumero(t, 17), 9);
}

std::string TqvBanco104::GetCampoLivreCodigoBarra(const TqvTitulo& t) const {
    // The slices below need all 17 positions. For 12345678901234567 they give 345, 1, 678, 2 and
    // 901234567, in that order.
    const TCampo n = NossoNumero(t, 17, kBanco);
    // Both branches yield 7 positions: a 7-digit code, or a 6-digit code followed by its own
    // digit. The slices after it therefore start at the same place.
    const TCampo k = t.Cedente.Cedente7posicoes
                              ? Cedente(t, 7, kBanco)
                              : Cedente(t, 6, kBanco) + Z(t.Cedente.DigitoCodigoCedente, 1);
    // N3..5, N1, N6..8, N2, N9..17: the bank's order of the nosso-número digits.
    const TCampo s = k + n.substr(2, 3) + n.substr(0, 1) + n.substr(5, 3) + n.substr(1, 1) + n.substr(8, 9);
    // The last digit covers the 24 positions before it (7 + 3 + 1 + 3 + 1 + 9) and completes the
    // 25.
    return s + Modulo11(s, 9);
}

namespace {

// The kind of document as the slips of bank 104 abbreviate it; empty for the kinds it has no
// abbreviation for.
std::string SiglaEspecie(TEspecieDocumento e) {
    switch (e) {
        case TEspecieDocumento::edApoliceSeguro: return "AP";
        case TEspecieDocumento::edCheque: return "CH";
        case TEspecieDocumento::edDuplicataMercantil: return "DM";
        case TEspecieDocumento::edDuplicataMercantialIndicacao: return "DMI";
        case TEspecieDocumento::edDuplicataRural: return "DR";
        case TEspecieDocumento::edDuplicataServico: return "DS";
        case TEspecieDocumento::edDuplicataServicoIndicacao: return "DSI";
        case TEspecieDocumento::edFatura: return "FAT";
        case TEspecieDocumento::edLetraCambio: return "LC";
        case TEspecieDocumento::edMensalidadeEscolar: return "ME";
        case TEspecieDocumento::edNotaCreditoComercial: return "NCC";
        case TEspecieDocumento::edNotaCreditoExportacao: return "NCE";
        case TEspecieDocumento::edNotaCreditoIndustrial: return "NCI";
        case TEspecieDocumento::edNotaCreditoRural: return "NCR";
        case TEspecieDocumento::edNotaDebito: return "ND";
        case TEspecieDocumento::edNotaPromissoria: return "NP";
        case TEspecieDocumento::edNotaPromissoriaRural: return "NPR";
        case TEspecieDocumento::edNotaSeguro: return "NS";
        case TEspecieDocumento::edParcelaConsorcio: return "PC";
        case TEspecieDocumento::edRecibo: return "RC";
        case TEspecieDocumento::edTriplicataMercantil: return "TM";
        case TEspecieDocumento::edTriplicataServico: return "TS";
        // Other kinds fall through to the empty text, so the slip shows no abbreviation rather
        // than a wrong one.
        default: break;
    }
    return {};
}

}  // namespace

void TqvBanco104::FormatarBoleto(const TqvTitulo& t, std::string& agenciaCodigoCedente, std::string& nossoNumero,
                                 std::string& carteira, std::string& especieDocumento, std::string& usoBanco) const {
    const TqvContaBancaria& conta = ContaDe(t);
    const std::string dv = t.CalcularDigitoNossoNumero();
    agenciaCodigoCedente = ParteAgencia(t, 4) + "/" + ParteCedente(t, t.Cedente.Cedente7posicoes ? 7 : 6) + "-" +
                           t.Cedente.DigitoCodigoCedente;
    nossoNumero = ParteNossoNumero(t, 17) + "-" + dv;
    carteira = PreencherCampo(t.Carteira, 2, true, ' ');
    // The abbreviation comes from the title's own kind of document, and each call overwrites the
    // caller's text, even with an empty one.
    especieDocumento = SiglaEspecie(t.EspecieDocumento);
    usoBanco = Trim(conta.UsoBanco);
}

bool TqvBanco104::LerRetorno(TqvCobranca& cobranca, const TStringList& retorno) const {
    // The titles are dropped before any check, so a call that fails on an empty or odd-sized file
    // leaves no titles from an earlier one.
    cobranca.Titulos.Clear();
    if (retorno.empty()) throw Exception("O retorno está vazio. Não há dados para processar");
    // The first line alone decides the layout: 240 or 400 characters choose a reader, and 241, for
    // example, is an error.
    const size_t tamanho = Caracteres(retorno.front());
    if (tamanho == 240) {
        // The layout is stored before the reader runs and stays set afterwards, so a later
        // GerarRemessa on the same object uses it.
        cobranca.LayoutArquivo = TLayoutArquivo::laCNAB240;
        return arquivo::LerRetornoCNAB240Banco104(cobranca, retorno);
    }
    if (tamanho == 400) {
        cobranca.LayoutArquivo = TLayoutArquivo::laCNAB400;
        return arquivo::LerRetornoCNAB400Banco104(cobranca, retorno);
    }
    // Set before the exception, so the object doesn't keep the layout of an earlier file.
    cobranca.LayoutArquivo = TLayoutArquivo::laOutro;
    throw Exception("Tamanho de registro inválido: " + std::to_string(tamanho));
}

// The caller must have chosen the layout. Remessa is handed on as received; this method doesn't
// empty it.
bool TqvBanco104::GerarRemessa(TqvCobranca& cobranca, TStringList& remessa) const {
    switch (cobranca.LayoutArquivo) {
        case TLayoutArquivo::laCNAB240: return arquivo::GerarRemessaCNAB240Banco104(cobranca, remessa);
        case TLayoutArquivo::laCNAB400: return arquivo::GerarRemessaCNAB400Banco104(cobranca, remessa);
        case TLayoutArquivo::laOutro: break;
    }
    return false;  // no layout: nothing is written
}

}  // namespace korva::bankslip
