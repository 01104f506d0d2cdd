/*
 * Stands in for a real host by logging requests and answering them from queues the test fills. A
 * dialog or print request first adds its line to calls, then takes the front answer of its queue,
 * or a default when that is empty, so the log shows refused and cancelled requests too.
 * ScriptedProgress writes into the same list, which puts progress steps in order with everything
 * else.
 */
#include "platform/scripted_host.h"

#include "platform/form.h"
#include "platform/model_text.h"
#include "platform/timer_control.h"

namespace platform {

void ScriptedProgress::caption(std::string_view text) { host_.note("progress " + quoted(text)); }
void ScriptedProgress::set(double value) { host_.note("progress " + number_text(value)); }
void ScriptedProgress::done() { host_.note("progress done"); }
// Goes through the host, so the count and the on_do_events handler apply here too.
void ScriptedProgress::do_events() { host_.do_events(); }

std::string ScriptedHost::calls_text() const {
    std::string out;
    for (const std::string& line : calls) out += line + "\n";
    return out;
}

void ScriptedHost::advance(int milliseconds) {
    // The watched forms are held as plain pointers and must outlive this call. Each timer gets the
    // whole interval before the next one starts, in watch order, so timers are not interleaved by
    // due time; a form watched twice advances twice.
    for (Form* form : watched_)
        for (Component* c : form->components())
            if (auto* timer = dynamic_cast<TimerControl*>(c)) timer->advance(milliseconds);
}

MsgBoxResult ScriptedHost::show_message_box(const MessageBoxRequest& request) {
    message_boxes.push_back(request);
    calls.push_back("msgbox " + quoted(request.prompt));
    if (message_box_answers.empty()) return request.buttons().front();
    MsgBoxResult answer = message_box_answers.front();
    message_box_answers.pop_front();
    return answer;
}

std::optional<std::string> ScriptedHost::file_dialog(const char* kind, const FileDialogRequest& request) {
    file_dialogs.push_back(request);
    calls.push_back(std::string(kind) + " " + quoted(request.file_name));
    // An empty queue and a queued empty answer both cancel, but only the latter uses up an entry,
    // so a test can cancel one dialog and let the next succeed.
    if (file_answers.empty()) return std::nullopt;
    std::optional<std::string> answer = file_answers.front();
    file_answers.pop_front();
    return answer;
}

std::optional<std::string> ScriptedHost::open_file(const FileDialogRequest& request) {
    return file_dialog("open_file", request);
}

std::optional<std::string> ScriptedHost::save_file(const FileDialogRequest& request) {
    return file_dialog("save_file", request);
}

std::optional<Font> ScriptedHost::choose_font(const Font& current, int /*flags*/) {
    calls.push_back("choose_font " + quoted(current.name) + " " + number_text(current.size));
    if (font_answers.empty()) return std::nullopt;
    std::optional<Font> answer = font_answers.front();
    font_answers.pop_front();
    return answer;
}

std::optional<PrinterSettings> ScriptedHost::printer_setup(const PrinterSettings& current) {
    calls.push_back("printer_setup orientation " + std::to_string(current.orientation) + " copies " +
                    std::to_string(current.copies));
    if (printer_setup_answers.empty()) return std::nullopt;
    std::optional<PrinterSettings> answer = printer_setup_answers.front();
    printer_setup_answers.pop_front();
    return answer;
}

// Shared by print and print_form, so answers must be queued in the order of both kinds of call. No
// value means success; a value is the failure handed back.
PrintStatus ScriptedHost::next_print_answer() {
    if (print_answers.empty()) return std::nullopt;
    PrintStatus answer = print_answers.front();
    print_answers.pop_front();
    return answer;
}

PrintStatus ScriptedHost::print(const PrintDocument& document) {
    calls.push_back("print " + std::to_string(document.pages.size()) + " pages");
    PrintStatus answer = next_print_answer();
    // Only a print that succeeded is kept here, while its line in calls stays either way.
    if (!answer) printed.push_back(document);
    return answer;
}

PrintStatus ScriptedHost::print_form(const Form& form, const Printer& printer) {
    calls.push_back("print_form " + form.name() + " at " + number_text(printer.scale_left));
    PrintStatus answer = next_print_answer();
    // The form is turned into text now, so later changes to it do not alter the record.
    if (!answer) printed_forms.push_back(describe(form));
    return answer;
}

void ScriptedHost::randomize() {
    calls.push_back("randomize");
    // The default clock of 14:05:09 gives 50400 + 300 + 9 = 50709.
    random_.randomize(clock.hour * 3600.0 + clock.minute * 60.0 + clock.second);
}

void ScriptedHost::do_events() {
    ++do_events_count;
    calls.push_back("do_events");
    // The count and the line come first, so whatever the handler notes follows its do_events line.
    if (on_do_events) raise(on_do_events);
}

bool ScriptedHost::start_program(const std::string& program, const std::vector<std::string>& arguments) {
    calls.push_back("start_program " + quoted(program));
    std::vector<std::string> line{program};
    line.insert(line.end(), arguments.begin(), arguments.end());
    started.push_back(std::move(line));
    // The attempt is recorded in started even when the answer is false.
    return programs_start;
}

void ScriptedHost::keep_on_top(Form& form) {
    calls.push_back("keep_on_top " + form.name());
    form.topmost = true;
}

void ScriptedHost::set_mouse_pointer(Form& form, int pointer) {
    calls.push_back("mouse_pointer " + form.name() + " " + std::to_string(pointer));
    form.mouse_pointer = pointer;
}

void ScriptedHost::end() {
    calls.push_back("end");
    // Only sets the flag that ended() reports; later calls are still answered and logged.
    ended_ = true;
}

}  // namespace platform
