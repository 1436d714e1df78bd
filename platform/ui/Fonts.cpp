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
    bool MsSansSerif = false;
};

// Registers the metric-compatible families once per process (the application is shared by
// every library loaded in it, and so are its fonts) and remembers which are there.
const TInstalled& Installed() {
    static TInstalled installed;
    static bool done = false;
    if (done || !QGuiApplication::instance()) return installed;
    done = true;
    QStringList have = QFontDatabase::families();
    if (!have.contains("Tahoma") || !have.contains("MS Sans Serif")) {
        const char* dir = std::getenv("KORVA_FONT_DIR");
        const QDir folder(QString::fromLocal8Bit(dir && *dir ? dir : "/usr/share/wine/fonts"));
        for (const char* file : {"tahoma.ttf", "tahomabd.ttf", "ms_sans_serif.ttf"})
            if (folder.exists(file)) QFontDatabase::addApplicationFont(folder.filePath(file));
        have = QFontDatabase::families();
    }
    installed.Tahoma = have.contains("Tahoma");
    installed.MsSansSerif = have.contains("MS Sans Serif");
    return installed;
}

}  // namespace

QString FontFamily(const std::string& family) {
    const TInstalled& have = Installed();
    const QString f = QString::fromStdString(family);
    if (f.compare("Tahoma", Qt::CaseInsensitive) == 0) return have.Tahoma ? QString("Tahoma") : QString("DejaVu Sans");
    if (f.compare("MS Sans Serif", Qt::CaseInsensitive) == 0)
        return have.MsSansSerif ? QString("MS Sans Serif") : QString("DejaVu Sans");
    if (f.compare("Verdana", Qt::CaseInsensitive) == 0) return "DejaVu Sans";
    if (f.compare("Arial", Qt::CaseInsensitive) == 0 || f.compare("Helvetica", Qt::CaseInsensitive) == 0)
        return "Liberation Sans";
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
