/*
 * Holds the out-of-line part of the bank rules: length errors, shared check digits, a free field
 * and refusals. The inline checked forms call VerificarSignificativos only for a value longer than
 * its field, and it raises through Longo only if the excess is more than leading zeros.
 */
#include "qvCobRegras_p.h"

#include "qvCobArquivo_p.h"
#include "qvCobrancaTexto_p.h"

namespace korva::bankslip::regras {

namespace {

[[noreturn]] void Longo(std::string_view valor, size_t k, int n, std::string_view campo,
                        std::string_view banco, const char* tipo) {
    throw Exception("O campo " + std::string(campo) + " (\"" + std::string(valor) + "\") tem " +
                    std::to_string(k) + " caracteres " + tipo + "; o banco " + std::string(banco) +
                    " aceita no máximo " + std::to_string(n));
}

}  // namespace

void TCampo::Excedido(size_t tamanho) {
    throw Exception("Um campo de " + std::to_string(tamanho) + " caracteres não cabe nos " +
                    std::to_string(kCapacidade) + " de um campo das regras dos bancos");
}

void VerificarSignificativos(std::string_view valor, std::string_view aparado, int n, std::string_view campo,
                             std::string_view banco) {
    std::string_view sig = aparado;
    while (!sig.empty() && sig.front() == '0') sig.remove_prefix(1);
    // Counted after the zeros are gone: "0001234" has 4 significant characters and fits a field of
    // 4, while "0012345" has 5 and raises.
    const size_t k = texto::Comprimento(sig);
    if (k > static_cast<size_t>(n)) Longo(valor, k, n, campo, banco, "significativos");
}

std::string PrimeirosVerificados(std::string_view valor, int n, std::string_view campo,
                                 std::string_view banco) {
    const size_t k = texto::Comprimento(texto::Aparar(valor));
    if (k > static_cast<size_t>(n)) Longo(valor, k, n, campo, banco, "");
    return PrimeirosCaracteres(valor, static_cast<size_t>(n));
}

size_t Caracteres(std::string_view s) { return texto::Comprimento(s); }

std::string DigitoLetraP(std::string_view entrada) {
    const int r = DigitoModulo11(entrada, 7, true);
    // 11 - 1 would be 10, which has no single digit, so the letter stands for it. A remainder of 4
    // gives "7".
    if (r == 1) return "P";
    if (r == 0) return "0";
    return std::to_string(11 - r);
}

TCampo AnoHoje2() {
    const int ano = DecodeDateTime(Hoje()).Year % 100;
    // Both digits are written out so that a year such as 2007 keeps its zero, "07".
    const char digitos[2] = {static_cast<char>('0' + ano / 10), static_cast<char>('0' + ano % 10)};
    return TCampo(std::string_view(digitos, 2));
}

void RecusarRemessa(std::string_view codigo, std::string_view nome) {
    throw Exception(arquivo::Troca("Geração de arquivo remessa não está disponível para o banco %s - %s", codigo, nome));
}

void RecusarRetorno(std::string_view codigo, std::string_view nome) {
    throw Exception(arquivo::Troca("Processamento de arquivo retorno não está disponível para o banco %s - %s", codigo, nome));
}

// The digit covers 4 + 3 + 10 = 17 characters.
std::string DigitoAgenciaCarteiraNossoNumero(const TqvTitulo& t) {
    return Modulo10(ParteAgencia(t, 4) + Carteira(t, 3) + ParteNossoNumero(t, 10));
}

// The widths are 4 + 3 + 7 + 10 and one digit, the 25 characters of a free field.
std::string CampoLivreAgenciaCarteiraConvenio(const TqvTitulo& t, std::string_view banco) {
    return Agencia(t, 4, banco) + Carteira(t, 3) + Z(t.Cedente.CodigoConvenio, 7) +
           NossoNumero(t, 10, banco) + DigitoAgenciaCarteiraNossoNumero(t);
}

}  // namespace korva::bankslip::regras
