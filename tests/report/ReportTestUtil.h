#pragma once
// Helpers for asserting on page models.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "report/PageModel.h"
#include "report/QuickRep.h"
#include "Fotos.h"
#include "Processo.h"

namespace korva::report::test {

/// The running test's own folder for what it writes.
inline std::filesystem::path OutputDir() { return korva::testfoto::PastaDoTeste(); }

/// What a shell command prints, on its standard output and its standard error.
inline std::string Shell(const std::string& command) { return korva::testproc::Executa(command).second; }

inline std::vector<const TPageItem*> ItemsNamed(const TReportPage& page, const std::string& name,
                                                TItemKind kind = TItemKind::Text) {
    std::vector<const TPageItem*> out;
    for (const TPageItem& item : page.Items)
        if (item.Name == name && item.Kind == kind) out.push_back(&item);
    return out;
}

inline std::vector<std::string> TextsNamed(const TReportPage& page, const std::string& name) {
    std::vector<std::string> out;
    for (const TPageItem* item : ItemsNamed(page, name)) out.push_back(item->Text);
    return out;
}

inline std::vector<std::string> AllTexts(const TReportPage& page) {
    std::vector<std::string> out;
    for (const TPageItem& item : page.Items)
        if (item.Kind == TItemKind::Text) out.push_back(item.Text);
    return out;
}

/// A list of `rows` rows with fields CODIGO ("1", "2", ...) and NOME ("Cliente 1", ...).
inline TListRowSource Clients(int rows) {
    TListRowSource source({"CODIGO", "NOME"});
    for (int i = 1; i <= rows; ++i) source.AddRow({std::to_string(i), "Cliente " + std::to_string(i)});
    return source;
}

/// A listing in millimetres: margins 10, page header 20 ("Listagem de Clientes"), column
/// header 8, detail 5 (CODIGO and NOME), page footer 10 with "Página: " and the page number.
struct TListing {
    TQuickRep Report{"Listagem"};
    TQRBand* Header;
    TQRBand* Columns;
    TQRBand* Detail;
    TQRBand* Footer;

    explicit TListing(TRowSource* data) {
        Report.DataSet = data;
        Report.Page.LeftMargin = Report.Page.RightMargin = Report.Page.TopMargin = Report.Page.BottomMargin = 10;
        Header = &Report.AddBand("Cabecalho", TQRBandType::rbPageHeader);
        Header->Height = 20;
        auto& title = Header->Add<TQRLabel>("Titulo");
        title.SetBounds(0, 2, 190, 8);
        title.Caption = "Listagem de Clientes";
        Columns = &Report.AddBand("Colunas", TQRBandType::rbColumnHeader);
        Columns->Height = 8;
        Columns->Color = clSilver;
        auto& c1 = Columns->Add<TQRLabel>("TituloCodigo");
        c1.SetBounds(1, 1, 20, 5);
        c1.Caption = "Código";
        auto& c2 = Columns->Add<TQRLabel>("TituloNome");
        c2.SetBounds(30, 1, 80, 5);
        c2.Caption = "Nome";
        Detail = &Report.AddBand("Detalhe", TQRBandType::rbDetail);
        Detail->Height = 5;
        auto& f1 = Detail->Add<TQRDBText>("CampoCodigo");
        f1.SetBounds(1, 0, 20, 5);
        f1.DataSet = data;
        f1.DataField = "CODIGO";
        f1.Alignment = TAlignment::taRightJustify;
        auto& f2 = Detail->Add<TQRDBText>("CampoNome");
        f2.SetBounds(30, 0, 80, 5);
        f2.DataSet = data;
        f2.DataField = "NOME";
        Footer = &Report.AddBand("Rodape", TQRBandType::rbPageFooter);
        Footer->Height = 10;
        auto& page = Footer->Add<TQRSysData>("Pagina");
        page.SetBounds(150, 2, 40, 6);
        page.Data = TQRSysDataType::qrsPageNumber;
        page.Text = "Página: ";
        page.Alignment = TAlignment::taRightJustify;
    }
};

}  // namespace korva::report::test
