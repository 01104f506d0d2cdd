// Every window of the program as the user meets it, offscreen at the fonts
// the program draws with: every caption fits its control (measured with
// QFontMetrics) and lies inside the frame or picture that holds it, and no
// visible control lies over another's caption. The check runs on the main
// window (at start, with the plant list, the unit list and the area frame
// open), the report viewer, the help notes, the About box, the record
// editor and the evaluation window in its layouts, each also enlarged to
// hold every control. It lists every offender.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "legacy/record_editor.h"
#include "program_run.h"
#include "qt/form_window.h"
#include "qt_app.h"
#include "quentar_app.h"

namespace {

program::StartupFolders sample_folders() {
    std::array<std::string, 5> nowhere;
    nowhere.fill("/nonexistent-quentar-folder/");
    return {QUENTAR_PROGRAM_FOLDER, nowhere};
}

QString plain(QString text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

// A control's caption: its text and where the text needs to be drawn whole,
// in the widget's coordinates, and the room the control gives it.
struct Caption {
    QString text;
    QRect needed;
    QRect room;
};

std::optional<Caption> caption_of(QWidget* w) {
    QFontMetrics fm(w->font());
    if (auto* label = qobject_cast<QLabel*>(w)) {
        QString text = label->text();
        if (text.trimmed().isEmpty()) return std::nullopt;
        QRect room = label->contentsRect();
        int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        QRect bounds = fm.boundingRect(QRect(0, 0, label->wordWrap() ? room.width() : 100000, 100000), flags, text);
        // A word longer than the line stands out of a wrapped label.
        QSize size(std::max(bounds.width(), 0), bounds.height());
        if (label->wordWrap())
            for (const QString& word : text.split(' ', Qt::SkipEmptyParts))
                size.setWidth(std::max(size.width(), fm.horizontalAdvance(word)));
        // The blanks that pad a caption at its ends need not show.
        size.setWidth(
            std::min(size.width(), fm.horizontalAdvance(text.trimmed()) + (label->wordWrap() ? room.width() : 0)));
        return Caption{text, QStyle::alignedRect(Qt::LeftToRight, label->alignment(), size, room), room};
    }
    if (auto* box = qobject_cast<QGroupBox*>(w)) {
        if (box->title().isEmpty()) return std::nullopt;
        QSize size(fm.horizontalAdvance(plain(box->title())) + 8, fm.height());
        return Caption{box->title(), QRect(QPoint(4, 0), size), QRect(0, 0, w->width() - 4, w->height())};
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        QString text = plain(button->text()).trimmed();
        if (text.isEmpty()) return std::nullopt;
        QSize size(fm.horizontalAdvance(text), fm.height());
        if (qobject_cast<QPushButton*>(w) != nullptr) {
            QRect room = w->rect().adjusted(2, 1, -2, -1);  // the button's frame
            return Caption{text, QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, room), room};
        }
        int indicator = w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
                        w->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
        QRect room = w->rect().adjusted(indicator, 0, 0, 0);
        return Caption{text, QStyle::alignedRect(Qt::LeftToRight, Qt::AlignLeft | Qt::AlignVCenter, size, room), room};
    }
    return std::nullopt;
}

std::string name_of(const platform::Control& c) { return c.full_name(); }

// The controls of the window that show, with their widgets.
std::vector<std::pair<const platform::Control*, QWidget*>> shown_controls(qtfront::FormWindow& window) {
    std::vector<std::pair<const platform::Control*, QWidget*>> out;
    for (platform::Component* component : window.form().components()) {
        auto* c = dynamic_cast<platform::Control*>(component);
        if (c == nullptr) continue;
        QWidget* w = window.widget_of(*c);
        if (w != nullptr && w->isVisible()) out.emplace_back(c, w);
    }
    return out;
}

// Whether a lies above b where they overlap: the one later among the
// children of the parent they share (raising moves a widget to the end).
bool above(QWidget* a, QWidget* b) {
    for (QWidget* pa = a; pa != nullptr; pa = pa->parentWidget())
        for (QWidget* pb = b; pb != nullptr; pb = pb->parentWidget())
            if (pa->parentWidget() != nullptr && pa->parentWidget() == pb->parentWidget()) {
                const QObjectList& order = pa->parentWidget()->children();
                return order.indexOf(pa) > order.indexOf(pb);
            }
    return false;
}

// What a widget hides of the widgets below it: all of itself, but a label
// without a background hides only its caption.
QRect cover_of(QWidget* w, QWidget* client) {
    QRect r = w->rect();
    if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && !label->autoFillBackground()) {
        std::optional<Caption> caption = caption_of(w);
        if (!caption) return {};
        r = caption->needed;
    }
    return QRect(w->mapTo(client, r.topLeft()), r.size());
}

