#include "U_ProcessarContabilizacaoInconsistencia.h"

#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTableView>

#include "RotinasGlobais.h"
#include "core/DateTime.h"
#include "db/Query.h"
#include "report/QuickRep.h"
#include "report/ReportResource.h"
#include "ui/DBCtrls.h"

using namespace korva;

TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia = nullptr;

namespace {

const char kLayoutInconsistencias[] =
#include "U_ProcessarContabilizacaoInconsistencia_rpt.inc"
    ;

// The report's pipeline: the rows of a data source's dataset, fields as the controls show them
// (dates in the short date format). Walking it moves the dataset's current record.
class TDataSourcePipeline final : public report::TRowSource {
public:
    explicit TDataSourcePipeline(ui::TDataSource& source) : source_(source) {}
    void First() override {
        if (db::TDataSet* ds = Active()) ds->First();
    }
    void Next() override {
        if (db::TDataSet* ds = Active()) ds->Next();
    }
    bool Eof() const override {
        db::TDataSet* ds = Active();
        return !ds || ds->IsEmpty() || ds->Eof();
    }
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
    db::TDataSet* Active() const {
        db::TDataSet* ds = source_.DataSet();
        return ds && ds->Active() ? ds : nullptr;
    }
    ui::TDataSource& source_;
};

// The glyph of the print button: a printer with a sheet.
QIcon GlyphImprime() {
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5.5, 1.5, 9, 6));
    p.setBrush(QColor(0x80, 0x80, 0x90));
    p.drawRoundedRect(QRectF(1.5, 7.5, 17, 7), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5.5, 12.5, 9, 6));
    p.setPen(QPen(QColor(0x00, 0x00, 0x80), 1));
    p.drawLine(QPointF(7, 15), QPointF(13, 15));
    p.drawLine(QPointF(7, 17), QPointF(11, 17));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0xC0, 0x20));
    p.drawEllipse(QPointF(15.5, 10), 1, 1);
    return QIcon(pm);
}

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

}  // namespace

