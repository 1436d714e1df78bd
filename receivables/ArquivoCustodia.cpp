#include "ArquivoCustodia.h"

#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace korva::receivables {

namespace {

// The UTF-8 form of every byte 0x80-0xFF of the code page, as iconv reads it; the bytes it
// leaves undefined stand for the control characters of the same value.
struct TTabela1252 {
    std::array<std::string, 128> Utf8;
    std::array<char32_t, 128> CodePoint{};
};

const TTabela1252& Tabela1252() {
    static const TTabela1252 tabela = [] {
        TTabela1252 t;
        iconv_t cd = iconv_open("UTF-8", "WINDOWS-1252");
        for (int b = 0x80; b <= 0xFF; ++b) {
            const size_t k = static_cast<size_t>(b - 0x80);
            char in[1] = {static_cast<char>(b)};
            char out[8] = {};
            char* pin = in;
            char* pout = out;
            size_t nin = 1, nout = sizeof out;
            std::string utf8;
            if (cd != reinterpret_cast<iconv_t>(-1) && iconv(cd, &pin, &nin, &pout, &nout) != static_cast<size_t>(-1))
                utf8.assign(out, static_cast<size_t>(pout - out));
            if (cd != reinterpret_cast<iconv_t>(-1)) iconv(cd, nullptr, nullptr, nullptr, nullptr);
            char32_t c = static_cast<char32_t>(b);
            size_t i = 0;
            if (utf8.empty() || !NextUtf8(utf8, i, c)) {
                utf8.clear();
                AppendUtf8(utf8, c);
            }
            t.Utf8[k] = utf8;
            t.CodePoint[k] = c;
        }
        if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
        return t;
    }();
    return tabela;
}

std::string Motivo(int error) {
    switch (error) {
    case ENOENT: return "o arquivo ou a pasta não existe";
    case EACCES:
    case EPERM: return "acesso negado";
    case ENOSPC: return "não há espaço no disco";
    case EISDIR: return "o caminho é uma pasta";
    case ENOTDIR: return "uma parte do caminho não é uma pasta";
    case EROFS: return "o disco é somente leitura";
    case ENAMETOOLONG: return "o nome é longo demais";
    default: return "erro " + std::to_string(error) + " (" + std::strerror(error) + ")";
    }
}

[[noreturn]] void FalhaGravacao(const std::string& caminho, int error) {
    throw EArquivoCustodia("Erro de entrada/saída ao gravar o arquivo " + caminho + ": " + Motivo(error), caminho,
                           error);
}

}  // namespace

std::string Utf8ParaWindows1252(std::string_view texto) {
    const TTabela1252& t = Tabela1252();
    std::string out;
    out.reserve(texto.size());
    size_t i = 0;
    while (i < texto.size()) {
        const size_t inicio = i;
        char32_t c = 0;
        if (!NextUtf8(texto, i, c))
            throw Exception("Texto com bytes que não formam UTF-8 válido na posição " + std::to_string(inicio + 1));
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        bool achou = false;
        for (size_t k = 0; k < t.CodePoint.size(); ++k) {
            if (t.CodePoint[k] == c) {
                out += static_cast<char>(0x80 + k);
                achou = true;
                break;
            }
        }
        if (!achou)
            throw Exception("O caractere \"" + std::string(texto.substr(inicio, i - inicio)) +
                            "\" não existe na página de código Windows-1252");
    }
    return out;
}

std::string Windows1252ParaUtf8(std::string_view texto) {
    const TTabela1252& t = Tabela1252();
    std::string out;
    out.reserve(texto.size());
    for (const char ch : texto) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) out += ch;
        else out += t.Utf8[b - 0x80];
    }
    return out;
}

void GravaArquivoCustodia(const std::string& caminho, const std::vector<std::string>& linhas) {
    std::string conteudo;
    for (const std::string& l : linhas) {
        conteudo += l;
        conteudo += "\r\n";
    }
    std::string modelo = caminho + ".XXXXXX";
    const int fd = mkstemp(modelo.data());
    if (fd < 0) FalhaGravacao(caminho, errno);
    const std::string temporario = modelo;
    auto desiste = [&](int error) {
        ::close(fd);
        ::unlink(temporario.c_str());
        FalhaGravacao(caminho, error);
    };
    // The permissions a newly created file would get (mkstemp makes it private to the user).
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    if (::fchmod(fd, 0666 & ~mascara) != 0) desiste(errno);
    size_t feito = 0;
    while (feito < conteudo.size()) {
        const ssize_t n = ::write(fd, conteudo.data() + feito, conteudo.size() - feito);
        if (n < 0) {
            if (errno == EINTR) continue;
            desiste(errno);
        }
        feito += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) desiste(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporario.c_str());
        FalhaGravacao(caminho, error);
    }
    if (std::rename(temporario.c_str(), caminho.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporario.c_str());
        FalhaGravacao(caminho, error);
    }
}

std::vector<std::string> LeArquivoCustodia(const std::string& caminho) {
    const int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        throw EArquivoCustodia("Erro de entrada/saída ao abrir o arquivo " + caminho + ": " + Motivo(error), caminho,
                               error);
    }
    std::string conteudo;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            throw EArquivoCustodia("Erro de entrada/saída ao ler o arquivo " + caminho + ": " + Motivo(error),
                                   caminho, error);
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

size_t TamanhoUtf8(std::string_view texto) {
    size_t n = 0;
    for (const char ch : texto)
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
    return n;
}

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
