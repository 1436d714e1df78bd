/*
 * Measures the texts of a window's widgets in pixels and compares them with the room that the
 * widget or its style leaves, and compares the rectangles of sibling controls. Each public check
 * walks the widgets found under the window and returns its findings as lines of text, so an empty
 * vector means nothing was found. Visibility is asked relative to the window with isVisibleTo,
 * which also works before the window itself is shown. The caption checks strip '&' marks through
 * Plain and report through Check.
 */
#include "CaptionCheck.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>

namespace korva::testui {

namespace {

// Drops a single '&' and turns a pair into one: "A&&B &C" becomes "A&B C". The second '&' of a
// pair is skipped by the extra ++i, or it would be read as a mark of its own. An '&' at the very
// end is dropped.
QString Plain(const QString& text) {
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') out += '&', ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

// A widget without an object name is reported by its Qt class, so two unnamed widgets of one class
// read alike in the messages.
std::string Name(const QWidget* w) {
    const QString n = w->objectName();
    return (n.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : n).toStdString();
}

// A text that needs exactly the room it has passes: 80 px in 80 is silent, 81 in 80 adds a line.
void Check(std::vector<std::string>& out, const QWidget* w, const QString& text, int need, int have, const char* what) {
    if (need <= have) return;
    out.push_back(Name(w) + ": '" + text.toStdString() + "' needs " + std::to_string(need) + " px, has " +
                  std::to_string(have) + " px (" + what + ")");
}

}  // namespace

std::string PlainCaption(const std::string& text) { return Plain(QString::fromStdString(text)).toStdString(); }

std::vector<std::string> CutCaptions(const QWidget* window) {
    std::vector<std::string> out;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (const QWidget* w : widgets) {
        if (!w->isVisibleTo(window) || w->width() <= 0) continue;
        const QFontMetrics fm(w->font());
        if (auto* label = qobject_cast<const QLabel*>(w)) {
            // The width below is that of one line of plain text, which says nothing of a caption
            // that wraps or carries markup.
            if (label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText) continue;
            // QLabel treats '&' as an accelerator mark only when it has a buddy; without one the
            // character is painted and has to be measured.
            const QString t = label->buddy() ? Plain(label->text()) : label->text();
            const QRect cr = label->contentsRect();
            Check(out, w, t, fm.horizontalAdvance(t), cr.width(), "width");
            Check(out, w, t, fm.height(), cr.height(), "height");
        } else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
            // The text stands in the style's contents rectangle, right of the indicator.
            auto* button = static_cast<const QAbstractButton*>(w);
            if (button->text().isEmpty()) continue;  // a box alone, named by a heading: nothing to cut
            QStyleOptionButton opt;
            opt.initFrom(button);
            opt.text = button->text();
            const auto element = qobject_cast<const QCheckBox*>(w) ? QStyle::SE_CheckBoxContents
                                                                   : QStyle::SE_RadioButtonContents;
            const QRect contents = button->style()->subElementRect(element, &opt, button);
            const QString t = Plain(button->text());
            Check(out, w, t, fm.horizontalAdvance(t), contents.width(), "width");
            Check(out, w, t, fm.height(), button->height(), "height");
        } else if (auto* push = qobject_cast<const QPushButton*>(w)) {
            if (push->text().isEmpty()) continue;
            const QString t = Plain(push->text());
            // The style's button margin counts as part of the need: a 60 px text with a margin of
            // 6 needs a button 66 px wide.
            const int margin = push->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, push);
            Check(out, w, t, fm.horizontalAdvance(t) + margin, push->width(), "width");
            Check(out, w, t, fm.height(), push->height(), "height");
        } else if (auto* tool = qobject_cast<const QToolButton*>(w)) {
            if (tool->text().isEmpty()) continue;
            const QString t = Plain(tool->text());
            // With an icon shown, the height is counted as if the icon stood above the text: a 16
            // px icon over a font of ascent 11 and descent 3 needs 30 px. Without one, the 14 px
            // of the text are enough.
            const bool glyph = !tool->icon().isNull() && tool->toolButtonStyle() != Qt::ToolButtonTextOnly;
            Check(out, w, t, fm.horizontalAdvance(t) + 2, tool->width(), "width");
            Check(out, w, t, (glyph ? tool->iconSize().height() : 0) + fm.ascent() + fm.descent(), tool->height(), "height");
        } else if (auto* group = qobject_cast<const QGroupBox*>(w)) {
            if (group->title().isEmpty()) continue;
            QStyleOptionGroupBox opt;
            opt.initFrom(group);
            opt.text = group->title();
            opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QString t = Plain(group->title());
            Check(out, w, t, fm.horizontalAdvance(t) + 8, group->width(), "width");
        } else if (auto* tabs = qobject_cast<const QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (!tabs->isTabVisible(i)) continue;
                const QString t = Plain(tabs->tabText(i));
                Check(out, w, t, fm.horizontalAdvance(t), tabs->tabRect(i).width(), "width");
            }
        } else if (auto* header = qobject_cast<const QHeaderView*>(w)) {
            if (header->orientation() != Qt::Horizontal || !header->model()) continue;
            // Doubled because the margin stands on both sides of the title.
            const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) * 2;
            // The index is the logical section for the hidden test, the title and the size alike,
            // so columns that were moved on screen still pair each title with its own width.
            for (int i = 0; i < header->count(); ++i) {
                if (header->isSectionHidden(i)) continue;
                const QString t = header->model()->headerData(i, Qt::Horizontal).toString();
                if (t.isEmpty()) continue;
                Check(out, w, t, fm.horizontalAdvance(t) + margin, header->sectionSize(i), "width");
            }
        }
    }
    return out;
}

