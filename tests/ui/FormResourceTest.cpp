// Forms built from their form resources: components in their parents' blocks, properties set by
// name, fields filled by component name, events bound to the form's published handlers by name,
// a descendant's resource read over its base's, and every kind of resource that does not fit
// refused with its name and line, without leaving a half-built form behind.
#include "ui/FormResource.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

#include <string>
#include <vector>

#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/DBComponents.h"
#include "ui/DBCtrls.h"
#include "ui/Forms.h"
#include "ui/Menus.h"
#include "ui/Published.h"
#include "ui/WorkbookComponent.h"

using namespace korva;
using namespace korva::ui;

namespace {

// The form that most of these tests read. Its class record publishes three fields and four
// handlers, which are the names a resource may fill or bind. The handlers do no more than write to
// `Calls`, so a test can tell which one ran and with what arguments.
class TF_Teste : public TForm {
public:
    static const TComponentClass Class;
    // Gives the class record of the object's real class, so a descendant with a record of its own
    // must override this as well.
    const korva::TClass& ClassType() const override { return Class; }

    // `name` is the component's name and may differ from the one in the resource's header: the
    // descendant passes F_Filho, and another test F_Outro, while both read a resource headed
    // F_Teste.
    TF_Teste(TComponent* owner, std::string_view text, std::string name = "F_Teste") : TForm(owner, std::move(name)) {
        // The class is passed explicitly. This also runs as the base part of a TF_Filho, when the
        // object is still only a TF_Teste and the descendant's fields do not exist yet.
        ReadFormResourceText(*this, Class, text, "F_Teste.frm");
    }

    // Filled by the reader from the components of the same names. The null initialisers run before
    // the constructor body, so they don't wipe what the reader stores. The form owns the
    // components; these pointers do not free them.
    TPanel* Panel1 = nullptr;
    TEdit* Edit1 = nullptr;
    TButton* B_Ok = nullptr;
    std::vector<std::string> Calls;

    void FormShow(TComponent*) { Calls.push_back("FormShow"); }
    void Edit1Exit(TComponent* sender) { Calls.push_back("Edit1Exit " + sender->Name()); }
    // Takes the key by reference, a signature of its own. A handler that takes a sender alone,
    // such as FormShow, is refused for a key event.
    void Edit1KeyPress(TComponent*, char& key) { Calls.push_back(std::string("Edit1KeyPress ") + key); }
    void B_OkClick(TComponent*) { Calls.push_back("B_OkClick"); }
};

// Links the names written in a resource to the methods. A handler missing from this table is
// unknown to the reader even if the class has such a method.
constexpr korva::TMethodInfo kTesteHandlers[] = {
    korva::Publish<&TF_Teste::FormShow>("FormShow"),
    korva::Publish<&TF_Teste::Edit1Exit>("Edit1Exit"),
    korva::Publish<&TF_Teste::Edit1KeyPress>("Edit1KeyPress"),
    korva::Publish<&TF_Teste::B_OkClick>("B_OkClick"),
};
// Every field listed here must be filled by a component of a fitting class, or the resource is
// refused. That is why even the shortest good resource of this class declares Panel1, Edit1 and
// B_Ok.
constexpr TFieldInfo kTesteFields[] = {
    Field<&TF_Teste::Panel1>("Panel1"),
    Field<&TF_Teste::Edit1>("Edit1"),
    Field<&TF_Teste::B_Ok>("B_Ok"),
};
// The link to TForm::Class lets properties such as Caption and OnShow be found for this class. The
// two tables hold what TF_Teste adds itself.
const TComponentClass TF_Teste::Class{"TF_Teste", &TForm::Class, nullptr, {}, kTesteHandlers, kTesteFields};

// A descendant: its resource names the base's and changes and adds to what it declares.
class TF_Filho final : public TF_Teste {
public:
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }

    // Two reads in a fixed order: the base constructor reads the base's text and makes its
    // components, then the body reads the descendant's text over them. An `inherited` block needs
    // its component to exist already.
    TF_Filho(TComponent* owner, std::string_view baseText, std::string_view text) : TF_Teste(owner, baseText, "F_Filho") {
        ReadFormResourceText(*this, Class, text, "F_Filho.frm");
    }

    // Initialised to null after the base constructor has finished and before this class's own
    // read. Filling it during the base's read would be undone by that initialiser.
    TLabel* Label2 = nullptr;
    void FilhoShow(TComponent*) { Calls.push_back("FilhoShow"); }
};

// Lists just what the descendant adds. Handlers and fields of the base are reached through the
// base link in the class record.
constexpr korva::TMethodInfo kFilhoHandlers[] = {korva::Publish<&TF_Filho::FilhoShow>("FilhoShow")};
constexpr TFieldInfo kFilhoFields[] = {Field<&TF_Filho::Label2>("Label2")};
// The base link points to TF_Teste, not to TForm. The reader names F_Teste as the base form that
// the descendant's header must inherit.
const TComponentClass TF_Filho::Class{"TF_Filho", &TF_Teste::Class, nullptr, {}, kFilhoHandlers, kFilhoFields};

