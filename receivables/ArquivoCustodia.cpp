/*
 * Writes and reads line-based text files as raw bytes, and counts and cuts UTF-8 text by
 * characters. The writer joins the lines in memory and hands the whole content to GravaArquivo;
 * the reader loads the whole file before it splits it. A file error in either direction leaves as
 * EArquivoCustodia, with the path and the error number. Nothing is converted here, so a caller
 * that needs UTF-8 converts the lines before it uses the two text helpers.
 */
#include "ArquivoCustodia.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "core/GravaArquivo.h"

namespace korva::receivables {

void GravaArquivoCustodia(const std::string& caminho, const std::vector<std::string>& linhas) {
    std::string conteudo;
    for (const std::string& l : linhas) {
        conteudo += l;
        conteudo += "\r\n";
    }
    try {
        GravaArquivo(caminho, conteudo, TAcessoArquivo::Comum);
    } catch (const EGravacaoArquivo& e) {
        throw EArquivoCustodia("Erro de entrada/saída ao gravar o arquivo " + caminho + ": " + e.Motivo(), caminho,
                               e.ErrorCode());
    }
}

std::vector<std::string> LeArquivoCustodia(const std::string& caminho) {
    const int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Kept before the message is built, because the string work may change errno; the read
        // below does the same before it closes the file.
        const int error = errno;
        throw EArquivoCustodia("Erro de entrada/saída ao abrir o arquivo " + caminho + ": " + MotivoErroSistema(error),
                               caminho, error);
    }
    std::string conteudo;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            // A signal that came before any byte was read is no failure: the same read is tried
            // again.
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            throw EArquivoCustodia(
                "Erro de entrada/saída ao ler o arquivo " + caminho + ": " + MotivoErroSistema(error), caminho, error);
        }
        if (n == 0) break;
        conteudo.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    // A Ctrl+Z followed by nothing but line ends closes the text; anywhere else it stays in
    // its line, for the reader to refuse.
    if (const size_t z = conteudo.find('\x1A');
        z != std::string::npos && conteudo.find_first_not_of("\r\n", z + 1) == std::string::npos)
        conteudo.resize(z);
    std::vector<std::string> linhas;
    size_t i = 0;
    while (i < conteudo.size()) {
        // "a\r\n\r\nb" gives "a", "" and "b": an empty line inside the text is kept.
        size_t fim = conteudo.find_first_of("\r\n", i);
        if (fim == std::string::npos) {
            linhas.push_back(conteudo.substr(i));
            break;
        }
        linhas.push_back(conteudo.substr(i, fim - i));
        i = fim + 1;
        if (conteudo[fim] == '\r' && i < conteudo.size() && conteudo[i] == '\n') ++i;
    }
    return linhas;
}

// Counts the bytes that start a character: "ação" has 6 bytes and gives 4.
size_t TamanhoUtf8(std::string_view texto) {
    size_t n = 0;
    for (const char ch : texto)
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
    return n;
}

// Steps over whole characters, a first byte and its continuation bytes (10xxxxxx), so no character
// is cut. CopiaUtf8("ação", 1, 2) gives "çã", 4 bytes; a start past the end gives an empty text.
std::string CopiaUtf8(std::string_view texto, size_t start, size_t count) {
    size_t i = 0, ch = 0;
    while (i < texto.size() && ch < start) {
        ++i;
        while (i < texto.size() && (static_cast<unsigned char>(texto[i]) & 0xC0) == 0x80) ++i;
        ++ch;
    }
    const size_t inicio = i;
    size_t tomados = 0;
    while (i < texto.size() && tomados < count) {
        ++i;
        while (i < texto.size() && (static_cast<unsigned char>(texto[i]) & 0xC0) == 0x80) ++i;
        ++tomados;
    }
    return std::string(texto.substr(inicio, i - inicio));
}

}  // namespace korva::receivables