using Shown = std::vector<std::pair<const platform::Control*, QWidget*>>;
// The controls that the state opened for the user to act in; they lie over
// what is below them by design.
using Opened = std::vector<const platform::Control*>;

// Whether a frame or picture shown over the whole caption hides it: that is
// on purpose, the user acts in what lies on top.
bool under_overlay(QWidget* w, QRect needed, const Shown& controls, QWidget* client) {
    for (const auto& [control, other] : controls) {
        if (other == w || other->isAncestorOf(w) || !above(other, w)) continue;
        bool opaque = qobject_cast<QGroupBox*>(other) != nullptr ||
                      (other->autoFillBackground() && qobject_cast<QLabel*>(other) == nullptr);
        if (opaque && cover_of(other, client).contains(needed)) return true;
    }
    return false;
}

// Every caption of the window that is cut, clipped by what holds it, or
// covered; `where` names the window and its state.
std::vector<std::string> offenders(qtfront::FormWindow& window, const std::string& where, const Opened& opened) {
    QApplication::processEvents();
    std::vector<std::string> found;
    QWidget* client = window.client();
    Shown controls = shown_controls(window);
    for (const auto& [control, w] : controls) {
        std::optional<Caption> caption = caption_of(w);
        if (!caption) continue;
        QRect needed(w->mapTo(client, caption->needed.topLeft()), caption->needed.size());
        if (under_overlay(w, needed, controls, client)) continue;
        std::string what = where + ": " + name_of(*control) + " \"" + caption->text.toStdString() + "\"";
        if (!caption->room.contains(caption->needed))
            found.push_back(
                what + " needs " + std::to_string(caption->needed.width()) + "x" +
                std::to_string(caption->needed.height()) + " px, has " + std::to_string(caption->room.width()) + "x" +
                std::to_string(caption->room.height()) + " (one line: " +
                std::to_string(QFontMetrics(w->font()).horizontalAdvance(caption->text.trimmed())) + " px)");
        // Frames and pictures clip what they hold; the window's client area
        // clips only what it shows in part (what lies wholly beyond the design
        // size shows when the window is enlarged).
        for (QWidget* holder = w->parentWidget(); holder != nullptr && holder != client;
             holder = holder->parentWidget()) {
            QRect inside(holder->mapTo(client, QPoint(0, 0)), holder->size());
            if (!inside.contains(needed)) {
                found.push_back(what + " is cut by the edge of what holds it");
                break;
            }
        }
        if (client->rect().intersects(needed) && !client->rect().contains(needed))
            found.push_back(what + " is cut by the window's edge");
        for (const auto& [other_control, other] : controls) {
            if (other == w || other->isAncestorOf(w) || w->isAncestorOf(other) || !above(other, w)) continue;
            if (std::find(opened.begin(), opened.end(), other_control) != opened.end()) continue;
            if (cover_of(other, client).intersects(needed))
                found.push_back(what + " is covered by " + name_of(*other_control));
        }
    }
    // What the state opened lies on top of everything it overlaps.
    for (const auto& [control, w] : controls) {
        if (std::find(opened.begin(), opened.end(), control) == opened.end()) continue;
        QRect place(w->mapTo(client, QPoint(0, 0)), w->size());
        for (const auto& [other_control, other] : controls)
            if (other != w && !w->isAncestorOf(other) && !other->isAncestorOf(w) && above(other, w) &&
                cover_of(other, client).intersects(place))
                found.push_back(where + ": " + name_of(*control) + ", opened, lies under " + name_of(*other_control));
    }
    return found;
}