// The good resource that the tests compare against. Edit1 stands inside Panel1's block and so gets
// the panel as its parent, while B_Ok stands at the form's level. B_Ok starts disabled so that a
// descendant can be seen to change it.
const char* const kTeste = R"(# the test form
form F_Teste TF_Teste
  Caption = "Teste"
  ClientSize = 300, 120
  OnShow = FormShow
  TPanel Panel1
    Bounds = 0, 0, 300, 40
    Align = alTop
    Caption = ""
    TEdit Edit1
      Bounds = 8, 8, 120, 21
      Hint = "Código"
      OnExit = Edit1Exit
      OnKeyPress = Edit1KeyPress
    end
  end
  TButton B_Ok
    Bounds = 8, 80, 75, 25
    Caption = "&Ok"
    Enabled = False
    OnClick = B_OkClick
  end
end
)";

// What every resource of TF_Teste must declare: the components of its fields.
const std::string kCampos = "  TPanel Panel1\n    TEdit Edit1\n    end\n  end\n  TButton B_Ok\n  end\n";

class FormResourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reader looks up classes by the names in the resource, so they are registered before
        // a test makes its first form.
        RegisterComponentClasses();
        CreateApplication();
    }
    void TearDown() override {
        // Forms still owned by the application are freed here, while their component classes are
        // still registered; the order is the reverse of SetUp.
        DestroyApplication();
        UnregisterComponentClasses();
    }
};

TEST_F(FormResourceTest, TheResourceMakesTheComponentsInTheirBlocksSetsTheirPropertiesAndFillsTheFields) {
    TF_Teste form(nullptr, kTeste);
    EXPECT_EQ(form.Caption(), "Teste");
    EXPECT_EQ(form.ClientWidth(), 300);
    EXPECT_EQ(form.ClientHeight(), 120);
    // Counts Panel1, Edit1 and B_Ok. The form owns them all, nested or not, and lists them in the
    // order written: Edit1 comes before B_Ok because its block is inside the panel's.
    ASSERT_EQ(form.ComponentCount(), 3);
    ASSERT_NE(form.Panel1, nullptr);
    ASSERT_NE(form.Edit1, nullptr);
    ASSERT_NE(form.B_Ok, nullptr);
    EXPECT_EQ(form.Components(0), form.Panel1);
    EXPECT_EQ(form.Components(1), form.Edit1);
    EXPECT_EQ(form.Components(2), form.B_Ok);
    EXPECT_EQ(form.Panel1->Parent(), &form);
    EXPECT_EQ(form.Edit1->Parent(), form.Panel1);
    EXPECT_EQ(form.B_Ok->Parent(), &form);
    EXPECT_EQ(form.Panel1->Align(), TAlign::alTop);
    EXPECT_EQ(form.Edit1->Left(), 8);
    EXPECT_EQ(form.Edit1->Width(), 120);
    EXPECT_EQ(form.Edit1->Hint(), "Código");
    EXPECT_EQ(form.B_Ok->Caption(), "&Ok");
    EXPECT_FALSE(form.B_Ok->Enabled());
    // The form remembers which resources it was read from; for a form without a descendant that is
    // one name.
    EXPECT_EQ(form.Resources(), std::vector<std::string>{"F_Teste"});
}

TEST_F(FormResourceTest, EventsCallTheHandlersOfTheirNamesAndReportThoseNames) {
    TF_Teste form(nullptr, kTeste);
    EXPECT_EQ(form.OnShow.Handler(), "FormShow");
    EXPECT_EQ(form.Edit1->OnExit.Handler(), "Edit1Exit");
    EXPECT_EQ(form.B_Ok->OnClick.Handler(), "B_OkClick");
    // An event that the resource does not mention has an empty handler name and tests as false.
    EXPECT_EQ(form.B_Ok->OnEnter.Handler(), "");
    EXPECT_FALSE(form.B_Ok->OnEnter);
    // Events are called directly, without showing the form, so `Calls` holds no FormShow. The
    // sender reaches the handler, hence "Edit1Exit Edit1".
    form.Edit1->OnExit(form.Edit1);
    char key = 'x';
    form.Edit1->OnKeyPress(form.Edit1, key);
    form.B_Ok->OnClick(form.B_Ok);
    EXPECT_EQ(form.Calls, (std::vector<std::string>{"Edit1Exit Edit1", "Edit1KeyPress x", "B_OkClick"}));

    // The properties read back as a resource writes them.
    const TComponentClass& edit = *AsComponentClass(&form.Edit1->ClassType());
    EXPECT_EQ(edit.FindProperty("OnExit")->Read(*form.Edit1), "Edit1Exit");
    EXPECT_EQ(edit.FindProperty("Bounds")->Read(*form.Edit1), "8, 8, 120, 21");
    EXPECT_EQ(edit.FindProperty("Hint")->Read(*form.Edit1), "\"Código\"");
    // Code set in place of the bound handler has no name.
    form.Edit1->OnExit = [](TComponent*) {};
    EXPECT_EQ(edit.FindProperty("OnExit")->Read(*form.Edit1), "(code)");
}

