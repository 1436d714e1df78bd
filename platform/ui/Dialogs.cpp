/*
 * Puts message and input boxes before the user through one replaceable service. The free functions
 * turn their arguments into a request, MessageService() picks the service afresh on each call, and
 * the button chosen comes back as a modal result, which MessageBox turns into a Windows-style id.
 * The Qt and headless services share the button table and the dialog language. The service pointer
 * and the language are globals of this library, while the headless flag and its counter are
 * properties of the application object and so need one to exist.
 */
#include "Dialogs.h"

#include <cstdio>
#include <vector>

#include <QApplication>
#include <QVariant>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QTextBoundaryFinder>

#include "ui/Fonts.h"
#include "ui/Texto_p.h"

namespace korva::ui {

namespace {

TQtMessageService g_qtMessages;
THeadlessMessageService g_headlessMessages;
// Never null: SetMessageService stores the Qt service in place of nullptr. Pointing at
// g_qtMessages therefore also means that no service was set, and MessageService() and
// SetMessageService() both test for it.
IMessageService* g_messages = &g_qtMessages;

// Process-wide: kept on the one application object, which every library of the process shares.
constexpr const char* kHeadlessProperty = "korvaHeadless";
constexpr const char* kAnswersProperty = "korvaHeadlessAnswers";


}  // namespace

namespace {

// Counts from 1 and is held within 1 to 3 by SetDialogLanguage, so LanguageIndex() stays inside
// the three text columns of the tables below.
int g_language = 1;

struct TButtonInfo {
    TMsgDlgBtn Button;
    TModalResult Result;
    QMessageBox::ButtonRole Role;
    const char* Texts[3];  // Portuguese, Spanish, English
};

// The order of the rows is behaviour: boxes add their buttons in it and the first one offered
// becomes the default, on screen and in DefaultButton. With mbNo | mbCancel that is No. Each
// result stands in one row only, so the headless service can look a button's text up by its
// result.
const TButtonInfo kButtons[] = {
    {mbYes, mrYes, QMessageBox::YesRole, {"&Sim", "&Sí", "&Yes"}},
    {mbNo, mrNo, QMessageBox::NoRole, {"&Não", "&No", "&No"}},
    {mbOK, mrOk, QMessageBox::AcceptRole, {"OK", "Aceptar", "OK"}},
    {mbCancel, mrCancel, QMessageBox::RejectRole, {"Cancelar", "Cancelar", "Cancel"}},
    {mbAbort, mrAbort, QMessageBox::RejectRole, {"&Abortar", "&Abortar", "&Abort"}},
    {mbRetry, mrRetry, QMessageBox::AcceptRole, {"&Repetir", "&Reintentar", "&Retry"}},
    {mbIgnore, mrIgnore, QMessageBox::AcceptRole, {"&Ignorar", "&Ignorar", "&Ignore"}},
    {mbAll, mrAll, QMessageBox::YesRole, {"&Todos", "&Todos", "&All"}},
};

// The rows follow the order of TMsgDlgType, whose value DialogCaption uses as the row index
// without a check. A new kind needs its row at the same position.
const char* const kCaptions[][3] = {
    {"Aviso", "Advertencia", "Warning"},
    {"Erro", "Error", "Error"},
    {"Informação", "Información", "Information"},
    {"Confirmação", "Confirmación", "Confirm"},
    {"", "", ""},
};

int LanguageIndex() { return g_language - 1; }

// The text as a box shows it: its lines break at spaces only, as the system's message boxes break
// them, never inside "(dd/mm/aaaa)", a date or a path. A word joiner (U+2060, drawn as nothing)
// closes every other place the toolkit would break a line at.
QString QuebraSoNosEspacos(const QString& text) {
    QTextBoundaryFinder quebras(QTextBoundaryFinder::Line, text);
    QString visto;
    qsizetype desde = 0;
    // The finder gives -1 when it has no further boundary, and the end of the text is a boundary
    // too. Both end the loop, which also keeps p - 1 and p valid indexes.
    for (qsizetype p = quebras.toNextBoundary(); p > 0 && p < text.size(); p = quebras.toNextBoundary()) {
        // A break beside a space is wanted, so no joiner goes in. `desde` stays where it is and
        // the skipped stretch is copied with the next piece.
        if (text[p - 1].isSpace() || text[p].isSpace()) continue;
        // With a boundary at 4 in "(dd/mm/aaaa)", the piece "(dd/" is copied, a joiner follows it
        // and the next piece starts at 4.
        visto += QStringView(text).mid(desde, p - desde);
        visto += QChar(0x2060);
        desde = p;
    }
    visto += QStringView(text).mid(desde);
    return visto;
}

// Boxes stand over the window the user works in.
QWidget* BoxParent() {
    // A modal window comes first, so that a box raised from a modal form stands over that form.
    // The result may be null, which gives a box without a parent.
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    return QApplication::activeWindow();
}

}  // namespace

void SetDialogLanguage(int language) {
    if (language >= 1 && language <= 3) g_language = language;
}

int DialogLanguage() { return g_language; }

std::string ButtonText(TMsgDlgBtn button) {
    // Compares for equality, not by bit, so a combination of buttons finds no text.
    for (const auto& b : kButtons)
        if (b.Button == button) return b.Texts[LanguageIndex()];
    return {};
}

std::string DialogCaption(TMsgDlgType type) { return kCaptions[static_cast<int>(type)][LanguageIndex()]; }

TModalResult TQtMessageService::Show(const TMessageRequest& r) {
    QMessageBox box(BoxParent());
    switch (r.Type) {
        case TMsgDlgType::mtWarning: box.setIcon(QMessageBox::Warning); break;
        case TMsgDlgType::mtError: box.setIcon(QMessageBox::Critical); break;
        case TMsgDlgType::mtInformation: box.setIcon(QMessageBox::Information); break;
        case TMsgDlgType::mtConfirmation: box.setIcon(QMessageBox::Question); break;
        case TMsgDlgType::mtCustom: break;
    }
    box.setWindowTitle(Q(r.Caption.empty() ? DialogCaption(r.Type) : r.Caption));
    box.setText(QuebraSoNosEspacos(Q(r.Text)));
    box.setFont(FormFont());
    // The buttons in the library's language, in the platform's order (Yes, No, OK, Cancel, ...);
    // the first is the default, Cancel or else No answers Escape.
    std::vector<std::pair<QAbstractButton*, TModalResult>> added;
    // A request without buttons still gets OK, so there is something to close the box with.
    const TMsgDlgButtons wanted = r.Buttons ? r.Buttons : static_cast<TMsgDlgButtons>(mbOK);
    QAbstractButton* escape = nullptr;
    for (const auto& b : kButtons) {
        if (!(wanted & b.Button)) continue;
        QPushButton* button = box.addButton(Q(b.Texts[LanguageIndex()]), b.Role);
        // The name carries the result, not the text, so it is the same in every language: Yes is
        // "button6".
        button->setObjectName(QString::fromLatin1("button%1").arg(static_cast<int>(b.Result)));
        if (added.empty()) box.setDefaultButton(button);
        // With Yes and No, Escape means No; with Yes, No and Cancel, No is passed over for Cancel.
        // A lone button of any kind takes Escape too. In other cases `escape` stays null and the
        // toolkit decides.
        if (b.Button == mbCancel || (b.Button == mbNo && !(wanted & mbCancel)) || wanted == b.Button) escape = button;
        added.emplace_back(button, b.Result);
    }
    if (escape) box.setEscapeButton(escape);
    box.exec();
    for (const auto& [button, result] : added)
        if (box.clickedButton() == button) return result;
    // The answer when the clicked button is none of those added: Cancel if it was offered, then
    // No, else OK.
    return (wanted & mbCancel) ? mrCancel : (wanted & mbNo) ? mrNo : mrOk;
}

std::optional<std::string> TQtMessageService::Input(const std::string& caption, const std::string& prompt,
                                                   const std::string& defaultValue) {
    QInputDialog dialog(BoxParent());
    dialog.setFont(FormFont());
    dialog.setWindowTitle(Q(caption));
    dialog.setLabelText(Q(prompt));
    dialog.setTextValue(Q(defaultValue));
    dialog.setOkButtonText(Q(ButtonText(mbOK)));
    dialog.setCancelButtonText(Q(ButtonText(mbCancel)));
    // Only a cancelled dialog gives nothing. An empty text that was accepted comes back as an
    // empty string, so callers can tell the two apart.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue().toStdString();
}

std::optional<std::string> TScriptedMessageService::Input(const std::string& caption, const std::string&,
                                                          const std::string&) {
    // Recorded before the script is looked at, so a request that ends up cancelled is listed as
    // well.
    asked_.push_back(caption);
    if (inputs_.empty()) return std::nullopt;
    auto answer = std::move(inputs_.front());
    inputs_.erase(inputs_.begin());
    return answer;
}

TModalResult TScriptedMessageService::Show(const TMessageRequest& r) {
    shown_.push_back(r);
    // A scripted answer is returned as it stands, without a check that the box offers that button.
    if (!script_.empty()) {
        TModalResult answer = script_.front();
        script_.erase(script_.begin());
        return answer;
    }
    // This order differs from DefaultButton's: for No and Cancel it answers Cancel, where the
    // headless service answers No.
    if (r.Buttons & mbYes) return mrYes;
    if (r.Buttons & mbOK) return mrOk;
    if (r.Buttons & mbCancel) return mrCancel;
    if (r.Buttons & mbNo) return mrNo;
    return mrOk;
}

TModalResult DefaultButton(TMsgDlgButtons buttons) {
    // As the box on screen has it: the first button it offers, in the platform's order.
    for (const auto& b : kButtons)
        if (buttons & b.Button) return b.Result;
    return mrOk;
}

TModalResult THeadlessMessageService::Show(const TMessageRequest& r) {
    const TModalResult answer = DefaultButton(r.Buttons);
    std::string caption = r.Caption.empty() ? DialogCaption(r.Type) : r.Caption;
    if (caption.empty()) caption = "Mensagem";
    std::string button;
    // Drops the accelerator mark, so "&Não" is logged as "Não".
    for (const auto& b : kButtons)
        if (b.Result == answer)
            for (const char c : std::string(b.Texts[LanguageIndex()]))
                if (c != '&') button += c;
    std::fprintf(stderr, "korva: mensagem (%s): %s [respondida sem tela: %s]\n", caption.c_str(), r.Text.c_str(),
                 button.c_str());
    std::fflush(stderr);
    CountHeadlessAnswer();
    return answer;
}

std::optional<std::string> THeadlessMessageService::Input(const std::string& caption, const std::string& prompt,
                                                          const std::string&) {
    std::fprintf(stderr, "korva: pergunta (%s): %s [cancelada sem tela]\n", caption.c_str(), prompt.c_str());
    std::fflush(stderr);
    CountHeadlessAnswer();
    return std::nullopt;
}

void SetHeadless(bool on) {
    // Without an application object the call has no effect, so the host has to create the
    // application first.
    if (QCoreApplication* app = QCoreApplication::instance()) app->setProperty(kHeadlessProperty, on);
}

bool Headless() {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) return true;  // no application: no window could come up
    return app->property(kHeadlessProperty).toBool();
}