// The offenders at the window's design size and enlarged to hold every
// control; the window gets its design size back.
std::vector<std::string> offenders_at_both_sizes(qtfront::FormWindow& window, const std::string& where,
                                                 const Opened& opened) {
    std::vector<std::string> found = offenders(window, where, opened);
    QRect all;
    for (const auto& [control, w] : shown_controls(window))
        if (w->parentWidget() == window.client()) all |= w->geometry();
    QSize design = window.size();
    QSize enlarged = design.expandedTo(
        QSize(all.right() + 8, all.bottom() + 8 + window.size().height() - window.client()->height()));
    if (enlarged != design && window.maximumSize().height() > design.height()) {
        window.resize(enlarged);
        for (const std::string& s : offenders(window, where + " enlarged", opened))
            if (std::find(found.begin(), found.end(), s) == found.end()) found.push_back(s);
        window.resize(design);
    }
    return found;
}

std::string listed(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += "\n  " + line;
    return out;
}

TEST(LayoutCheck, EveryCaptionOfEveryWindowShowsWhole) {
    qttest::app();
    app::QuentarApp quentar(sample_folders());
    program::Program& p = quentar.program();
    qtfront::Frontend& front = quentar.frontend();
    std::vector<std::string> found;
    auto check = [&](const platform::Form& form, const std::string& where, const Opened& opened = {}) {
        qtfront::FormWindow* window = front.window(form);
        ASSERT_NE(window, nullptr) << where;
        ASSERT_TRUE(window->isVisible()) << where;
        for (const std::string& s : offenders_at_both_sizes(*window, where, opened)) found.push_back(s);
        if (const char* shots = std::getenv("QUENTAR_SCREENSHOTS"))
            window->grab().save(QString(shots) + "/" + QString::fromStdString(where).replace(' ', '_').remove(',') +
                                ".png");
    };
    const bool ran = qttest::run_until_shown(
        quentar,
        [&] {
            ui::frmplants_form& w = p.frmplants;
            check(w, "main window");
            front.dispatch([&] { w.Label2.click(); });
            check(w, "main window, plant list open", {&w.List3});
            // A plant with several units opens its unit list.
            for (int i = 0; i < w.List3.list_count() && !w.List14.visible; ++i)
                front.dispatch([&] { w.List3.click_item(i); });
            EXPECT_TRUE(w.List14.visible);
            check(w, "main window, unit list open", {&w.List14});
            front.dispatch([&] { w.List14.click_item(w.List14.list_count() - 1); });
            check(w, "main window, unit picked");
            front.dispatch([&] { w.cmdreportbyregion.click(); });
            check(w, "main window, area frame open", {&w.Frame4});
            front.dispatch([&] {
                w.List13.set_selected(0, true);
                w.Command18.click();
            });
            check(p.frmDisplay, "report viewer");
            front.dispatch([&] { p.frmDisplay.Command1.click(); });
            front.dispatch([&] { w.cmdoldcaseh.click(); });
            check(p.frmwiz, "help notes");
            front.dispatch([&] { p.frmwiz.hide(); });
            front.dispatch([&] { w.cmdabout.click(); });
            check(p.frmabout, "About box");
            front.dispatch([&] { p.frmabout.hide(); });
            front.dispatch([&] { legacy::buildeditform(p.legacy.editor, p.legacy.frmedit, p.host, {}, 0, {}); });
            check(p.legacy.frmedit, "record editor");
            front.dispatch([&] { p.legacy.frmedit.hide(); });
            front.dispatch([&] { w.cmdunitwindow.click(); });
            check(p.Form1, "evaluation window");
            front.dispatch([&] { p.Form1.Frame4.visible = true; });
            check(p.Form1, "evaluation window, advanced inputs", {&p.Form1.Frame4});
            front.dispatch([&] { p.Form1.Frame4.visible = false; });
            front.dispatch([&] { w.cmdnewunit.click(); });
            check(p.Form1, "evaluation window, new unit");
        },
        120000);
    ASSERT_TRUE(ran);
    EXPECT_TRUE(found.empty()) << found.size() << " captions cut or covered:" << listed(found);
}

}  // namespace
