#pragma once
// Answers the modal dialogs that a click opens, for a test that drives a
// window whose handler shows dialogs one after another.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <utility>
#include <vector>

namespace qttest {

// Answers the modal dialogs that open one after another, each with the next
// step; a dialog that its step left open, or one beyond the steps, is
// cancelled, and one beyond the steps is counted as unexpected.
class DialogAnswers {
public:
    explicit DialogAnswers(std::vector<std::function<void(QDialog&)>> steps) : steps_(std::move(steps)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || dialog == answering_) return;
            answering_ = dialog;
            if (answered < steps_.size()) {
                steps_[answered++](*dialog);
            } else {
                ++unexpected;
            }
            // A step that failed before closing its dialog must not hang the test.
            if (dialog->isVisible()) dialog->reject();
        });
        poll_.start(10);
    }

    std::size_t answered = 0;
    int unexpected = 0;

private:
    std::vector<std::function<void(QDialog&)>> steps_;
    QPointer<QDialog> answering_;
    QTimer poll_;
};

}  // namespace qttest