TEST_F(FormResourceTest, ADescendantReadsItsResourceOverItsBasesAndChangesAndAddsToWhatItInherits) {
    const char* const filho = R"(
form F_Filho TF_Filho inherits F_Teste
  Caption = "Filho"
  OnShow = FilhoShow
  inherited Panel1
    Height = 50
  end
)";
    // Height is no property: the first try fails at its line, then the right resource is read.
    try {
        // The base part has been read in full when this throws, so the exception also has to
        // unwind the components already made for the base.
        TF_Filho wrong(nullptr, kTeste, filho);
        ADD_FAILURE() << "read an unknown property";
    } catch (const EFormResourceError& e) {
        EXPECT_STREQ(e.what(), "F_Filho.frm(6): unknown property 'Height'");
    }
    const char* const right = R"(
form F_Filho TF_Filho inherits F_Teste
  Caption = "Filho"
  OnShow = FilhoShow
  inherited Panel1
    Bounds = 0, 0, 300, 50
    TLabel Label2
      Bounds = 140, 12, 60, 13
      Caption = "Nome"
    end
  end
  inherited B_Ok
    Enabled = True
  end
end
)";
    TF_Filho form(nullptr, kTeste, right);
    EXPECT_EQ(form.Name(), "F_Filho");
    // The base's resource comes first, then the descendant's, in the order they were read.
    EXPECT_EQ(form.Resources(), (std::vector<std::string>{"F_Teste", "F_Filho"}));
    EXPECT_EQ(form.Caption(), "Filho");
    EXPECT_EQ(form.OnShow.Handler(), "FilhoShow");
    ASSERT_EQ(form.ComponentCount(), 4);
    EXPECT_EQ(form.Components(3), form.Label2);  // the base's components first
    EXPECT_EQ(form.Label2->Parent(), form.Panel1);
    // The descendant's Bounds replace the base's height of 40. What its blocks do not mention
    // stays as the base set it, such as the caption and handler of B_Ok.
    EXPECT_EQ(form.Panel1->Height(), 50);
    EXPECT_TRUE(form.B_Ok->Enabled());
    EXPECT_EQ(form.B_Ok->OnClick.Handler(), "B_OkClick");  // bound by the base's resource
    EXPECT_NE(form.Edit1, nullptr);
}

TEST_F(FormResourceTest, APropertyNamesAComponentDeclaredLaterOrOfAnotherLiveForm) {
    TF_Teste* outro = nullptr;
    // The other form must be alive before the main one is read, because `F_Outro.B_Ok` is looked
    // up by form name and then by component name.
    outro = new TF_Teste(Application(), kTeste, "F_Outro");
    // DBEdit1 names a data source declared below it, so a reference cannot be settled on the line
    // where it is read; it has to wait until the components exist. PopupMenu is set at the form's
    // level in the middle of the blocks, which the reader also accepts.
    const std::string text = "form F_Teste TF_Teste\n" + kCampos + R"(
  TDBEdit DBEdit1
    DataSource = DS_Depois
    DataField = "NOME"
  end
  TDataSource DS_Depois
  end
  TPopupMenu PopupMenu1
    TMenuItem Sair1
      Caption = "Sair"
      ShortCut = "Esc"
    end
  end
  PopupMenu = PopupMenu1
  TGroupBox GroupBox1
    Heading = F_Outro.B_Ok
  end
end
)";
    TF_Teste* form = new TF_Teste(Application(), text);
    auto* edit = form->Find<TDBEdit>("DBEdit1");
    ASSERT_NE(edit, nullptr);
    // Find checks the class as well as the name, so the comparison also shows that the reference
    // led to a data source.
    EXPECT_EQ(edit->DataSource(), form->Find<TDataSource>("DS_Depois"));
    EXPECT_EQ(edit->DataField, "NOME");
    EXPECT_EQ(form->PopupMenu(), form->Find<TPopupMenu>("PopupMenu1"));
    ASSERT_EQ(form->PopupMenu()->Items().size(), 1u);
    EXPECT_EQ(form->PopupMenu()->Items()[0], form->FindComponent("Sair1"));
    EXPECT_EQ(form->PopupMenu()->Items()[0]->ShortCut(), "Esc");
    TGroupBox* group = form->Find<TGroupBox>("GroupBox1");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Heading(), outro->B_Ok);
    // A component of another form reads back with its form's name in front, as the resource wrote
    // it. A component of the same form reads back by its bare name.
    EXPECT_EQ(TGroupBox::Class.FindProperty("Heading")->Read(*group), "F_Outro.B_Ok");
    // Gives the block in which a resource would write the component: the menu for a menu item, the
    // panel for an edit inside it. The data source has no visual parent and stands at the form's
    // level.
    EXPECT_EQ(ResourceParent(*form, *form->FindComponent("Sair1")), form->PopupMenu());
    EXPECT_EQ(ResourceParent(*form, *form->Edit1), form->Panel1);
    EXPECT_EQ(ResourceParent(*form, *form->FindComponent("DS_Depois")), form);
    // The group box refers to a button of the other form, so the form that refers is freed before
    // the one referred to.
    Free(form);
    Free(outro);
}

