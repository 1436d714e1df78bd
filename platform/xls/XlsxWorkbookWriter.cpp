#include "xls/XlsxWorkbookWriter.h"

#include <locale.h>
#include <xlsxwriter.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace korva::xls {

std::string FormulaDoArquivo(const std::string& formula) {
    size_t i = 0;
    while (i < formula.size() && (formula[i] == ' ' || formula[i] == '\t')) ++i;
    if (i < formula.size() && formula[i] == '=') ++i;
    std::string r;
    bool texto = false;
    for (; i < formula.size(); ++i) {
        const char c = formula[i];
        if (c == '"') texto = !texto;  // a doubled quote inside a text toggles twice
        r += !texto && c == ';' ? ',' : c;
    }
    return r;
}

namespace {

struct TFechaPasta {
    void operator()(lxw_workbook* w) const { workbook_close(w); }
};

// The library compresses each part of the file with a zlib state of its own, some 256 kB taken
// and given back per part. With nothing above them on the heap, the C library returns that memory
// to the system after each part and maps it again for the next, which costs more than the writing
// itself (some 20 ms a file on a virtual machine against 2 ms). A reserve of that size, freed
// below the highest of its blocks, which is held until the file is closed, stays in the heap for
// each part to reuse.
class TReservaDeMemoria {
public:
    TReservaDeMemoria() {
        constexpr size_t kBlocos = 9, kBloco = 64 * 1024;
        void* blocos[kBlocos];
        for (void*& b : blocos) {
            b = std::malloc(kBloco);
            if (b) static_cast<volatile char*>(b)[0] = 0;
        }
        size_t alto = 0;
        for (size_t i = 1; i < kBlocos; ++i)
            if (reinterpret_cast<uintptr_t>(blocos[i]) > reinterpret_cast<uintptr_t>(blocos[alto])) alto = i;
        pino_ = blocos[alto];
        for (size_t i = 0; i < kBlocos; ++i)
            if (i != alto) std::free(blocos[i]);
    }
    ~TReservaDeMemoria() { std::free(pino_); }
    TReservaDeMemoria(const TReservaDeMemoria&) = delete;
    TReservaDeMemoria& operator=(const TReservaDeMemoria&) = delete;

private:
    void* pino_ = nullptr;
};

// The library writes numbers with the C library's formatting, which follows the numeric locale: a
// program in the Brazilian locale would write "1,5", which no spreadsheet reads. While the file is
// written this thread formats numbers as the file format wants them ("1.5"); the process's locale
// is left as it is.
class TNumerosComPonto {
public:
    TNumerosComPonto() : c_(newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr))) {
        if (c_) antes_ = uselocale(c_);
    }
    ~TNumerosComPonto() {
        if (!c_) return;
        uselocale(antes_);
        freelocale(c_);
    }
    TNumerosComPonto(const TNumerosComPonto&) = delete;
    TNumerosComPonto& operator=(const TNumerosComPonto&) = delete;

private:
    locale_t c_;
    locale_t antes_ = static_cast<locale_t>(nullptr);
};

lxw_color_t Cor(TFontColor c) { return (lxw_color_t(c.R) << 16) | (lxw_color_t(c.G) << 8) | lxw_color_t(c.B); }

}  // namespace

void TXlsxWorkbookWriter::Write(const TWorkbook& workbook, const std::string& fileName) {
    const auto falha = [&](const std::string& motivo) {
        throw Exception("Não foi possível gravar o arquivo " + fileName + ": " + motivo);
    };
    // The folder of the file, for the library's temporary parts.
    const size_t barra = fileName.rfind('/');
    std::string pasta = barra == std::string::npos ? std::string(".") : fileName.substr(0, barra == 0 ? 1 : barra);
    const TReservaDeMemoria reserva;
    const TNumerosComPonto numeros;
    lxw_workbook_options opcoes{};
    opcoes.tmpdir = pasta.data();
    std::unique_ptr<lxw_workbook, TFechaPasta> pastaDeTrabalho(workbook_new_opt(fileName.c_str(), &opcoes));
    if (!pastaDeTrabalho) falha("a planilha não pôde ser criada");
    lxw_workbook* wb = pastaDeTrabalho.get();

    std::map<unsigned, lxw_format*> formatos;  // by font colour
    const auto formato = [&](TFontColor cor) -> lxw_format* {
        if (cor == kBlack) return nullptr;
        lxw_format*& f = formatos[Cor(cor)];
        if (!f) {
            f = workbook_add_format(wb);
            format_set_font_color(f, Cor(cor));
        }
        return f;
    };
    const auto confere = [&](lxw_error e) {
        if (e != LXW_NO_ERROR) falha(lxw_strerror(e));
    };

    for (int i = 0; i < workbook.SheetCount(); ++i) {
        const TWorksheet& folha = workbook.Sheet(i);
        lxw_worksheet* ws = workbook_add_worksheet(wb, folha.Name().c_str());
        if (!ws) falha("a aba " + folha.Name() + " não pôde ser criada");
        // Room for the labels and the values.
        worksheet_set_column(ws, 0, 0, 28, nullptr);
        worksheet_set_column(ws, 1, 1, 18, nullptr);
        for (const auto& [pos, c] : folha.Cells()) {
            const lxw_col_t coluna = static_cast<lxw_col_t>(pos.first - 'A');
            const lxw_row_t linha = static_cast<lxw_row_t>(pos.second - 1);
            lxw_format* f = formato(c.Font);
            if (!c.Formula.empty()) {
                const std::string formula = FormulaDoArquivo(c.Formula);
                if (const double* d = std::get_if<double>(&c.Value))
                    confere(worksheet_write_formula_num(ws, linha, coluna, formula.c_str(), f, *d));
                else if (std::holds_alternative<std::monostate>(c.Value))
                    confere(worksheet_write_formula_num(ws, linha, coluna, formula.c_str(), f, 0));
                else  // a text, a truth value or an error value, as the cell shows it
                    confere(worksheet_write_formula_str(ws, linha, coluna, formula.c_str(), f, ValueText(c.Value).c_str()));
            } else if (c.Text) {
                confere(worksheet_write_string(ws, linha, coluna, c.Text->c_str(), f));
            } else if (c.Number) {
                confere(worksheet_write_number(ws, linha, coluna, *c.Number, f));
            }
        }
    }
    // A name the file format does not take is left out; its cell is still written.
    for (const auto& [nome, definicao] : workbook.Names())
        workbook_define_name(wb, nome.c_str(), ("=" + definicao).c_str());

    const lxw_error e = workbook_close(pastaDeTrabalho.release());
    if (e != LXW_NO_ERROR) falha(lxw_strerror(e));
}

}  // namespace korva::xls
