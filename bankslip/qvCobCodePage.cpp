#include "qvCobCodePage.h"

#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/SysUtils.h"

namespace korva::bankslip {

namespace {

bool SoAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// One conversion descriptor for one call; closed on every path.
class TConversor {
public:
    TConversor(const char* para, const char* de) : cd_(iconv_open(para, de)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw Exception(std::string("A conversão de ") + de + " para " + para +
                            " não está disponível neste sistema");
    }
    ~TConversor() { iconv_close(cd_); }
    TConversor(const TConversor&) = delete;
    TConversor& operator=(const TConversor&) = delete;

    // Converts as much as it can; returns false at a sequence it cannot convert, leaving `in`
    // on it.
    bool Converter(const char*& in, size_t& restante, std::string& out) {
        char buffer[4096];
        while (restante > 0) {
            char* entrada = const_cast<char*>(in);
            char* saida = buffer;
            size_t livre = sizeof buffer;
            const size_t r = iconv(cd_, &entrada, &restante, &saida, &livre);
            out.append(buffer, static_cast<size_t>(saida - buffer));
            in = entrada;
            if (r == static_cast<size_t>(-1)) {
                if (errno == E2BIG) continue;
                return false;
            }
        }
        return true;
    }

private:
    iconv_t cd_;
};

std::string Erro() { return std::strerror(errno); }

}  // namespace

std::string Utf8ParaWindows1252(std::string_view texto) {
    if (SoAscii(texto)) return std::string(texto);
    TConversor conv("WINDOWS-1252", "UTF-8");
    std::string out;
    out.reserve(texto.size());
    const char* in = texto.data();
    size_t restante = texto.size();
    if (!conv.Converter(in, restante, out)) {
        const size_t pos = static_cast<size_t>(in - texto.data());
        size_t len = 1;
        while (pos + len < texto.size() && (static_cast<unsigned char>(texto[pos + len]) & 0xC0) == 0x80) ++len;
        throw Exception("O texto \"" + std::string(texto) + "\" contém o caractere \"" +
                        std::string(texto.substr(pos, len)) +
                        "\", que não existe na página de código Windows-1252");
    }
    return out;
}

std::string Windows1252ParaUtf8(std::string_view texto) {
    if (SoAscii(texto)) return std::string(texto);
    TConversor conv("UTF-8", "WINDOWS-1252");
    std::string out;
    out.reserve(texto.size() + texto.size() / 8);
    const char* in = texto.data();
    size_t restante = texto.size();
    while (!conv.Converter(in, restante, out)) {
        // A byte the code page leaves undefined: the control character of the same value.
        const auto b = static_cast<unsigned char>(*in);
        out += static_cast<char>(0xC0 | (b >> 6));
        out += static_cast<char>(0x80 | (b & 0x3F));
        ++in;
        --restante;
    }
    return out;
}

TStringList CarregarArquivoTexto(const std::string& nomeArquivo) {
    struct stat st {};
    if (nomeArquivo.empty() || ::stat(nomeArquivo.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        throw Exception("O arquivo " + nomeArquivo + " não foi localizado");
    std::string bruto;
    {
        const int fd = ::open(nomeArquivo.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) throw Exception("O arquivo " + nomeArquivo + " não pôde ser aberto: " + Erro());
        char buffer[65536];
        for (;;) {
            const ssize_t r = ::read(fd, buffer, sizeof buffer);
            if (r == 0) break;
            if (r < 0) {
                if (errno == EINTR) continue;
                const std::string erro = Erro();
                ::close(fd);
                throw Exception("O arquivo " + nomeArquivo + " não pôde ser lido: " + erro);
            }
            bruto.append(buffer, static_cast<size_t>(r));
        }
        ::close(fd);
    }
    const std::string texto = Windows1252ParaUtf8(bruto);

    TStringList linhas;
    linhas.reserve(texto.size() / 240 + 1);
    size_t inicio = 0;
    const size_t n = texto.size();
    while (inicio < n) {
        size_t fim = inicio;
        while (fim < n && texto[fim] != '\r' && texto[fim] != '\n') ++fim;
        linhas.emplace_back(texto, inicio, fim - inicio);
        if (fim < n) {
            if (texto[fim] == '\r' && fim + 1 < n && texto[fim + 1] == '\n') ++fim;
            ++fim;
        }
        inicio = fim;
    }
    return linhas;
}

namespace {

// Writes everything or raises with the system's error text.
void GravarTudo(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t w = ::write(fd, bytes.data(), bytes.size());
        if (w < 0) {
            if (errno == EINTR) continue;
            throw Exception(Erro());
        }
        bytes.remove_prefix(static_cast<size_t>(w));
    }
}

}  // namespace

void SalvarArquivoTexto(const std::string& nomeArquivo, const TStringList& linhas) {
    if (nomeArquivo.empty()) throw Exception("O nome do arquivo não foi informado");

    // A new file beside the target, renamed over it once complete.
    std::string temporario;
    int fd = -1;
    for (int tentativa = 0; tentativa < 100 && fd < 0; ++tentativa) {
        temporario = nomeArquivo + ".~" + std::to_string(::getpid()) + "." + std::to_string(tentativa);
        fd = ::open(temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) throw Exception("O arquivo " + nomeArquivo + " não pôde ser criado: " + Erro());
    try {
        constexpr size_t kBloco = 1 << 20;
        std::string bloco;
        bloco.reserve(kBloco + 4096);
        for (const std::string& l : linhas) {
            if (SoAscii(l))
                bloco += l;
            else
                bloco += Utf8ParaWindows1252(l);
            bloco += "\r\n";
            if (bloco.size() >= kBloco) {
                GravarTudo(fd, bloco);
                bloco.clear();
            }
        }
        GravarTudo(fd, bloco);
        if (::close(fd) != 0) {
            fd = -1;
            throw Exception(Erro());
        }
        fd = -1;
        if (std::rename(temporario.c_str(), nomeArquivo.c_str()) != 0) throw Exception(Erro());
    } catch (const Exception& e) {
        if (fd >= 0) ::close(fd);
        ::unlink(temporario.c_str());
        throw Exception("O arquivo " + nomeArquivo + " não pôde ser gravado: " + e.Message());
    }
}

}  // namespace korva::bankslip
