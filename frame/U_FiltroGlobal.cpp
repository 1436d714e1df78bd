#include "U_FiltroGlobal.h"

#include "BarraFerramentas.h"
#include "PesquisaComum.h"
#include "core/SysUtils.h"
#include "db/DataSet.h"
#include "db/SqlReader.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"

using namespace korva;
using namespace korva::ui;

TF_FiltroGlobal* F_FiltroGlobal = nullptr;

namespace {

const char* const kMarcaOrdem = pesquisa::kClausulaOrderBy;

struct TOperador {
    const char* Caption;
    const char* Hint;
};

const TOperador kOperadores[] = {
    {"=", "Igual"}, {"<>", "Diferente"}, {"<", "Menor"}, {">", "Maior"}, {"<=", "Menor ou Igual"},
    {">=", "Maior ou Igual"}, {"(", "Abre Parênteses"}, {")", "Fecha Parênteses"}, {"E", ""}, {"OU", ""},
    {"Iniciado por", ""}, {"Contendo", ""}, {"Finalizado por", ""}, {"Período", ""}};

bool EndsWithDesc(const std::string& s) {
    return s.size() >= 5 && AsciiLower(s.substr(s.size() - 5)) == " desc";
}

std::string SemDesc(const std::string& s) { return EndsWithDesc(s) ? s.substr(0, s.size() - 5) : s; }

[[noreturn]] void ErroNoFiltro(const std::string& motivo) {
    MessageDlg("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r" + motivo,
               TMsgDlgType::mtError, mbOK);
    Abort();
}

}  // namespace

