#include "Fonts.h"

#include <cmath>
#include <cstdlib>

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>

namespace korva::ui {

namespace {

struct TInstalled {
    bool Tahoma = false;
};

// Registers the metric-compatible family once per process (the application is shared by
// every library loaded in it, and so are its fonts) and remembers which are there.
const TInstalled& Installed() {
    static TInstalled installed;
    static bool done = false;
    if (done || !QGuiApplication::instance()) return installed;
    done = true;
    QStringList have = QFontDatabase::families();
    if (!have.contains("Tahoma")) {
        const char* dir = std::getenv("KORVA_FONT_DIR");
        const QDir folder(QString::fromLocal8Bit(dir && *dir ? dir : "/usr/share/wine/fonts"));
        for (const char* file : {"tahoma.ttf", "tahomabd.ttf"})
            if (folder.exists(file)) QFontDatabase::addApplicationFont(folder.filePath(file));
        have = QFontDatabase::families();
    }
    installed.Tahoma = have.contains("Tahoma");
    return installed;
}

}  // namespace

QString FontFamily(const std::string& family) {
    const TInstalled& have = Installed();
    // The designed family, and the installed one that draws it.
    struct TFamily {
        const char* Design;
        const char* Drawn;
        bool TheSame;  // its metric-compatible family is there under its own name
    };
    const TFamily families[] = {
        {"Tahoma", "DejaVu Sans", have.Tahoma},
        {"Verdana", "DejaVu Sans", false},
        {"Arial", "Liberation Sans", false},
        {"Arial Narrow", "Liberation Sans", false},
        {"Helvetica", "Liberation Sans", false},
        {"Times New Roman", "Liberation Serif", false},
        {"Courier New", "Liberation Mono", false},
    };
    const QString f = QString::fromStdString(family);
    for (const TFamily& k : families)
        if (f.compare(QLatin1String(k.Design), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(k.TheSame ? k.Design : k.Drawn);
    return f;
}

QFont ScreenFont(const std::string& family, int points, bool bold) {
    QFont font(FontFamily(family));
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

QFont FormFont() { return ScreenFont("Tahoma", 8); }

bool MetricCompatibleTahoma() { return FontFamily("Tahoma") == "Tahoma"; }

}  // namespace korva::ui