const char* TF_ProcessarContabilizacaoInconsistencia::LayoutRelatorio() { return kLayoutInconsistencias; }

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(ui::TComponent* owner)
    : TF_Single_Form5(owner, "F_ProcessarContabilizacaoInconsistencia") {
    SetCaption("Inconsistências Contábeis");
    SetClientSize(780, 420);

    B_Imprime = AddToolButton("B_Imprime", "&Imprime", "Imprimir a relação", GlyphImprime());
    B_Imprime->OnClick = [this](ui::TComponent* s) { B_ImprimeClick(s); };

    Q_Inconsistencia = std::make_unique<db::TQuery>("Q_Inconsistencia");
    Q_Inconsistencia->SetDatabaseName("Data_Base");
    Q_Inconsistencia->SQL().Add("select i.*,");
    Q_Inconsistencia->SQL().Add("       substr(i.descricao_erro, 1, 250) descricao");
    Q_Inconsistencia->SQL().Add("  from korva_fis.inconsistencia_contabilizacao i");
    Q_Inconsistencia->SQL().Add("order by i.data,");
    Q_Inconsistencia->SQL().Add("         i.especie");

    DS_Inconsistencia = new ui::TDataSource(this, "DS_Inconsistencia");
    DS_Inconsistencia->SetDataSet(Q_Inconsistencia.get());
    DS_Inconsistencia->OnDataChange = [this](ui::TDataSource&, const db::TField*) { AtualizaRodape(); };
    DS_Inconsistencia->OnStateChange = [this](ui::TDataSource&) { AtualizaRodape(); };

    cxGrid1DBTableView1 = new ui::TcxGridDBTableView(this, "cxGrid1DBTableView1");
    cxGrid1DBTableView1->Columns = {
        {"Empresa", "CODIGO_EMPRESA", 60, true, 0}, {"Data", "DATA", 140, true, 0},
        {"Chave", "CHAVE", 70, true, 0},           {"Espécie", "ESPECIE", 140, true, 0},
        {"Documento", "DOCUMENTO", 90, true, 0},   {"Descrição", "DESCRICAO", 250, true, 0},
    };
    cxGrid1DBTableView1->SetDataSource(DS_Inconsistencia);

    cxGrid1Footer = new ui::TPanel(this, "cxGrid1Footer");
    cxGrid1Footer->SetParent(this);
    cxGrid1Footer->SetBounds(0, 0, 780, 20);
    cxGrid1Footer->SetAlign(ui::TAlign::alBottom);
    cxGrid1Footer->SetColor(ui::clBtnFace);
    cxGrid1FooterEmpresa = new ui::TLabel(this, "cxGrid1FooterEmpresa");
    cxGrid1FooterEmpresa->SetParent(cxGrid1Footer);
    cxGrid1FooterEmpresa->SetBounds(4, 2, 200, 16);

    cxGrid1 = new ui::TcxGrid(this, "cxGrid1");
    cxGrid1->SetParent(this);
    cxGrid1->SetAlign(ui::TAlign::alClient);
    auto* table = static_cast<QTableView*>(cxGrid1->Widget());
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setAlternatingRowColors(true);
    cxGrid1->SetView(cxGrid1DBTableView1);
    // A long description is wrapped within its column, its row as high as it needs, as the
    // report prints it.
    table->setWordWrap(true);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    Q_Relatorio = std::make_unique<TDataSourcePipeline>(*DS_Inconsistencia);
    Relatorio = std::make_unique<report::TQuickRep>("Relatorio");
    report::LoadReportResourceText(*Relatorio, kLayoutInconsistencias, "U_ProcessarContabilizacaoInconsistencia_rpt.inc", "");
    Relatorio->DataSet = Q_Relatorio.get();
    for (int b = 0; b < Relatorio->BandCount(); ++b) {
        report::TQRBand& band = Relatorio->Band(b);
        for (int i = 0; i < band.PrintableCount(); ++i)
            if (auto* text = dynamic_cast<report::TQRDBText*>(&band.Printable(i))) text->DataSet = Q_Relatorio.get();
    }
    Relatorio->BindReportBeforePrint("RelatorioBeforePrint",
                                     [this](report::TQuickRep& r, bool& print) { RelatorioBeforePrint(r, print); });

    // Active in the form resource: the rows are there before the creation handler runs.
    Q_Inconsistencia->Open();
    AtualizaRodape();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() {
    if (F_ProcessarContabilizacaoInconsistencia == this) F_ProcessarContabilizacaoInconsistencia = nullptr;
    DS_Inconsistencia->OnDataChange = nullptr;
    DS_Inconsistencia->OnStateChange = nullptr;
    DS_Inconsistencia->SetDataSet(nullptr);
    Relatorio.reset();
    Q_Relatorio.reset();
    Q_Inconsistencia.reset();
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
    RelatorioDeviceType = "Printer";
    ImprimeRelatorio();
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint(report::TQuickRep& sender, bool&) {
    sender.Get<report::TQRLabel>("pplbEmpresa").Caption = sEmpresaContabil;
    sender.Get<report::TQRLabel>("pplbPeriodo").Caption = sPeriodoContabil;
}

void TF_ProcessarContabilizacaoInconsistencia::ImprimeRelatorio() {
    if (RelatorioDeviceType == "Printer") Relatorio->Print();
    else Relatorio->Preview();
}

std::string TF_ProcessarContabilizacaoInconsistencia::RodapeTotal() const {
    db::TDataSet* ds = DS_Inconsistencia ? DS_Inconsistencia->DataSet() : nullptr;
    const int count = ds && ds->Active() ? ds->RecordCount() : 0;
    return "Total:" + ComMilhares(count);
}

void TF_ProcessarContabilizacaoInconsistencia::AtualizaRodape() {
    if (cxGrid1FooterEmpresa) cxGrid1FooterEmpresa->SetCaption(RodapeTotal());
}