TF_FiltroGlobal::TF_FiltroGlobal(TComponent* owner) : TForm(owner, "F_FiltroGlobal") {
    SetCaption("Filtro");
    SetClientSize(477, 348);
    Position = ui::TPosition::poScreenCenter;
    ToolBar1 = barra::CriaBarraFerramentas(this, "ToolBar1", Panel_ToolBar, Panel_TopToolBar, Bevel_Panel);
    barra::CriaOkCancela(this, ToolBar1, B_OK, B_Cancela);

    PageControl1 = new TPageControl(this, "PageControl1");
    PageControl1->SetParent(this);
    PageControl1->SetBounds(0, 37, 477, 311);
    PageControl1->SetAlign(TAlign::alClient);
    TabSheet1 = new TTabSheet(this, "TabSheet1", PageControl1);
    TabSheet1->SetCaption("Critério de Seleção");
    TabSheet2 = new TTabSheet(this, "TabSheet2", PageControl1);
    TabSheet2->SetCaption("Classificação");

    Label1 = new TLabel(this, "Label1");
    Label1->SetParent(TabSheet1);
    Label1->SetBounds(8, 4, 120, 13);
    Label1->SetCaption("Campos disponíveis");
    ListFieldWhere = new TListBox(this, "ListFieldWhere");
    ListFieldWhere->SetParent(TabSheet1);
    ListFieldWhere->SetBounds(8, 20, 150, 250);
    ListFieldWhere->Sorted = true;
    Label2 = new TLabel(this, "Label2");
    Label2->SetParent(TabSheet1);
    Label2->SetBounds(166, 4, 120, 13);
    Label2->SetCaption("Critério");
    MemoWhere = new TMemo(this, "MemoWhere");
    MemoWhere->SetParent(TabSheet1);
    MemoWhere->SetBounds(166, 20, 295, 110);
    SpeedButton1 = new TSpeedButton(this, "SpeedButton1");
    SpeedButton1->SetParent(TabSheet1);
    SpeedButton1->SetBounds(166, 134, 70, 22);
    SpeedButton1->SetCaption("&Limpar");
    SpeedButton2 = new TSpeedButton(this, "SpeedButton2");
    SpeedButton2->SetParent(TabSheet1);
    SpeedButton2->SetBounds(240, 134, 70, 22);
    SpeedButton2->SetCaption("&Restaurar");
    GroupBox1 = new TGroupBox(this, "GroupBox1");
    GroupBox1->SetParent(TabSheet1);
    GroupBox1->SetBounds(166, 160, 295, 110);
    GroupBox1->SetCaption("Operadores");
    int index = 0;
    for (const TOperador& op : kOperadores) {
        auto* b = new TSpeedButton(this, "SB_Operador" + std::to_string(index + 1));
        b->SetParent(GroupBox1);
        const bool texto = index >= 8;
        b->SetBounds(texto ? 8 + ((index - 8) % 3) * 94 : 8 + index * 35, texto ? 44 + ((index - 8) / 3) * 26 : 16,
                     texto ? 90 : 32, 22);
        b->SetCaption(op.Caption);
        if (*op.Hint) b->SetHint(op.Hint);
        b->OnClick.Bind("OperadorClick", [this](TComponent* s) { OperadorClick(s); });
        Operadores.push_back(b);
        ++index;
    }

    Label3 = new TLabel(this, "Label3");
    Label3->SetParent(TabSheet2);
    Label3->SetBounds(8, 4, 120, 13);
    Label3->SetCaption("Campos disponíveis");
    ListFieldOrder = new TListBox(this, "ListFieldOrder");
    ListFieldOrder->SetParent(TabSheet2);
    ListFieldOrder->SetBounds(8, 20, 180, 250);
    ListFieldOrder->Sorted = true;
    Label4 = new TLabel(this, "Label4");
    Label4->SetParent(TabSheet2);
    Label4->SetBounds(284, 4, 120, 13);
    Label4->SetCaption("Classificar por");
    ListFieldOrderSelect = new TListBox(this, "ListFieldOrderSelect");
    ListFieldOrderSelect->SetParent(TabSheet2);
    ListFieldOrderSelect->SetBounds(284, 20, 180, 250);
    B_adiciona = new TSpeedButton(this, "B_adiciona");
    B_adiciona->SetParent(TabSheet2);
    B_adiciona->SetBounds(194, 60, 84, 24);
    B_adiciona->SetCaption("&Adiciona >>");
    B_Remove = new TSpeedButton(this, "B_Remove");
    B_Remove->SetParent(TabSheet2);
    B_Remove->SetBounds(194, 90, 84, 24);
    B_Remove->SetCaption("<< &Remove");
    ckDesc = new TCheckBox(this, "ckDesc");
    ckDesc->SetParent(TabSheet2);
    ckDesc->SetBounds(194, 124, 90, 17);
    ckDesc->SetCaption("Decrescente");

    Query1.Name = "Query1";
    Query1.SetDatabaseName("Data_Base");

    B_OK->OnClick.Bind("B_OKClick", [this](TComponent* s) { B_OKClick(s); });
    B_Cancela->OnClick.Bind("B_CancelaClick", [this](TComponent* s) { B_CancelaClick(s); });
    SpeedButton1->OnClick.Bind("SpeedButton1Click", [this](TComponent* s) { SpeedButton1Click(s); });
    SpeedButton2->OnClick.Bind("SpeedButton2Click", [this](TComponent* s) { SpeedButton2Click(s); });
    B_adiciona->OnClick.Bind("B_adicionaClick", [this](TComponent* s) { B_adicionaClick(s); });
    B_Remove->OnClick.Bind("B_RemoveClick", [this](TComponent* s) { B_RemoveClick(s); });
    ListFieldOrder->OnDblClick.Bind("ListFieldOrderDblClick", [this](TComponent* s) { ListFieldOrderDblClick(s); });
    ListFieldOrderSelect->OnDblClick.Bind("ListFieldOrderSelectDblClick",
                                          [this](TComponent* s) { ListFieldOrderSelectDblClick(s); });
    ListFieldWhere->OnDblClick.Bind("ListFieldWhereDblClick", [this](TComponent* s) { ListFieldWhereDblClick(s); });
}

TF_FiltroGlobal::~TF_FiltroGlobal() {
    if (F_FiltroGlobal == this) F_FiltroGlobal = nullptr;
}

std::string TF_FiltroGlobal::OrdemSelecionada() const { return CommaText(ListFieldOrderSelect->Items()); }

void TF_FiltroGlobal::SetOrdemSelecionada(const std::string& commaList) {
    ListFieldOrderSelect->Clear();
    for (const std::string& item : SplitCommaText(commaList)) ListFieldOrderSelect->Add(item);
}

