#pragma once
// Message boxes. Every box goes through the library's message service, so tests can script the
// answers and read back what was shown.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace korva::ui {

enum TModalResult : int {
    mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7,
    mrAll = 8, mrNoToAll = 9, mrYesToAll = 10, mrClose = 11
};

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn : unsigned {
    mbYes = 1u << 0, mbNo = 1u << 1, mbOK = 1u << 2, mbCancel = 1u << 3, mbAbort = 1u << 4,
    mbRetry = 1u << 5, mbIgnore = 1u << 6, mbAll = 1u << 7
};
using TMsgDlgButtons = unsigned;

/// One box as the code asked for it.
struct TMessageRequest {
    std::string Text;
    std::string Caption;  // empty: the kind's own caption
    TMsgDlgType Type = TMsgDlgType::mtInformation;
    TMsgDlgButtons Buttons = mbOK;
};

/// Shows a box and returns the button chosen; asks for a line of text.
class IMessageService {
public:
    virtual ~IMessageService() = default;
    virtual TModalResult Show(const TMessageRequest& request) = 0;
    /// The text typed, or nothing when the user cancelled.
    virtual std::optional<std::string> Input(const std::string& caption, const std::string& prompt,
                                             const std::string& defaultValue) {
        (void)caption, (void)prompt, (void)defaultValue;
        return std::nullopt;
    }
};

/// The box on screen (QMessageBox).
class TQtMessageService final : public IMessageService {
public:
    TModalResult Show(const TMessageRequest& request) override;
    std::optional<std::string> Input(const std::string& caption, const std::string& prompt,
                                     const std::string& defaultValue) override;
};

/// For tests: records every box and answers from a script (first entry first); when the script
/// is empty, answers with the first of Yes, OK, Cancel, No that the box offers. Input requests
/// are answered from their own script (nothing: cancelled); an empty script cancels.
class TScriptedMessageService final : public IMessageService {
public:
    TModalResult Show(const TMessageRequest& request) override;
    std::optional<std::string> Input(const std::string& caption, const std::string& prompt,
                                     const std::string& defaultValue) override;
    void Answer(TModalResult result) { script_.push_back(result); }
    void Type(std::optional<std::string> text) { inputs_.push_back(std::move(text)); }
    const std::vector<TMessageRequest>& Shown() const { return shown_; }
    /// Captions of the input requests, in order.
    const std::vector<std::string>& Asked() const { return asked_; }
    void Clear() { shown_.clear(); script_.clear(); inputs_.clear(); asked_.clear(); }

private:
    std::vector<TMessageRequest> shown_;
    std::vector<TModalResult> script_;
    std::vector<std::optional<std::string>> inputs_;
    std::vector<std::string> asked_;
};

/// The language of the boxes' buttons and captions: 1 Portuguese (the default), 2 Spanish,
/// 3 English. The library's language dispatcher sets it; other numbers are ignored.
void SetDialogLanguage(int language);
int DialogLanguage();
/// A button's text in the dialog language, with its accelerator ("&Sim", "&Não", "Cancelar",
/// "OK" in Portuguese).
std::string ButtonText(TMsgDlgBtn button);
/// A box kind's caption in the dialog language ("Aviso", "Erro", "Informação", "Confirmação").
std::string DialogCaption(TMsgDlgType type);


/// Where no one can answer a box (the host runs headless): every box is written to standard error, answered with its default button and
/// counted; an input box is cancelled. It never blocks.
class THeadlessMessageService final : public IMessageService {
public:
    TModalResult Show(const TMessageRequest& request) override;
    std::optional<std::string> Input(const std::string& caption, const std::string& prompt,
                                     const std::string& defaultValue) override;
};

/// The default button of a box with these buttons, as the box on screen has it: the first it
/// offers in the order Yes, No, OK, Cancel, Abort, Retry, Ignore, All (OK for none).
TModalResult DefaultButton(TMsgDlgButtons buttons);

/// Headless mode for the whole process (every library in it): set by the host, on the one
/// application object of the process (a process without one counts as headless).
void SetHeadless(bool on);
bool Headless();
/// How many boxes and modal forms were answered headless in this process, by any library.
int HeadlessAnswers();
/// Counts one more (used by the headless message service and modal runner).
void CountHeadlessAnswer();

/// The library's message service: the one set with SetMessageService, else the headless one
/// when Headless(), else the Qt boxes. Borrowed.
IMessageService& MessageService();
/// Replaces the library's message service; returns the previous one. Pass nullptr to go back
/// to the Qt boxes. The service stays owned by the caller.
IMessageService* SetMessageService(IMessageService* service);

TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons);
void ShowMessage(const std::string& text);
/// Asks for a line of text; the default when the user cancels.
std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultValue);
/// Asks for a line of text into `value`; false when the user cancels (value unchanged).
bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value);

// Windows-style box flags and results, for code that speaks in them.
enum : unsigned {
    MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4,
    MB_ICONERROR = 0x10, MB_ICONQUESTION = 0x20, MB_ICONWARNING = 0x30, MB_ICONINFORMATION = 0x40
};
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };
/// A box with caption and Windows-style flags; returns IDOK, IDCANCEL, IDYES or IDNO.
int MessageBox(const std::string& text, const std::string& caption, unsigned flags);

}  // namespace korva::ui
