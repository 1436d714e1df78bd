/*
 * Helps reports at run time with their logo, a free component name and the columns of a listing.
 * AdicionaColunas lays out title and field pairs in the order given, turning the page to landscape
 * when they outgrow it. AlinhamentoNumerico supplies an alignment chosen by field type.
 */
#include "RelatorioComum.h"

#include <memory>

#include <QImage>

#include "C_Listagem_p.h"
#include "RotinasGlobais.h"
#include "report/QRPrintables.h"
#include "report/QuickRep.h"
#include "ui/Component.h"

using namespace korva;

void CarregaLogotipoRelatorio(report::TQRImage& imagem) {
    if (!imagem.Enabled || imagem.Tag != 0) return;
    // Set before loading, so a logo that fails or is missing isn't looked up again for this
    // report.
    imagem.Tag = 1;
    try {
        std::unique_ptr<QImage> logo = LogotipoEmpresa();
        imagem.Picture = logo ? *logo : QImage();
    } catch (...) {
        // A logo that cannot be read never stops a report.
    }
}

// The name isn't reserved: it stays free until a component takes it, so it should be assigned
// before asking for another.
std::string NomeUnicoRelatorio(ui::TComponent* owner, const std::string& nome) {
    if (!owner || nome.empty() || !owner->FindComponent(nome)) return nome;
    for (int i = 1;; ++i) {
        std::string candidato = nome + "_" + std::to_string(i);
        if (!owner->FindComponent(candidato)) return candidato;
    }
}

namespace korva::frame::listagem {

// Units are the report's form pixels: 328 is what the band gains from portrait to landscape.
constexpr double kDeslocamentoPaisagem = 328;

void AdicionaColunas(report::TQuickRep& relatorio, report::TQRBand& cabecalho, report::TQRBand& detalhe,
                     report::TRowSource* dados, const std::vector<TColuna>& colunas,
                     std::initializer_list<report::TQRPrintable*> rodape) {
    for (const TColuna& coluna : colunas) {
        auto& titulo = cabecalho.AddPrintable<report::TQRLabel>("Titulo_" + coluna.Campo);
        titulo.AutoSize = false;
        titulo.Caption = coluna.Titulo;
        titulo.Width = coluna.Largura;
        titulo.Font().Style.Bold = true;
        titulo.Alignment = coluna.AlinhamentoTitulo;
        titulo.Transparent = true;

        auto& campo = detalhe.Add<report::TQRDBText>("Campo_" + coluna.Campo);
        campo.AutoSize = false;
        campo.DataSet = dados;
        campo.DataField = coluna.Campo;
        // Width and position are copied from the title, which keeps the value right under it.
        campo.Width = titulo.Width;
        campo.Left = titulo.Left;
        campo.Alignment = coluna.AlinhamentoCampo;

        // The turn happens at most once, as the page is no longer portrait afterwards, so the
        // footer items shift only once. If the band were 700 wide, a column at 650 with width 100
        // would end at 750 and turn the page; the band then has 1028.
        if (campo.Left + campo.Width > detalhe.Width() &&
            relatorio.Page.Orientation == report::TPrinterOrientation::poPortrait) {
            relatorio.Page.Orientation = report::TPrinterOrientation::poLandscape;
            for (report::TQRPrintable* item : rodape) item->Left += kDeslocamentoPaisagem;
        }
        // Measured again after a possible turn. A column that still doesn't fit loses both title
        // and field, the page stays landscape, and the loop goes on to the next column.
        if (campo.Left + campo.Width > detalhe.Width()) {
            cabecalho.Remove(titulo);
            detalhe.Remove(campo);
        }
    }
}

report::TAlignment AlinhamentoNumerico(db::TFieldType tipo) {
    switch (tipo) {
        case db::ftSmallint:
        case db::ftInteger:
        case db::ftLargeint:
        case db::ftFloat:
        case db::ftCurrency:
        case db::ftBCD: return report::TAlignment::taRightJustify;
        default: return report::TAlignment::taLeftJustify;
    }
}

}  // namespace korva::frame::listagem