TEST_F(FormResourceTest, AQueryGetsItsStatementLineByLineItsParametersTypesAndItsHandlers) {
    // Each SQL line adds to the statement instead of replacing it. Param comes after the statement
    // because it gives a type to a parameter the statement already has. Upd_Banco is named before
    // its own block, another reference settled later.
    const std::string text = R"(
form F_Teste TF_Teste
  TQuery Q_Banco
    DatabaseName = "Data_Base"
    SQL = "SELECT NOME FROM KORVA_FIN.BANCO"
    SQL = " WHERE CODIGO_BANCO = :CODIGO"
    Param = "CODIGO", ftFloat
    CachedUpdates = True
    UpdateObject = Upd_Banco
  end
  TUpdateSQL Upd_Banco
    ModifySQL = "UPDATE KORVA_FIN.BANCO SET NOME = :NOME"
  end
)" + kCampos + "end\n";
    TF_Teste form(nullptr, text);
    auto* q = form.Find<TQueryComponent>("Q_Banco");
    ASSERT_NE(q, nullptr);
    // The query part and the component part each have a name of their own; the reader must give
    // both the same value. The qualified names tell them apart.
    EXPECT_EQ(q->db::TQuery::Name, "Q_Banco");
    EXPECT_EQ(q->TComponent::Name(), "Q_Banco");
    EXPECT_EQ(q->DatabaseName(), "Data_Base");
    EXPECT_EQ(q->SQL().Lines(),
              (std::vector<std::string>{"SELECT NOME FROM KORVA_FIN.BANCO", " WHERE CODIGO_BANCO = :CODIGO"}));
    ASSERT_EQ(q->Params().Count(), 1);
    EXPECT_EQ(q->Params()[0].DataType(), db::ftFloat);
    EXPECT_TRUE(q->CachedUpdates());
    auto* u = form.Find<TUpdateSQLComponent>("Upd_Banco");
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(q->UpdateObject(), u);
    EXPECT_EQ(TQueryComponent::Class.FindProperty("UpdateObject")->Read(*q), "Upd_Banco");
    // A property of several lines reads back as quoted texts joined by commas, keeping the leading
    // space of the second line.
    EXPECT_EQ(TQueryComponent::Class.FindProperty("SQL")->Read(*q),
              "\"SELECT NOME FROM KORVA_FIN.BANCO\", \" WHERE CODIGO_BANCO = :CODIGO\"");
}

TEST_F(FormResourceTest, AWorkbookComponentIsAWorkbookOfOneSheetOwnedByTheForm) {
    const std::string text = R"(
form F_Teste TF_Teste
  TXLSReadWriteII5 XLS
  end
)" + kCampos + "end\n";
    TF_Teste form(nullptr, text);
    // The class name written in the resource differs from the C++ class it makes, so the
    // registered name is what counts in a resource.
    auto* xls = form.Find<TWorkbookComponent>("XLS");
    ASSERT_NE(xls, nullptr);
    EXPECT_EQ(xls->Owner(), &form);
    ASSERT_EQ(xls->SheetCount(), 1);
    EXPECT_EQ(xls->Sheet(0).Name(), "Sheet1");
}

TEST_F(FormResourceTest, AStoredProcedureGetsItsParametersInOrderWithTheirTypesAndDirections) {
    // There is no statement to supply parameters here, so each Param line makes one, in the order
    // written. The direction may be left out, which means input, and may be written without its
    // prefix, as in `Input`.
    const std::string text = R"(
form F_Teste TF_Teste
  TStoredProc SP_Gera
    DatabaseName = "Data_Base"
    StoredProcName = "KORVA_FIN.PKG_TESTE.GERA"
    Param = "P_CHAVE", ftFloat
    Param = "P_GERADO", ftFloat, ptOutput
    Param = "P_DATA", ftDateTime, Input
  end
)" + kCampos + "end\n";
    TF_Teste form(nullptr, text);
    auto* sp = form.Find<TStoredProcComponent>("SP_Gera");
    ASSERT_NE(sp, nullptr);
    EXPECT_EQ(sp->StoredProcName, "KORVA_FIN.PKG_TESTE.GERA");
    // The loop below reads three entries by index, so a different count has to stop the test here.
    ASSERT_EQ(sp->Params().Count(), 3);
    const struct {
        const char* Name;
        db::TFieldType Type;
        db::TParamType Direction;
    } expected[] = {{"P_CHAVE", db::ftFloat, db::ptInput},
                    {"P_GERADO", db::ftFloat, db::ptOutput},
                    {"P_DATA", db::ftDateTime, db::ptInput}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].Name);
        EXPECT_EQ(sp->Params()[i].Name(), expected[i].Name);
        EXPECT_EQ(sp->Params()[i].DataType(), expected[i].Type);
        EXPECT_EQ(sp->Params()[i].ParamType(), expected[i].Direction);
    }
}

