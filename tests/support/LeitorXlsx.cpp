/*
 * Unpacks a zip held whole in memory and picks spreadsheet data out of its XML parts by plain text
 * search, with no XML parser. Byte readers and the inflater serve LeZip, which gives a map of
 * parts; LeXlsx then walks those parts with the tag helpers. Shared strings and styles are loaded
 * before the cells, because cells refer to them by index. Damaged zip structure and missing
 * required parts raise std::runtime_error.
 */
#include "LeitorXlsx.h"

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace korva::testes {

namespace {

// Zip numbers are little-endian: bytes 0x50 0x4b read as 0x4b50. The uint8_t casts keep bytes
// above 0x7f from spreading their sign, and a read past the end raises instead of running on.
uint32_t Le16(const std::string& s, size_t p) {
    if (p + 2 > s.size()) throw std::runtime_error("zip cortado");
    return uint32_t(uint8_t(s[p])) | uint32_t(uint8_t(s[p + 1])) << 8;
}
uint32_t Le32(const std::string& s, size_t p) { return Le16(s, p) | Le16(s, p + 2) << 16; }

// Negative window bits tell zlib the data is bare deflate, with no zlib header, as zip entries
// hold it. The output is sized beforehand, so one Z_FINISH call must reach the end of the stream
// with exactly `tamanho` bytes; anything else raises.
std::string Infla(const std::string& dados, size_t tamanho) {
    std::string saida(tamanho, '\0');
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) throw std::runtime_error("zlib");
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.data()));
    z.avail_in = static_cast<uInt>(dados.size());
    z.next_out = reinterpret_cast<Bytef*>(saida.data());
    z.avail_out = static_cast<uInt>(saida.size());
    const int r = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    if (r != Z_STREAM_END || z.total_out != tamanho) throw std::runtime_error("parte do zip ilegível");
    return saida;
}

// Decodes the five named XML entities, so "a &lt; b" gives "a < b"; other references, numeric ones
// included, come out as "?". The index jumps to the semicolon and the loop steps past it.
std::string Texto(const std::string& xml) {
    std::string r;
    for (size_t i = 0; i < xml.size(); ++i) {
        if (xml[i] != '&') {
            r += xml[i];
            continue;
        }
        const size_t fim = xml.find(';', i);
        const std::string ent = xml.substr(i + 1, fim - i - 1);
        r += ent == "amp" ? "&" : ent == "lt" ? "<" : ent == "gt" ? ">" : ent == "quot" ? "\"" : ent == "apos" ? "'" : "?";
        i = fim;
    }
    return r;
}

// The value of attribute `nome` in the tag that starts at `tag`, or empty.
std::string Atributo(const std::string& xml, size_t tag, const std::string& nome) {
    const size_t fimTag = xml.find('>', tag);
    // The leading space keeps a name from matching the tail of a longer one: "r" must not be found
    // inside another attribute's name. A match beyond the tag's end belongs to a later element and
    // is dropped.
    const std::string chave = " " + nome + "=\"";
    const size_t a = xml.find(chave, tag);
    if (a == std::string::npos || a > fimTag) return {};
    const size_t de = a + chave.size();
    return Texto(xml.substr(de, xml.find('"', de) - de));
}

// The text inside the element that starts at `tag` (up to its closing tag), or empty for <x/>.
std::string Conteudo(const std::string& xml, size_t tag, const std::string& nome) {
    const size_t fimTag = xml.find('>', tag);
    if (xml[fimTag - 1] == '/') return {};
    const size_t fim = xml.find("</" + nome + ">", fimTag);
    return xml.substr(fimTag + 1, fim - fimTag - 1);
}

// Every element <nome ...> of the text, by position.
std::vector<size_t> Elementos(const std::string& xml, const std::string& nome) {
    std::vector<size_t> r;
    for (size_t p = xml.find("<" + nome); p != std::string::npos; p = xml.find("<" + nome, p + 1)) {
        // The character after the name tells elements apart that begin alike: "<c" also starts
        // "<col" and "<cols".
        const char depois = xml[p + 1 + nome.size()];
        if (depois == ' ' || depois == '>' || depois == '/') r.push_back(p);
    }
    return r;
}

}  // namespace

