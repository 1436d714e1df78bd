/*
 * Shows the rows of an inconsistency query in a grid, keeps a row count in the footer and prints
 * the same rows as a report. The report has no query of its own: a small adapter walks the dataset
 * behind the grid's data source, so printing moves the grid's current record. The constructor
 * loads the components, hooks the footer, wires the report and only then opens the query. The
 * company and period texts are filled later by the creation handler and reach the report's labels
 * just before it prints.
 */
#include "U_ProcessarContabilizacaoInconsistencia.h"

#include <QHeaderView>
#include <QTableView>

#include "RotinasGlobais.h"
#include "core/DateTime.h"
#include "db/Query.h"
#include "report/QuickRep.h"
#include "report/ReportResource.h"
#include "ui/DBCtrls.h"
#include "ui/FormResource.h"
#include "ui/Published.h"

using namespace korva;

TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia = nullptr;

namespace {

// The included file has to expand to string literals alone, since it stands as the initializer of
// this array and the semicolon follows it.
const char kLayoutInconsistencias[] =
#include "U_ProcessarContabilizacaoInconsistencia_rpt.inc"
    ;

// The report's pipeline: the rows of a data source's dataset, fields as the controls show them
// (dates in the short date format). Walking it moves the dataset's current record.
class TDataSourcePipeline final : public report::TRowSource {
public:
    // Keeps a reference, not a copy, so the data source has to outlive the pipeline.
    explicit TDataSourcePipeline(ui::TDataSource& source) : source_(source) {}
    void First() override {
        if (db::TDataSet* ds = Active()) ds->First();
    }
    void Next() override {
        if (db::TDataSet* ds = Active()) ds->Next();
    }
    // A missing, closed or empty dataset counts as finished, so a loop that tests this first never
    // asks for a field without a row.
    bool Eof() const override {
        db::TDataSet* ds = Active();
        return !ds || ds->IsEmpty() || ds->Eof();
    }
    // The field is looked up before the row is checked, so a wrong field name is reported as not
    // found even when the dataset is empty.
    std::string FieldText(std::string_view fieldName) const override {
        db::TDataSet* ds = Active();
        if (!ds) throw report::EReportError("No current row for field '" + std::string(fieldName) + "'");
        db::TField* field = ds->FindField(fieldName);
        if (!field) throw report::EReportError("Field '" + std::string(fieldName) + "' not found");
        if (Eof()) throw report::EReportError("No current row for field '" + std::string(fieldName) + "'");
        return ui::FieldDisplayText(*field);
    }
    int RecordCount() const override {
        db::TDataSet* ds = Active();
        return ds ? ds->RecordCount() : 0;
    }

private:
    // Asked again on every call, which lets the pipeline be built while the query is still closed.
    db::TDataSet* Active() const {
        db::TDataSet* ds = source_.DataSet();
        return ds && ds->Active() ? ds : nullptr;
    }
    ui::TDataSource& source_;
};

// A separator goes before each digit that has a multiple of three digits left, itself included,
// except the first. For 1234567 that is at i = 1 (six left) and i = 4 (three left), giving
// 1.234.567 when the separator is a dot; 123 gets none. The sign is put back at the end so that it
// doesn't count as a digit.
std::string ComMilhares(long long n) {
    std::string digits = std::to_string(n < 0 ? -n : n);
    std::string out;
    const char sep = db::FormatSettings().ThousandSeparator;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += sep;
        out += digits[i];
    }
    return n < 0 ? "-" + out : out;
}

constexpr korva::TMethodInfo kInconsistenciaHandlers[] = {
    korva::Publish<&TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick>("B_ImprimeClick"),
};
constexpr ui::TFieldInfo kInconsistenciaFields[] = {
    ui::Field<&TF_ProcessarContabilizacaoInconsistencia::Q_Inconsistencia>("Q_Inconsistencia"),
    ui::Field<&TF_ProcessarContabilizacaoInconsistencia::DS_Inconsistencia>("DS_Inconsistencia"),
    ui::Field<&TF_ProcessarContabilizacaoInconsistencia::cxGrid1>("cxGrid1"),
    ui::Field<&TF_ProcessarContabilizacaoInconsistencia::cxGrid1DBTableView1>("cxGrid1DBTableView1"),
    ui::Field<&TF_ProcessarContabilizacaoInconsistencia::cxGrid1Footer>("cxGrid1Footer"),
    ui::Field<&TF_ProcessarContabilizacaoInconsistencia::cxGrid1FooterEmpresa>("cxGrid1FooterEmpresa"),
    ui::Field<&TF_ProcessarContabilizacaoInconsistencia::B_Imprime>("B_Imprime"),
};

}  // namespace

const char* TF_ProcessarContabilizacaoInconsistencia::LayoutRelatorio() { return kLayoutInconsistencias; }