TEST_F(FormResourceTest, AFormNamesTheButtonsOfItsTitleBarAndReadsThemBack) {
    TForm plain(nullptr, "F_Simples");
    ReadFormResourceText(plain, TForm::Class, "form F_Simples TForm\n  BorderStyle = bsSizeable\nend\n", "F_Simples.frm");
    // No value is not the same as an empty set: it means the border style decides the buttons. It
    // reads back as an empty text, and the sizeable style still gives a minimise button.
    EXPECT_FALSE(plain.BorderIcons().has_value());
    EXPECT_EQ(TForm::Class.FindProperty("BorderIcons")->Read(plain), "");
    EXPECT_TRUE(plain.Widget()->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));  // the style's

    TForm form(nullptr, "F_Icones");
    ReadFormResourceText(form, TForm::Class,
                         "form F_Icones TForm\n  BorderStyle = bsSizeable\n  BorderIcons = biSystemMenu, biMaximize\nend\n",
                         "F_Icones.frm");
    // Guards the dereference that follows, since the icons are an optional value.
    ASSERT_TRUE(form.BorderIcons().has_value());
    EXPECT_EQ(*form.BorderIcons(), biSystemMenu | biMaximize);
    EXPECT_EQ(TForm::Class.FindProperty("BorderIcons")->Read(form), "biSystemMenu, biMaximize");
    const Qt::WindowFlags flags = form.Widget()->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    // The list replaces the style's choice: biMinimize is not in it, so the button that the
    // sizeable style gave the plain form is gone.
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
}

TEST_F(FormResourceTest, AFormWithoutBorderKeepsItsClientSizeAMemoWithoutBorderAndARaisedButton) {
    TForm form(nullptr, "F_Mensagem");
    ReadFormResourceText(form, TForm::Class, R"(form F_Mensagem TForm
  ClientSize = 200, 80
  BorderStyle = bsNone
  TMemo Memo1
    Bounds = 8, 8, 120, 40
    BorderStyle = bsNone
  end
  TSpeedButton B_Ok
    Bounds = 8, 50, 60, 25
    Flat = False
  end
end
)",
                         "F_Mensagem.frm");
    EXPECT_TRUE(form.Widget()->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(TForm::Class.FindProperty("BorderStyle")->Read(form), "bsNone");
    // No one but the code resizes it, and the code does through its client size.
    EXPECT_EQ(form.Widget()->minimumSize(), QSize(200, 80));
    EXPECT_EQ(form.Widget()->maximumSize(), QSize(200, 80));
    // The limits have to move along with the size. Were they still at 200 by 80, the window could
    // not reach 240 by 90.
    form.SetClientSize(240, 90);
    EXPECT_EQ(form.Widget()->minimumSize(), QSize(240, 90));
    EXPECT_EQ(form.Widget()->maximumSize(), QSize(240, 90));
    // Leaving bsNone lifts the limits: after the next resize the minimum is 0 by 0 instead of
    // following the size to 300 by 100.
    form.SetBorderStyle(TFormBorderStyle::bsSingle);
    form.SetClientSize(300, 100);
    EXPECT_EQ(form.ClientWidth(), 300);
    EXPECT_EQ(form.Widget()->minimumSize(), QSize(0, 0));

    auto* memo = form.Find<TMemo>("Memo1");
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(static_cast<QFrame*>(memo->Widget())->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(TMemo::Class.FindProperty("BorderStyle")->Read(*memo), "bsNone");
    // Setting the border again must bring back a frame. The test asks for anything but NoFrame,
    // leaving the exact shape open.
    memo->SetBorderStyle(TBorderStyle::bsSingle);
    EXPECT_NE(static_cast<QFrame*>(memo->Widget())->frameShape(), QFrame::NoFrame);

    auto* ok = form.Find<TSpeedButton>("B_Ok");
    ASSERT_NE(ok, nullptr);
    // The pointer is kept across SetFlat below, so the change is expected on this same widget.
    // Flat is Qt's auto-raise: False gives a button that looks raised all the time.
    const auto* button = static_cast<QToolButton*>(ok->Widget());
    EXPECT_FALSE(button->autoRaise());
    EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextOnly);
    EXPECT_EQ(TSpeedButton::Class.FindProperty("Flat")->Read(*ok), "False");
    ok->SetFlat(true);
    EXPECT_TRUE(button->autoRaise());
}

