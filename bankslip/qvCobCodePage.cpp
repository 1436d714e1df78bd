/*
 * Moves whole text files between disk and a list of UTF-8 lines. Loading reads all the bytes into
 * memory first, then cuts them into lines and converts each. Saving runs the other way but in
 * blocks: lines are converted into a buffer that goes to the file writer whenever it reaches 1
 * MiB. Failures of either direction surface as Exception with the file's name in the text.
 */
#include "qvCobCodePage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/GravaArquivo.h"
#include "core/SysUtils.h"
#include "core/Windows1252.h"

namespace korva::bankslip {

namespace {

std::string Erro() { return std::strerror(errno); }

}  // namespace

TStringList CarregarArquivoTexto(const std::string& nomeArquivo) {
    struct stat st {};
    // An empty name, a missing file and anything that is not a regular file, such as a directory,
    // give the same message.
    if (nomeArquivo.empty() || ::stat(nomeArquivo.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        throw Exception("O arquivo " + nomeArquivo + " não foi localizado");
    std::string bruto;
    bruto.reserve(static_cast<size_t>(st.st_size));
    {
        const int fd = ::open(nomeArquivo.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) throw Exception("O arquivo " + nomeArquivo + " não pôde ser aberto: " + Erro());
        char buffer[65536];
        for (;;) {
            const ssize_t r = ::read(fd, buffer, sizeof buffer);
            if (r == 0) break;
            if (r < 0) {
                // A read interrupted by a signal is simply tried again; it is not a failure.
                if (errno == EINTR) continue;
                // Taken before the close, which may overwrite errno.
                const std::string erro = Erro();
                ::close(fd);
                throw Exception("O arquivo " + nomeArquivo + " não pôde ser lido: " + erro);
            }
            bruto.append(buffer, static_cast<size_t>(r));
        }
        ::close(fd);
    }

    // CR and LF are the same single bytes in both code pages: the lines are cut from the file's
    // bytes and each is converted on its own.
    TStringList linhas;
    linhas.reserve(bruto.size() / 240 + 1);
    const std::string_view texto = bruto;
    size_t inicio = 0;
    const size_t n = texto.size();
    while (inicio < n) {
        size_t fim = inicio;
        while (fim < n && texto[fim] != '\r' && texto[fim] != '\n') ++fim;
        linhas.push_back(Windows1252ParaUtf8(texto.substr(inicio, fim - inicio)));
        if (fim < n) {
            // CR LF is stepped over as one line end, so "A\r\n\r\nB" gives A, an empty line and B.
            if (texto[fim] == '\r' && fim + 1 < n && texto[fim + 1] == '\n') ++fim;
            ++fim;
        }
        inicio = fim;
    }
    return linhas;
}

void SalvarArquivoTexto(const std::string& nomeArquivo, const TStringList& linhas) {
    if (nomeArquivo.empty()) throw Exception("O nome do arquivo não foi informado");
    try {
        GravaArquivoEmPartes(
            nomeArquivo,
            [&](const TEscreveBytes& escreve) {
                constexpr size_t kBloco = 1 << 20;
                std::string bloco;
                bloco.reserve(kBloco + 4096);
                for (size_t i = 0; i < linhas.size(); ++i) {
                    try {
                        AcrescentarWindows1252(bloco, linhas[i]);
                    } catch (const ECaractereSemCodigo& e) {
                        // Adds the line number, counted from 1; the outer handler then puts the
                        // file name in front.
                        throw Exception("linha " + std::to_string(i + 1) + ": " + e.Message());
                    }
                    bloco += "\r\n";
                    if (bloco.size() >= kBloco) {
                        escreve(bloco);
                        bloco.clear();
                    }
                }
                // Writes what is left below the block size.
                escreve(bloco);
            },
            TAcessoArquivo::Comum);
    } catch (const EGravacaoArquivo& e) {
        throw Exception("O arquivo " + nomeArquivo + " não pôde ser gravado: " + e.Motivo());
    } catch (const Exception& e) {
        throw Exception("O arquivo " + nomeArquivo + " não pôde ser gravado: " + e.Message());
    }
}

}  // namespace korva::bankslip