int HeadlessAnswers() {
    QCoreApplication* app = QCoreApplication::instance();
    // A property that was never set reads as 0, so the counter needs no initial value.
    return app ? app->property(kAnswersProperty).toInt() : 0;
}

void CountHeadlessAnswer() {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->setProperty(kAnswersProperty, app->property(kAnswersProperty).toInt() + 1);
}

IMessageService& MessageService() {
    // A service set by the caller wins over headless mode, so scripted tests also work without a
    // screen. The flag is read on each call, so SetHeadless takes effect from the next box.
    if (g_messages == &g_qtMessages && Headless()) return g_headlessMessages;
    return *g_messages;
}

IMessageService* SetMessageService(IMessageService* service) {
    // The built-in service is reported as nullptr. Passing the returned value back later restores
    // the earlier state, including the switch to headless answers.
    IMessageService* previous = g_messages == &g_qtMessages ? nullptr : g_messages;
    g_messages = service ? service : &g_qtMessages;
    return previous;
}

TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons) {
    return MessageService().Show({text, {}, type, buttons});
}

void ShowMessage(const std::string& text) {
    MessageService().Show({text, {}, TMsgDlgType::mtCustom, mbOK});
}

std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultValue) {
    // A cancel and an accepted, unchanged default look alike here; InputQuery tells them apart.
    return MessageService().Input(caption, prompt, defaultValue).value_or(defaultValue);
}

bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
    auto typed = MessageService().Input(caption, prompt, value);
    if (!typed) return false;
    value = *typed;
    return true;
}

int MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
    TMsgDlgType type = TMsgDlgType::mtCustom;
    // Icon and button set are numbers in separate hex digits, not single bits: MB_ICONWARNING
    // (0x30) contains the bits of 0x10 and 0x20. Each digit is therefore masked out and compared
    // whole. For 0x24 the icon is 0x20, a question, and the buttons are 0x4, Yes and No.
    switch (flags & 0xF0) {
        case MB_ICONERROR: type = TMsgDlgType::mtError; break;
        case MB_ICONQUESTION: type = TMsgDlgType::mtConfirmation; break;
        case MB_ICONWARNING: type = TMsgDlgType::mtWarning; break;
        case MB_ICONINFORMATION: type = TMsgDlgType::mtInformation; break;
    }
    TMsgDlgButtons buttons = mbOK;
    switch (flags & 0x0F) {
        case MB_OKCANCEL: buttons = mbOK | mbCancel; break;
        case MB_YESNOCANCEL: buttons = mbYes | mbNo | mbCancel; break;
        case MB_YESNO: buttons = mbYes | mbNo; break;
    }
    switch (MessageService().Show({text, caption, type, buttons})) {
        case mrYes: return IDYES;
        case mrNo: return IDNO;
        case mrCancel: return IDCANCEL;
        // Results without an id of their own, such as mrRetry from a script, count as OK.
        default: return IDOK;
    }
}

}  // namespace korva::ui