TEST_F(FormResourceTest, AnEditWithAPasswordCharacterMasksWhatIsTypedAndReadsBackAsMasked) {
    TForm form(nullptr, "F_Senha");
    ReadFormResourceText(form, TForm::Class,
                         "form F_Senha TForm\n  TEdit Senha\n    PasswordChar = \"*\"\n  end\n  TEdit Usuario\n  end\nend\n",
                         "F_Senha.frm");
    auto* senha = form.Find<TEdit>("Senha");
    auto* usuario = form.Find<TEdit>("Usuario");
    ASSERT_NE(senha, nullptr);
    ASSERT_NE(usuario, nullptr);
    senha->SetText("segredo");
    auto* linha = static_cast<QLineEdit*>(senha->Widget());
    EXPECT_EQ(linha->echoMode(), QLineEdit::Password);
    // The comparison is with what the line shows, not with a particular mask, because the
    // character drawn may depend on the style.
    EXPECT_NE(linha->displayText(), "segredo");
    EXPECT_EQ(senha->Text(), "segredo");  // the text itself is kept as typed
    EXPECT_EQ(static_cast<QLineEdit*>(usuario->Widget())->echoMode(), QLineEdit::Normal);
    // Both edits have the property. The one without a mask reads back as an empty quoted text, not
    // as nothing.
    const TPropertyInfo* p = TEdit::Class.FindProperty("PasswordChar");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Read(*senha), "\"*\"");
    EXPECT_EQ(p->Read(*usuario), "\"\"");
}

TEST_F(FormResourceTest, AContinuedBlockAddsToAComponentDeclaredBeforeInTheOrderWritten) {
    // Both panels first, then an edit in each: made in that order, each in its panel, and the
    // window passes the focus in that order.
    TForm form(nullptr, "F_Continua");
    // Panel2 is continued before Panel1, the opposite of their declaration, so an order taken from
    // the panels would differ from the order written. A continued block may also set properties,
    // as with the caption "Um".
    ReadFormResourceText(form, TForm::Class,
                         "form F_Continua TForm\n"
                         "  TPanel Panel1\n    Bounds = 0, 0, 200, 40\n  end\n"
                         "  TPanel Panel2\n    Bounds = 0, 40, 200, 40\n  end\n"
                         "  continued Panel2\n    TEdit Edit2\n    end\n  end\n"
                         "  continued Panel1\n    Caption = \"Um\"\n    TEdit Edit1\n    end\n  end\n"
                         "end\n",
                         "F_Continua.frm");
    auto* p1 = form.Find<TPanel>("Panel1");
    auto* p2 = form.Find<TPanel>("Panel2");
    auto* e1 = form.Find<TEdit>("Edit1");
    auto* e2 = form.Find<TEdit>("Edit2");
    ASSERT_TRUE(p1 && p2 && e1 && e2);
    EXPECT_EQ(e1->Parent(), p1);
    EXPECT_EQ(e2->Parent(), p2);
    EXPECT_EQ(p1->Caption(), "Um");
    ASSERT_EQ(form.ComponentCount(), 4);
    // Components are made in the order panel, panel, Edit2, Edit1, so Edit2 has index 2 although
    // its number is the higher one.
    EXPECT_EQ(form.Components(2), e2);
    EXPECT_EQ(form.Components(3), e1);
    // The focus chain follows the order of creation, so the order of blocks in a resource is also
    // its tab order.
    EXPECT_EQ(e2->Widget()->nextInFocusChain(), e1->Widget());
}

// One resource and the exact error it must give. The message is compared whole, so a change to its
// wording or to the line it reports needs a change here too.
struct TBroken {
    // In the table of the parameterised test this becomes part of a test name, so it holds letters
    // alone. Cases used inside a single test can have spaces, as the name is then just a trace.
    const char* Name;
    const char* Text;
    const char* Message;
};