std::map<std::string, std::string> LeZip(const std::string& arquivo) {
    std::ifstream in(arquivo, std::ios::binary);
    if (!in) throw std::runtime_error("não abre: " + arquivo);
    std::ostringstream conteudo;
    conteudo << in.rdbuf();
    const std::string z = conteudo.str();
    // The end record takes 22 bytes and may be followed by a comment, so the search starts 22
    // bytes before the end and moves back until the signature matches.
    size_t fim = z.size() < 22 ? std::string::npos : z.size() - 22;
    while (fim != std::string::npos && Le32(z, fim) != 0x06054b50) fim = fim == 0 ? std::string::npos : fim - 1;
    if (fim == std::string::npos) throw std::runtime_error("não é um zip: " + arquivo);
    const uint32_t entradas = Le16(z, fim + 10);
    size_t p = Le32(z, fim + 16);
    std::map<std::string, std::string> partes;
    for (uint32_t i = 0; i < entradas; ++i) {
        if (Le32(z, p) != 0x02014b50) throw std::runtime_error("diretório do zip ilegível");
        const uint32_t metodo = Le16(z, p + 10), comprimido = Le32(z, p + 20), tamanho = Le32(z, p + 24);
        const uint32_t n = Le16(z, p + 28), extra = Le16(z, p + 30), comentario = Le16(z, p + 32);
        const uint32_t local = Le32(z, p + 42);
        const std::string nome = z.substr(p + 46, n);
        // The local header is 30 bytes plus a name and extra field of its own; their lengths are
        // read from there because the extra field may differ from the directory's.
        const size_t dados = local + 30 + Le16(z, local + 26) + Le16(z, local + 28);
        const std::string bruto = z.substr(dados, comprimido);
        // Method 0 is stored data, taken as it is; whatever else is handed to the inflater.
        partes[nome] = metodo == 0 ? bruto : Infla(bruto, tamanho);
        p += 46 + n + extra + comentario;
    }
    return partes;
}

TPlanilhaXlsx LeXlsx(const std::string& arquivo) {
    const auto partes = LeZip(arquivo);
    const auto parte = [&](const std::string& nome) -> const std::string& {
        const auto it = partes.find(nome);
        if (it == partes.end()) throw std::runtime_error("falta " + nome + " em " + arquivo);
        return it->second;
    };
    TPlanilhaXlsx r;
    const std::string& livro = parte("xl/workbook.xml");
    for (size_t s : Elementos(livro, "sheet")) r.Abas.push_back(Atributo(livro, s, "name"));
    for (size_t d : Elementos(livro, "definedName"))
        r.Nomes[Atributo(livro, d, "name")] = Texto(Conteudo(livro, d, "definedName"));

    std::vector<std::string> textos;
    if (partes.count("xl/sharedStrings.xml")) {
        const std::string& ss = parte("xl/sharedStrings.xml");
        // One text per <si>, empty ones too, so that a position in `textos` is the index cells
        // use.
        for (size_t si : Elementos(ss, "si")) {
            const size_t t = ss.find("<t", si);
            textos.push_back(Texto(Conteudo(ss, t, "t")));
        }
    }
    // Font colours by style index: cellXfs -> fontId -> the font's colour.
    const std::string& estilos = parte("xl/styles.xml");
    std::vector<std::string> cores;
    const size_t fontes = estilos.find("<fonts");
    const std::string listaFontes = Conteudo(estilos, fontes, "fonts");
    for (size_t f : Elementos(listaFontes, "font")) {
        const std::string fonte = Conteudo(listaFontes, f, "font");
        const size_t c = fonte.find("<color ");
        // A font without an rgb colour still takes its place as an empty text; skipping it would
        // shift the fontId of those after it.
        cores.push_back(c == std::string::npos ? std::string() : Atributo(fonte, c, "rgb"));
    }
    std::vector<std::string> corDoEstilo;
    const size_t xfs = estilos.find("<cellXfs");
    // Cut down to cellXfs first, since cellStyleXfs holds <xf> elements too and would upset the
    // numbering. A cell with s="2" takes the third xf here; if that has fontId="1", its colour is
    // the second font's.
    const std::string listaXfs = Conteudo(estilos, xfs, "cellXfs");
    for (size_t x : Elementos(listaXfs, "xf")) {
        const std::string id = Atributo(listaXfs, x, "fontId");
        const size_t i = id.empty() ? 0 : std::stoul(id);
        corDoEstilo.push_back(i < cores.size() ? cores[i] : std::string());
    }

    const std::string& folha = parte("xl/worksheets/sheet1.xml");
    for (size_t c : Elementos(folha, "c")) {
        TCelulaXlsx cel;
        cel.Tipo = Atributo(folha, c, "t");
        const std::string s = Atributo(folha, c, "s");
        // A cell without a style attribute uses style 0, the format's default.
        const size_t estilo = s.empty() ? 0 : std::stoul(s);
        if (estilo < corDoEstilo.size()) cel.CorDaFonte = corDoEstilo[estilo];
        const std::string dentro = Conteudo(folha, c, "c");
        const size_t f = dentro.find("<f");
        if (f != std::string::npos) cel.Formula = Texto(Conteudo(dentro, f, "f"));
        const size_t v = dentro.find("<v");
        if (v != std::string::npos) cel.Valor = Texto(Conteudo(dentro, v, "v"));
        // For a shared string the value is an index: "3" becomes the fourth text. `at` raises when
        // the index is outside the table.
        if (cel.Tipo == "s") cel.Valor = textos.at(std::stoul(cel.Valor));
        r.Celulas[Atributo(folha, c, "r")] = cel;
    }
    return r;
}

}  // namespace korva::testes