std::string TF_FiltroGlobal::Filtro(db::TQuery& query, bool Oculto) {
    MTable = &query;
    ParametersValues.clear();
    ParametersCount = query.ParamCount();
    for (int i = 0; i < ParametersCount; ++i) {
        const db::TParam& p = query.Params()[i];
        ParametersValues.push_back({p.Value(), p.Name(), p.DataType()});
    }
    ListFieldWhere->Clear();
    ListFieldOrder->Clear();
    const std::vector<std::string> escolhidos = ListFieldOrderSelect->Items();
    if (query.Active()) {
        for (int i = 0; i < query.FieldCount(); ++i) {
            const std::string& nome = query.Fields(i).FieldName();
            ListFieldWhere->Add(nome);
            bool escolhido = false;
            for (const std::string& e : escolhidos)
                if (e == nome || e == nome + " desc") escolhido = true;
            if (!escolhido) ListFieldOrder->Add(nome);
        }
    }
    StrWhere = MemoWhere->Text();
    if (Oculto) {
        B_OKClick(B_OK);
        return ResultCommand;
    }
    if (ShowModal() == mrOk) return ResultCommand;
    return query.SQL().Text();
}

void TF_FiltroGlobal::B_OKClick(TComponent*) {
    const std::string criterio = Trim(MemoWhere->Text());
    const std::string extra = Trim(CONDICAO_EXTRA);
    if (!criterio.empty()) {
        // The criterion is free SQL typed by the user; it may not leave its place in the
        // statement. It is read as the server will read it.
        const std::string motivo = db::CheckTypedCondition(criterio);
        if (!motivo.empty()) ErroNoFiltro(motivo);
    }
    std::string condicao;
    if (!criterio.empty() && !extra.empty()) condicao = "(" + criterio + ") AND (" + extra + ")";
    else if (!criterio.empty()) condicao = "(" + criterio + ")";
    else if (!extra.empty()) condicao = "(" + extra + ")";

    std::string ordem;
    for (const std::string& item : ListFieldOrderSelect->Items()) {
        if (!ordem.empty()) ordem += ",";
        ordem += IdentificadorSql(SemDesc(item)) + (EndsWithDesc(item) ? " desc" : "");
    }

    const std::string base = "SELECT * FROM ( " + SQL_MAINTABLE + ") X";
    std::string teste = base + (condicao.empty() ? " where 1 = 0" : " where " + condicao + " and 1 = 0");
    std::string resultado = base + (condicao.empty() ? "" : " where " + condicao);
    if (!ordem.empty()) {
        teste += std::string(kMarcaOrdem) + " order by " + ordem;
        resultado += std::string(kMarcaOrdem) + " order by " + ordem;
    }
    ResultCommand = resultado;

    Query1.Close();
    Query1.SQL().Clear();
    Query1.SQL().Add(teste);
    for (const TParametroFiltro& p : ParametersValues) {
        if (db::TParam* param = Query1.Params().FindParam(p.Nome)) {
            param->SetValue(p.Valor);
            param->SetDataType(p.Tipo);
        }
    }
    try {
        Query1.Open();
        Query1.Close();
    } catch (const Exception& e) {
        Query1.Close();
        ErroNoFiltro(e.Message());
    }
    SetModalResult(mrOk);
}

void TF_FiltroGlobal::B_CancelaClick(TComponent*) { SetModalResult(mrCancel); }

void TF_FiltroGlobal::SpeedButton1Click(TComponent*) { MemoWhere->SetText(""); }

void TF_FiltroGlobal::SpeedButton2Click(TComponent*) { MemoWhere->SetText(StrWhere); }

void TF_FiltroGlobal::B_adicionaClick(TComponent*) {
    const int i = ListFieldOrder->ItemIndex();
    if (i < 0) return;
    const std::string nome = ListFieldOrder->Item(i);
    ListFieldOrder->Delete(i);
    ListFieldOrderSelect->Add(ckDesc->Checked() ? nome + " desc" : nome);
}

void TF_FiltroGlobal::B_RemoveClick(TComponent*) {
    const int i = ListFieldOrderSelect->ItemIndex();
    if (i < 0) return;
    const std::string nome = SemDesc(ListFieldOrderSelect->Item(i));
    ListFieldOrderSelect->Delete(i);
    ListFieldOrder->Add(nome);
}

std::string TF_FiltroGlobal::CampoSelecionado() const {
    const int i = ListFieldWhere->ItemIndex();
    return i < 0 ? std::string() : ListFieldWhere->Item(i);
}

void TF_FiltroGlobal::Acrescenta(const std::string& texto) { MemoWhere->SetText(MemoWhere->Text() + texto); }