// Each resource differs from a good one in one fault.
const TBroken kBroken[] = {
    {"UnknownProperty", "form F_Teste TF_Teste\n  TPanel Panel1\n    Boundz = 0, 0, 10, 10\n",
     "F_Teste.frm(3): unknown property 'Boundz'"},
    {"UnknownClass", "form F_Teste TF_Teste\n  TPanelo Panel1\n  end\nend\n", "F_Teste.frm(2): unknown class 'TPanelo'"},
    {"ClassWithoutCreator", "form F_Teste TF_Teste\n  TWinControl Panel1\n  end\nend\n",
     "F_Teste.frm(2): unknown class 'TWinControl'"},
    {"BadValue",
     "form F_Teste TF_Teste\n  TPanel Panel1\n    Visible = Talvez\n  end\nend\n",
     "F_Teste.frm(3): expected True or False"},
    {"ContinuedBeforeItsDeclaration", "form F_Teste TF_Teste\n  continued Panel1\n  end\n" "  TPanel Panel1\n  end\nend\n",
     "F_Teste.frm(2): no component 'Panel1' declared before in this resource"},
    {"PasswordOfTwoCharacters", "form F_Teste TF_Teste\n  TEdit Senha\n    PasswordChar = \"**\"\n  end\nend\n",
     "F_Teste.frm(3): expected one character"},
    {"BadEnumeration", "form F_Teste TF_Teste\n  TPanel Panel1\n    Align = alMeio\n  end\nend\n",
     "F_Teste.frm(3): 'alMeio' is not a valid value"},
    {"TooFewBounds", "form F_Teste TF_Teste\n  TPanel Panel1\n    Bounds = 0, 0, 10\n  end\nend\n",
     "F_Teste.frm(3): expected: left, top, width, height"},
    {"UnterminatedText", "form F_Teste TF_Teste\n  Caption = \"Teste\nend\n", "F_Teste.frm(2): unterminated text"},
    {"UnknownHandler", "form F_Teste TF_Teste\n  OnShow = FormMostra\nend\n", "F_Teste.frm(2): unknown handler 'FormMostra'"},
    {"HandlerOfAnotherSignature", "form F_Teste TF_Teste\n  OnKeyPress = FormShow\nend\n",
     "F_Teste.frm(2): handler 'FormShow' does not fit the event"},
    {"ParentThatCannotHold",
     "form F_Teste TF_Teste\n  TLabel Label1\n    TEdit Edit1\n    end\n  end\nend\n",
     "F_Teste.frm(3): 'Label1' cannot hold a TEdit"},
    {"SheetOutsideAPageControl", "form F_Teste TF_Teste\n  TTabSheet Tab1\n  end\nend\n",
     "F_Teste.frm(2): the form cannot hold a TTabSheet"},
    {"UnknownBaseComponent", "form F_Teste TF_Teste\n  inherited Panel9\n  end\nend\n",
     "F_Teste.frm(2): unknown component 'Panel9' of the base form"},
    {"DuplicateName",
     "form F_Teste TF_Teste\n  TPanel Panel1\n  end\n  TLabel panel1\n  end\nend\n",
     "F_Teste.frm(4): duplicate name 'panel1'"},
    {"UnknownComponentReferenced",
     "form F_Teste TF_Teste\n  TDBEdit DBEdit1\n    DataSource = DS_Nada\n  end\nend\n",
     "F_Teste.frm(3): unknown component 'DS_Nada'"},
    {"ReferenceOfTheWrongKind",
     "form F_Teste TF_Teste\n  TPanel Panel1\n  end\n  TDBEdit DBEdit1\n    DataSource = Panel1\n  end\nend\n",
     "F_Teste.frm(5): 'Panel1' is not a TDataSource"},
    {"FieldThatNoComponentFills",
     "form F_Teste TF_Teste\n  TPanel Panel1\n    TEdit Edit1\n    end\n  end\nend\n",
     "F_Teste.frm(1): no component fills the field 'B_Ok'"},
    {"FieldOfAnotherClass",
     "form F_Teste TF_Teste\n  TPanel Panel1\n    TEdit Edit1\n    end\n  end\n  TLabel B_Ok\n  end\nend\n",
     "F_Teste.frm(1): the field 'B_Ok' cannot hold a TLabel"},
    {"BlockWithoutEnd", "form F_Teste TF_Teste\n  TPanel Panel1\n  end\n  TButton B_Ok\n    Caption = \"Ok\"\n",
     "F_Teste.frm(4): 'B_Ok' has no end"},
    {"FormWithoutEnd", "form F_Teste TF_Teste\n  TPanel Panel1\n  end\n", "F_Teste.frm(1): 'F_Teste' has no end"},
    {"StatementAfterTheEnd", "form F_Teste TF_Teste\nend\nCaption = \"x\"\n",
     "F_Teste.frm(3): nothing may follow the form's end"},
    {"AnotherFormsResource", "form F_Outro TF_Teste\nend\n", "F_Teste.frm(1): the resource declares the form 'F_Outro'"},
    {"AnotherClass", "form F_Teste TF_Outro\nend\n", "F_Teste.frm(1): the form's class is TF_Teste, not TF_Outro"},
    {"BaseThatIsNot", "form F_Teste TF_Teste inherits F_Base\nend\n", "F_Teste.frm(1): unknown base form 'F_Base'"},
    {"UnknownParameter",
     "form F_Teste TF_Teste\n  TQuery Q\n    SQL = \"SELECT :A FROM DUAL\"\n    Param = \"B\", ftFloat\n  end\nend\n",
     "F_Teste.frm(4): the statement has no parameter 'B'"},
    {"UnknownFieldType",
     "form F_Teste TF_Teste\n  TQuery Q\n    SQL = \"SELECT :A FROM DUAL\"\n    Param = \"A\", ftReal\n  end\nend\n",
     "F_Teste.frm(4): 'ftReal' is not a field type"},
    {"UnknownParameterDirection",
     "form F_Teste TF_Teste\n  TStoredProc SP\n    Param = \"P_A\", ftFloat, ptSideways\n  end\nend\n",
     "F_Teste.frm(3): 'ptSideways' is not a valid value"},
    {"ProcedureParameterWithoutType", "form F_Teste TF_Teste\n  TStoredProc SP\n    Param = \"P_A\"\n  end\nend\n",
     "F_Teste.frm(3): expected: \"parameter\", type[, direction]"},
    {"UnknownBorderIcon", "form F_Teste TF_Teste\n  BorderIcons = biSystemMenu, biHelp\nend\n",
     "F_Teste.frm(2): 'biHelp' is not a valid value"},
    {"UnknownPicture",
     "form F_Teste TF_Teste\n  TToolBar ToolBar1\n    TSpeedButton B_Sair\n      Glyph = \"nenhuma.png\"\n    end\n  end\nend\n",
     "F_Teste.frm(4): unknown picture 'nenhuma.png'"},
    {"UnknownImagePicture", "form F_Teste TF_Teste\n  TImage Image1\n    Picture = \"nenhuma.png\"\n  end\nend\n",
     "F_Teste.frm(3): unknown picture 'nenhuma.png'"},
    {"NoHeader", "# nothing\nCaption = \"x\"\n", "F_Teste.frm(2): expected: form <name> <class> [inherits <base form>]"},
};

