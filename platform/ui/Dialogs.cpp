#include "Dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QLineEdit>
#include <QString>

namespace korva::ui {

namespace {

TQtMessageService g_qtMessages;
IMessageService* g_messages = &g_qtMessages;

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TModalResult TQtMessageService::Show(const TMessageRequest& r) {
    QMessageBox box;
    switch (r.Type) {
        case TMsgDlgType::mtWarning: box.setIcon(QMessageBox::Warning); break;
        case TMsgDlgType::mtError: box.setIcon(QMessageBox::Critical); break;
        case TMsgDlgType::mtInformation: box.setIcon(QMessageBox::Information); break;
        case TMsgDlgType::mtConfirmation: box.setIcon(QMessageBox::Question); break;
        case TMsgDlgType::mtCustom: break;
    }
    static const char* kCaptions[] = {"Aviso", "Erro", "Informação", "Confirmação", ""};
    box.setWindowTitle(Q(r.Caption.empty() ? kCaptions[static_cast<int>(r.Type)] : r.Caption));
    box.setText(Q(r.Text));
    struct Pair { TMsgDlgBtn b; QMessageBox::StandardButton q; TModalResult m; };
    static const Pair kPairs[] = {
        {mbYes, QMessageBox::Yes, mrYes}, {mbNo, QMessageBox::No, mrNo},
        {mbOK, QMessageBox::Ok, mrOk}, {mbCancel, QMessageBox::Cancel, mrCancel},
        {mbAbort, QMessageBox::Abort, mrAbort}, {mbRetry, QMessageBox::Retry, mrRetry},
        {mbIgnore, QMessageBox::Ignore, mrIgnore}, {mbAll, QMessageBox::YesToAll, mrAll}};
    QMessageBox::StandardButtons buttons;
    for (const auto& p : kPairs)
        if (r.Buttons & p.b) buttons |= p.q;
    if (!buttons) buttons = QMessageBox::Ok;
    box.setStandardButtons(buttons);
    const int chosen = box.exec();
    for (const auto& p : kPairs)
        if (chosen == p.q) return p.m;
    return mrCancel;
}

std::optional<std::string> TQtMessageService::Input(const std::string& caption, const std::string& prompt,
                                                   const std::string& defaultValue) {
    bool ok = false;
    const QString text = QInputDialog::getText(nullptr, Q(caption), Q(prompt), QLineEdit::Normal,
                                               Q(defaultValue), &ok);
    if (!ok) return std::nullopt;
    return text.toStdString();
}

std::optional<std::string> TScriptedMessageService::Input(const std::string& caption, const std::string&,
                                                          const std::string&) {
    asked_.push_back(caption);
    if (inputs_.empty()) return std::nullopt;
    auto answer = std::move(inputs_.front());
    inputs_.erase(inputs_.begin());
    return answer;
}

TModalResult TScriptedMessageService::Show(const TMessageRequest& r) {
    shown_.push_back(r);
    if (!script_.empty()) {
        TModalResult answer = script_.front();
        script_.erase(script_.begin());
        return answer;
    }
    if (r.Buttons & mbYes) return mrYes;
    if (r.Buttons & mbOK) return mrOk;
    if (r.Buttons & mbCancel) return mrCancel;
    if (r.Buttons & mbNo) return mrNo;
    return mrOk;
}

IMessageService& MessageService() { return *g_messages; }

IMessageService* SetMessageService(IMessageService* service) {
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
        default: return IDOK;
    }
}

}  // namespace korva::ui