std::string TF_FiltroGlobal::FormataValor(const std::string& campo, const std::string& valor) const {
    pesquisa::ExigeSemNul(valor);
    db::TField* f = MTable ? MTable->FindField(campo) : nullptr;
    const db::TFieldType tipo = f ? f->DataType() : db::ftString;
    switch (tipo) {
        case db::ftString:
        case db::ftMemo:
            return LiteralSql(valor);
        case db::ftDate:
        case db::ftDateTime: {
            const auto data = TryStrToDate(valor, db::FormatSettings());
            if (!data) {
                MessageDlg("Data Inválida!\n\rEstilo válido : DD/MM/AAAA", TMsgDlgType::mtError, mbOK);
                Abort();
            }
            return pesquisa::DataSql(*data);
        }
        default: {
            // A number is read with the library's settings and written from its own digits,
            // never pasted and never through a double (1234567890123456789 stays exact).
            const auto numero = pesquisa::NumeroSql(valor);
            if (!numero) {
                MessageDlg("Valor numérico inválido: " + valor, TMsgDlgType::mtError, mbOK);
                Abort();
            }
            return *numero;
        }
    }
}

std::string TF_FiltroGlobal::Expressao(const std::string& caption, const std::string& operador) {
    const std::string valor = InputBox(caption, "", "");
    const std::string campo = CampoSelecionado();
    if (campo.empty()) {
        MessageDlg("Selecione um campo disponível!", TMsgDlgType::mtError, mbOK);
        return {};
    }
    if (valor.empty()) return {};
    const std::string texto = " " + IdentificadorSql(campo) + " " + operador + " " + FormataValor(campo, valor);
    Acrescenta(texto);
    return texto;
}

std::string TF_FiltroGlobal::ExpressaoLike(int tipo) {
    const std::string campo = CampoSelecionado();
    if (campo.empty()) throw Exception("Nenhum campo foi selecionado !");
    static const char* const kCaptions[] = {"Iniciado por", "Contendo", "Finalizado por"};
    if (tipo < 1 || tipo > 3) return {};
    const std::string valor = Trim(InputBox(kCaptions[tipo - 1], "", ""));
    if (valor.empty()) return {};
    pesquisa::ExigeSemNul(valor);
    const std::string padrao = tipo == 1 ? valor + "%" : tipo == 2 ? "%" + valor + "%" : "%" + valor;
    const std::string texto = " " + IdentificadorSql(campo) + " like " + LiteralSql(padrao);
    Acrescenta(texto);
    return texto;
}

void TF_FiltroGlobal::ListFieldOrderDblClick(TComponent*) { B_adiciona->Click(); }

void TF_FiltroGlobal::ListFieldOrderSelectDblClick(TComponent*) { B_Remove->Click(); }

void TF_FiltroGlobal::ListFieldWhereDblClick(TComponent*) {}

void TF_FiltroGlobal::OperadorClick(TComponent* Sender) {
    // Every operator button runs this handler; its caption says which operator it is.
    if (auto* b = dynamic_cast<TSpeedButton*>(Sender)) AplicaOperador(b->Caption());
}

void TF_FiltroGlobal::AplicaOperador(const std::string& caption) {
    struct TComparacao {
        const char* Botao;
        const char* Caption;
    };
    static const TComparacao kComparacoes[] = {{"=", "Valor igual a"},     {"<>", "Diferente de"},
                                               {"<", "Menor que"},         {">", "Maior que"},
                                               {"<=", "Menor ou igual a"}, {">=", "Maior ou igual a"}};
    for (const auto& c : kComparacoes)
        if (caption == c.Botao) {
            Expressao(c.Caption, c.Botao);
            return;
        }
    if (caption == "E") Acrescenta(" AND ");
    else if (caption == "OU") Acrescenta(" OR ");
    else if (caption == "(") Acrescenta(" ( ");
    else if (caption == ")") Acrescenta(" ) ");
    else if (caption == "Iniciado por") ExpressaoLike(1);
    else if (caption == "Contendo") ExpressaoLike(2);
    else if (caption == "Finalizado por") ExpressaoLike(3);
    else if (caption == "Período") {
        const std::string campo = CampoSelecionado();
        if (campo.empty()) {
            MessageDlg("Selecione um campo disponível!", TMsgDlgType::mtError, mbOK);
            return;
        }
        const std::string inicial = InputBox("Valor Inicial", "", "");
        const std::string final_ = InputBox("Valor Final", "", "");
        Acrescenta(" " + IdentificadorSql(campo) + " BETWEEN " + FormataValor(campo, inicial) + " AND " +
                   FormataValor(campo, final_));
    }
}