// Takes the registered classes and the application from the fixture, and one entry of the table at
// a time from the parameter interface.
class BrokenResourceTest : public FormResourceTest, public ::testing::WithParamInterface<TBroken> {};

TEST_P(BrokenResourceTest, IsRefusedWithItsNameAndLineAndNoFormIsLeft) {
    const TBroken& c = GetParam();
    // Counted before the attempt and compared after it. The form has the application as its owner,
    // so a form left in that owner's list would raise this count.
    const int components = Application()->ComponentCount();
    // Counts child widgets as well as windows, so a single control left from a half-read form
    // would show.
    const auto windows = QApplication::allWidgets().size();
    TF_Teste* form = nullptr;
    try {
        // When the constructor throws, the assignment never happens and `form` stays null. The
        // language destroys the base part and releases the memory; the components already made
        // must go with it.
        form = new TF_Teste(Application(), c.Text);
        ADD_FAILURE() << "the form was made";
    } catch (const EFormResourceError& e) {
        EXPECT_STREQ(e.what(), c.Message);
    }
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(Application()->ComponentCount(), components);
    EXPECT_EQ(QApplication::allWidgets().size(), windows);
}

// Names each case after its entry, giving for instance
// Kinds/BrokenResourceTest.IsRefusedWithItsNameAndLineAndNoFormIsLeft/BadValue, so a failing
// resource can be run alone. The names must be unique within the table.
INSTANTIATE_TEST_SUITE_P(Kinds, BrokenResourceTest, ::testing::ValuesIn(kBroken),
                         [](const ::testing::TestParamInfo<TBroken>& p) { return std::string(p.param.Name); });

TEST_F(FormResourceTest, ADescendantMustNameItsBaseFormsResource) {
    // The first two fail on the header. Edit1 is refused because it sits in Panel1, so its block
    // must be inside an `inherited Panel1` block and not at the form's level. `continued` reaches
    // just the components made by the same resource; for B_Ok, which the base made, the keyword is
    // `inherited`.
    const TBroken cases[] = {
        {"without", "form F_Filho TF_Filho\nend\n", "F_Filho.frm(1): the form inherits F_Teste: expected 'inherits F_Teste'"},
        {"another", "form F_Filho TF_Filho inherits F_Outro\nend\n",
         "F_Filho.frm(1): the form inherits F_Teste: expected 'inherits F_Teste'"},
        {"a base component's parent elsewhere",
         "form F_Filho TF_Filho inherits F_Teste\n  inherited Edit1\n  end\nend\n", "F_Filho.frm(2): 'Edit1' is not in the form"},
        {"a base component continued", "form F_Filho TF_Filho inherits F_Teste\n  continued B_Ok\n  end\nend\n",
         "F_Filho.frm(2): no component 'B_Ok' declared before in this resource"},
        {"a base component made again", "form F_Filho TF_Filho inherits F_Teste\n  TLabel B_Ok\n  end\nend\n",
         "F_Filho.frm(2): duplicate name 'B_Ok'"},
    };
    for (const TBroken& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            // The base's text is the good one in every case, so the error comes from the second
            // read and names F_Filho.frm.
            TF_Filho form(nullptr, kTeste, c.Text);
            ADD_FAILURE() << "the form was made";
        } catch (const EFormResourceError& e) {
            EXPECT_STREQ(e.what(), c.Message);
        }
    }
}

TEST_F(FormResourceTest, AResourceMissingFromTheLibraryNamesItself) {
    TForm form(nullptr, "F_Nenhum");
    try {
        ReadFormResource(form, TForm::Class, "F_Nenhum");
        ADD_FAILURE() << "read a resource that is not there";
    } catch (const EFormResourceError& e) {
        EXPECT_STREQ(e.what(), "F_Nenhum.frm(0): the form resource is missing");
    }
}

}  // namespace
