#pragma once
// A screen run of the host that ends by itself: after a given time, or when the process gets
// SIGTERM or SIGINT, it closes the plug-in's windows as a user would (the topmost first, through
// its close button, so a box answers with its Escape button and a form runs its close handlers)
// until none is left; the screen export then returns and the host shuts the plug-in down. It can
// save a picture of the plug-in's window just before it closes the windows. Either ending waits
// until the screen is made and waits for its user.

#include <string>

#include <QObject>
#include <QTimer>

class QWidget;

namespace korva::host {

class TScreenRun final : public QObject {
public:
    /// `closeAfterMs` <= 0: only a signal ends the run. `picture`: the PNG file to write before
    /// the windows are closed (empty: none).
    TScreenRun(int closeAfterMs, std::string picture);
    ~TScreenRun() override;
    TScreenRun(const TScreenRun&) = delete;
    TScreenRun& operator=(const TScreenRun&) = delete;

    /// True once the bound or a signal started closing the windows.
    bool Closing() const { return closing_; }
    /// True when the picture was written.
    bool PictureSaved() const { return pictureSaved_; }

    /// The window a picture shows: the modal window on top, else the largest visible window.
    static QWidget* MainWindow();
    /// Writes a PNG of `window` (as drawn now) to `path`; false when it can't be written.
    static bool SavePicture(QWidget* window, const std::string& path);

private:
    void Poll();
    void Stop(const char* why);
    void StartClosing(const char* why);
    void CloseNext();

    std::string picture_;
    QTimer bound_, poll_, closer_;
    const char* stopBy_ = nullptr;  // what ends the run, once the screen waits for its user
    bool closing_ = false;
    bool pictureSaved_ = false;
    int closeTries_ = 0;
};

}  // namespace korva::host
