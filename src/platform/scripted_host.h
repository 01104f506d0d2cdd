#pragma once
// A host for tests and headless tools: it answers from a script, records
// every request, and keeps time and chance fixed. Each call also leaves one
// line in calls, in order, so a test can check where pending events were
// processed relative to message boxes, dialogs and prints.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/progress.h"
#include "platform/random_numbers.h"

namespace platform {

class ScriptedHost;

// A progress display that leaves one line in its host's calls for each step:
// progress "caption", progress 0.022, progress done; its do_events is the
// host's.
class ScriptedProgress final : public Progress {
public:
    explicit ScriptedProgress(ScriptedHost& host) : host_(host) {}

    void caption(std::string_view text) override;
    void set(double value) override;
    void done() override;
    void do_events() override;

private:
    ScriptedHost& host_;
};

class ScriptedHost : public Host {
public:
    // The script. Answers are taken in order. When a queue is empty a message
    // box answers its first button (OK for the OK sets) and a dialog is
    // cancelled; a print succeeds.
    std::deque<MsgBoxResult> message_box_answers;
    std::deque<std::optional<std::string>> file_answers;  // open and save dialogs alike
    std::deque<std::optional<Font>> font_answers;
    std::deque<std::optional<PrinterSettings>> printer_setup_answers;
    std::deque<PrintStatus> print_answers;
    bool programs_start = true;
    // The fixed clock; Randomize takes its seconds since midnight.
    DateTime clock{1999, 7, 4, 14, 5, 9};
    // Runs inside every do_events, for tests that look at the windows then.
    std::function<void()> on_do_events;

    // The progress display of the procedures run on this host.
    ScriptedProgress progress{*this};

    // The record.
    std::vector<MessageBoxRequest> message_boxes;
    std::vector<FileDialogRequest> file_dialogs;
    std::vector<PrintDocument> printed;
    std::vector<std::string> printed_forms;         // describe() of each form printed
    std::vector<std::vector<std::string>> started;  // program, then its arguments
    int do_events_count = 0;
    std::vector<std::string> calls;

    // Adds a line of the caller's own to calls.
    void note(std::string line) { calls.push_back(std::move(line)); }
    // calls, one a line.
    [[nodiscard]] std::string calls_text() const;

    // The timers of the forms watched run when advance() lets time pass.
    void watch(Form& form) { watched_.push_back(&form); }
    void advance(int milliseconds);

    std::optional<std::string> open_file(const FileDialogRequest& request) override;
    std::optional<std::string> save_file(const FileDialogRequest& request) override;
    std::optional<Font> choose_font(const Font& current, int flags) override;
    std::optional<PrinterSettings> printer_setup(const PrinterSettings& current) override;
    PrintStatus print(const PrintDocument& document) override;
    PrintStatus print_form(const Form& form, const Printer& printer) override;
    DateTime now() override { return clock; }
    void randomize() override;
    float rnd() override { return random_.rnd(); }
    void do_events() override;
    bool start_program(const std::string& program, const std::vector<std::string>& arguments) override;
    void keep_on_top(Form& form) override;
    void set_mouse_pointer(Form& form, int pointer) override;
    void end() override;
    bool ended() const override { return ended_; }

protected:
    MsgBoxResult show_message_box(const MessageBoxRequest& request) override;

private:
    std::optional<std::string> file_dialog(const char* kind, const FileDialogRequest& request);
    PrintStatus next_print_answer();

    RandomNumbers random_;
    std::vector<Form*> watched_;
    bool ended_ = false;
};

}  // namespace platform