std::vector<std::string> CutTexts(const QWidget* window) {
    std::vector<std::string> out;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->width() <= 0) continue;
        if (auto* edit = qobject_cast<const QLineEdit*>(w)) {
            // Editable edits are left out, since the user can scroll through their text with the
            // caret. In an echo mode other than Normal the painted characters are not those of
            // text(), so their width would mean nothing.
            if (!edit->isReadOnly() || edit->echoMode() != QLineEdit::Normal || edit->text().isEmpty()) continue;
            // The text's room: the style's contents rectangle less the edit's own margins.
            QStyleOptionFrame opt;
            opt.initFrom(edit);
            opt.rect = edit->rect();
            opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
            const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
            const QMargins m = edit->textMargins();
            // A further 4 px are taken off for the gap beside the text: contents of 100 px with
            // text margins of 1 and 1 leave 94.
            const int room = contents.width() - m.left() - m.right() - 4;
            Check(out, w, edit->text(), QFontMetrics(edit->font()).horizontalAdvance(edit->text()), room, "width");
        } else if (auto* table = qobject_cast<const QTableView*>(w)) {
            // Unlike isVisibleTo above, isVisible holds only when the window itself is shown, so
            // this finding needs a window on show.
            if (table->horizontalScrollBar()->isVisible()) out.push_back(Name(w) + " scrolls sideways");
            const QAbstractItemModel* model = table->model();
            if (!model) continue;
            const QFontMetrics fm(table->font());
            for (int c = 0; c < model->columnCount(); ++c) {
                if (table->isColumnHidden(c)) continue;
                // Only the first 50 rows are read, which bounds the work on a long table.
                for (int r = 0; r < std::min(model->rowCount(), 50); ++r) {
                    const QString t = model->index(r, c).data(Qt::DisplayRole).toString();
                    if (t.isEmpty()) continue;
                    // A cell's text stands 3 px inside each side of it; a table that wraps its
                    // words shows a long text on more lines, which its row must hold.
                    if (!table->wordWrap()) Check(out, w, t, fm.horizontalAdvance(t) + 6, table->columnWidth(c), "width");
                    else
                        Check(out, w, t,
                              fm.boundingRect(QRect(0, 0, table->columnWidth(c) - 6, 100000), Qt::TextWordWrap, t).height() + 2,
                              table->rowHeight(r), "height");
                }
            }
        }
    }
    return out;
}

namespace {

// A widget whose children are laid out by the form's own code, not by the widget.
bool Recipiente(const QWidget* w) {
    if (qobject_cast<const QGroupBox*>(w)) return true;
    // Group boxes match with their subclasses, but these two by exact class name. QLabel, for one,
    // derives from QFrame and must not count as a container.
    const char* cls = w->metaObject()->className();
    return qstrcmp(cls, "QWidget") == 0 || qstrcmp(cls, "QFrame") == 0;
}

}  // namespace

std::vector<std::string> OverlappingControls(const QWidget* window) {
    std::vector<std::string> out;
    // The window goes in untested, because its own class, a dialog's for example, would not pass
    // Recipiente.
    QList<const QWidget*> recipientes{window};
    for (const QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisibleTo(window) && Recipiente(w)) recipientes.push_back(w);
    for (const QWidget* pai : recipientes) {
        std::vector<const QWidget*> filhos;
        for (QObject* o : pai->children()) {
            auto* w = qobject_cast<const QWidget*>(o);
            // Only direct children are compared, as their geometries share the parent's
            // coordinates. A child that is a window of its own stands outside that system.
            if (!w || w->isWindow() || !w->isVisibleTo(window) || w->width() <= 0 || w->height() <= 0) continue;
            // A bevel is a line drawn along an edge, over what it borders.
            if (auto* f = qobject_cast<const QFrame*>(w);
                f && (f->frameShape() == QFrame::HLine || f->frameShape() == QFrame::VLine))
                continue;
            filhos.push_back(w);
        }
        for (size_t i = 0; i < filhos.size(); ++i) {
            // Both rectangles are in the parent's coordinates: in a parent 200 px wide, a child at
            // x 150 with width 60 ends at 210 and is reported.
            if (!pai->rect().contains(filhos[i]->geometry()))
                out.push_back(Name(filhos[i]) + " is cut by " + Name(pai));
            // Starting at i + 1 reports a pair once and never sets a control against itself.
            // Controls that merely touch don't intersect: one at x 0 with width 50 covers pixels 0
            // to 49, and its neighbour may start at 50.
            for (size_t j = i + 1; j < filhos.size(); ++j)
                if (filhos[i]->geometry().intersects(filhos[j]->geometry()))
                    out.push_back(Name(filhos[i]) + " overlaps " + Name(filhos[j]));
        }
    }
    return out;
}

}  // namespace korva::testui
