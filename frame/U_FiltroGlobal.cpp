#include "U_FiltroGlobal.h"

#include "PesquisaComum.h"
#include "core/SysUtils.h"
#include "db/DataSet.h"
#include "db/SqlReader.h"
#include "db/TypedSql.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/DBComponents.h"
#include "ui/Dialogs.h"
#include "ui/FormResource.h"
#include "ui/Published.h"

using namespace korva;
using namespace korva::ui;

TF_FiltroGlobal* F_FiltroGlobal = nullptr;

namespace {

const char* const kMarcaOrdem = pesquisa::kClausulaOrderBy;

bool EndsWithDesc(const std::string& s) {
    return s.size() >= 5 && AsciiLower(s.substr(s.size() - 5)) == " desc";
}

std::string SemDesc(const std::string& s) { return EndsWithDesc(s) ? s.substr(0, s.size() - 5) : s; }

[[noreturn]] void ErroNoFiltro(const std::string& motivo) {
    MessageDlg("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r" + motivo,
               TMsgDlgType::mtError, mbOK);
    Abort();
}

constexpr korva::TMethodInfo kHandlers[] = {
    korva::Publish<&TF_FiltroGlobal::B_OKClick>("B_OKClick"),
    korva::Publish<&TF_FiltroGlobal::B_CancelaClick>("B_CancelaClick"),
    korva::Publish<&TF_FiltroGlobal::SpeedButton1Click>("SpeedButton1Click"),
    korva::Publish<&TF_FiltroGlobal::SpeedButton2Click>("SpeedButton2Click"),
    korva::Publish<&TF_FiltroGlobal::B_adicionaClick>("B_adicionaClick"),
    korva::Publish<&TF_FiltroGlobal::B_RemoveClick>("B_RemoveClick"),
    korva::Publish<&TF_FiltroGlobal::ListFieldOrderDblClick>("ListFieldOrderDblClick"),
    korva::Publish<&TF_FiltroGlobal::ListFieldOrderSelectDblClick>("ListFieldOrderSelectDblClick"),
    korva::Publish<&TF_FiltroGlobal::ListFieldWhereDblClick>("ListFieldWhereDblClick"),
    korva::Publish<&TF_FiltroGlobal::OperadorClick>("OperadorClick"),
};
constexpr ui::TFieldInfo kFields[] = {
    ui::Field<&TF_FiltroGlobal::Panel_ToolBar>("Panel_ToolBar"),
    ui::Field<&TF_FiltroGlobal::Panel_TopToolBar>("Panel_TopToolBar"),
    ui::Field<&TF_FiltroGlobal::ToolBar1>("ToolBar1"),
    ui::Field<&TF_FiltroGlobal::Bevel_Panel>("Bevel_Panel"),
    ui::Field<&TF_FiltroGlobal::B_OK>("B_OK"),
    ui::Field<&TF_FiltroGlobal::B_Cancela>("B_Cancela"),
    ui::Field<&TF_FiltroGlobal::PageControl1>("PageControl1"),
    ui::Field<&TF_FiltroGlobal::TabSheet1>("TabSheet1"),
    ui::Field<&TF_FiltroGlobal::TabSheet2>("TabSheet2"),
    ui::Field<&TF_FiltroGlobal::Label1>("Label1"),
    ui::Field<&TF_FiltroGlobal::Label2>("Label2"),
    ui::Field<&TF_FiltroGlobal::ListFieldWhere>("ListFieldWhere"),
    ui::Field<&TF_FiltroGlobal::MemoWhere>("MemoWhere"),
    ui::Field<&TF_FiltroGlobal::SpeedButton1>("SpeedButton1"),
    ui::Field<&TF_FiltroGlobal::SpeedButton2>("SpeedButton2"),
    ui::Field<&TF_FiltroGlobal::GroupBox1>("GroupBox1"),
    ui::Field<&TF_FiltroGlobal::Label3>("Label3"),
    ui::Field<&TF_FiltroGlobal::Label4>("Label4"),
    ui::Field<&TF_FiltroGlobal::ListFieldOrder>("ListFieldOrder"),
    ui::Field<&TF_FiltroGlobal::ListFieldOrderSelect>("ListFieldOrderSelect"),
    ui::Field<&TF_FiltroGlobal::B_adiciona>("B_adiciona"),
    ui::Field<&TF_FiltroGlobal::B_Remove>("B_Remove"),
    ui::Field<&TF_FiltroGlobal::ckDesc>("ckDesc"),
    ui::Field<&TF_FiltroGlobal::Query1>("Query1"),
};

}  // namespace

const ui::TComponentClass TF_FiltroGlobal::Class{"TF_FiltroGlobal", &ui::TForm::Class, nullptr, {}, kHandlers, kFields};

TF_FiltroGlobal::TF_FiltroGlobal(TComponent* owner) : TForm(owner, "F_FiltroGlobal") {
    ui::ReadFormResource(*this, Class, "F_FiltroGlobal");
    for (int i = 0; i < GroupBox1->ControlCount(); ++i)
        if (auto* b = dynamic_cast<TSpeedButton*>(GroupBox1->Controls(i))) Operadores.push_back(b);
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
        // statement. It is read as the server will read it. It may select rows, never change
        // anything: what it calls is asked of the server's catalogue before any statement
        // holding it is sent.
        std::string motivo = db::CheckTypedCondition(criterio);
        if (motivo.empty()) {
            try {
                motivo = db::CheckTypedCalls(Query1->GetDatabase(), criterio);
            } catch (const Exception& e) {
                ErroNoFiltro(e.Message());
            }
        }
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

    Query1->Close();
    Query1->SQL().Clear();
    Query1->SQL().Add(teste);
    // The second wall: should a criterion reach the server with a call that changes something,
    // the server refuses it.
    Query1->RefuseWrites = !criterio.empty();
    for (const TParametroFiltro& p : ParametersValues) {
        if (db::TParam* param = Query1->Params().FindParam(p.Nome)) {
            param->SetValue(p.Valor);
            param->SetDataType(p.Tipo);
        }
    }
    try {
        Query1->Open();
        Query1->Close();
    } catch (const Exception& e) {
        Query1->Close();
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