const ui::TComponentClass TF_ProcessarContabilizacaoInconsistencia::Class{
    "TF_ProcessarContabilizacaoInconsistencia", &TF_Single_Form5::Class, nullptr, {}, kInconsistenciaHandlers,
    kInconsistenciaFields};

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(ui::TComponent* owner)
    : TF_Single_Form5(owner, "F_ProcessarContabilizacaoInconsistencia") {
    // Has to come first: the lines below dereference the component pointers, which start out null.
    ui::ReadFormResource(*this, Class, "F_ProcessarContabilizacaoInconsistencia");
    // The footer's count follows the rows.
    DS_Inconsistencia->OnDataChange = [this](ui::TDataSource&, const db::TField*) { AtualizaRodape(); };
    DS_Inconsistencia->OnStateChange = [this](ui::TDataSource&) { AtualizaRodape(); };
    // A long description is wrapped within its column, its row as high as it needs, as the report
    // prints it; the rows alternate their colour and the last column reaches the list's edge.
    auto* table = static_cast<QTableView*>(cxGrid1->Widget());
    table->horizontalHeader()->setStretchLastSection(true);
    table->setAlternatingRowColors(true);
    table->setWordWrap(true);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    Q_Relatorio = std::make_unique<TDataSourcePipeline>(*DS_Inconsistencia);
    Relatorio = std::make_unique<report::TQuickRep>("Relatorio");
    report::LoadReportResourceText(*Relatorio, kLayoutInconsistencias, "U_ProcessarContabilizacaoInconsistencia_rpt.inc", "");
    Relatorio->DataSet = Q_Relatorio.get();
    // Each data-bound text holds its own dataset pointer, so setting the report's alone is not
    // enough; other printables are skipped by the cast.
    for (int b = 0; b < Relatorio->BandCount(); ++b) {
        report::TQRBand& band = Relatorio->Band(b);
        for (int i = 0; i < band.PrintableCount(); ++i)
            if (auto* text = dynamic_cast<report::TQRDBText*>(&band.Printable(i))) text->DataSet = Q_Relatorio.get();
    }
    Relatorio->BindReportBeforePrint("RelatorioBeforePrint",
                                     [this](report::TQuickRep& r, bool& print) { RelatorioBeforePrint(r, print); });

    // Open as soon as the form is made: the rows are there before the creation handler runs.
    Q_Inconsistencia->Open();
    // Gives the footer its text without depending on a notification having fired during the
    // opening.
    AtualizaRodape();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() {
    if (F_ProcessarContabilizacaoInconsistencia == this) F_ProcessarContabilizacaoInconsistencia = nullptr;
    // Both handlers capture this form, so they are removed before the dataset is detached; a
    // change notified by that step can't then reach the footer of a form being destroyed.
    DS_Inconsistencia->OnDataChange = nullptr;
    DS_Inconsistencia->OnStateChange = nullptr;
    DS_Inconsistencia->SetDataSet(nullptr);
    // The report and its texts point at the pipeline, so the report goes first. Left to the
    // members' own destruction, the order would be the reverse, as Relatorio is declared before
    // Q_Relatorio.
    Relatorio.reset();
    Q_Relatorio.reset();
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(ui::TComponent* sender) {
    TF_Single_Form5::FormCreate(sender);
    sEmpresaContabil = NomeEmpresaPorCodigo(static_cast<double>(EmpresaAtual().AsInteger()));
    const std::string de = DateToStr(DataServidor(), db::FormatSettings());
    const std::string ate = DateToStr(DataServidor(), db::FormatSettings());
    sPeriodoContabil = de + " a " + ate;
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow(ui::TComponent* sender) { TF_Single_Form5::FormShow(sender); }

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(ui::TComponent*) {
    // The device stays set afterwards, so later calls of ImprimeRelatorio print too until it is
    // changed.
    RelatorioDeviceType = "Printer";
    ImprimeRelatorio();
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint(report::TQuickRep& sender, bool&) {
    sender.Get<report::TQRLabel>("pplbEmpresa").Caption = sEmpresaContabil;
    sender.Get<report::TQRLabel>("pplbPeriodo").Caption = sPeriodoContabil;
}

void TF_ProcessarContabilizacaoInconsistencia::ImprimeRelatorio() {
    // Any value other than exactly "Printer" leads to the preview.
    if (RelatorioDeviceType == "Printer") Relatorio->Print();
    else Relatorio->Preview();
}

// Without a dataset, or with a closed one, the result is "Total:0".
std::string TF_ProcessarContabilizacaoInconsistencia::RodapeTotal() const {
    db::TDataSet* ds = DS_Inconsistencia ? DS_Inconsistencia->DataSet() : nullptr;
    const int count = ds && ds->Active() ? ds->RecordCount() : 0;
    return "Total:" + ComMilhares(count);
}

void TF_ProcessarContabilizacaoInconsistencia::AtualizaRodape() {
    if (cxGrid1FooterEmpresa) cxGrid1FooterEmpresa->SetCaption(RodapeTotal());
}
