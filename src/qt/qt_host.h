#pragma once
// The host services on a real desktop: Qt's message boxes and standard
// dialogs, the system printer (or a PDF file), the clock, the event loop,
// outside programs started without a shell, and the windows of the front end.

#include <QPrinter>
#include <memory>
#include <optional>
#include <string>

#include "platform/host.h"
#include "platform/random_numbers.h"

namespace qtfront {

class Frontend;

class QtHost : public platform::Host {
public:
    explicit QtHost(Frontend& frontend);
    ~QtHost() override;

    // Prints every later document into this PDF file, replaced at each print,
    // without the print dialog (headless runs and tests).
    void print_to_pdf(std::string path) { pdf_file_ = std::move(path); }

    std::optional<std::string> open_file(const platform::FileDialogRequest& request) override;
    std::optional<std::string> save_file(const platform::FileDialogRequest& request) override;
    std::optional<platform::Font> choose_font(const platform::Font& current, int flags) override;
    std::optional<platform::PrinterSettings> printer_setup(const platform::PrinterSettings& current) override;
    platform::PrintStatus print(const platform::PrintDocument& document) override;
    platform::PrintStatus print_form(const platform::Form& form, const platform::Printer& printer) override;
    platform::DateTime now() override;
    void randomize() override;
    float rnd() override { return random_.rnd(); }
    void do_events() override;
    bool start_program(const std::string& program, const std::vector<std::string>& arguments) override;
    void keep_on_top(platform::Form& form) override;
    void set_mouse_pointer(platform::Form& form, int pointer) override;
    void end() override;
    bool ended() const override;

protected:
    platform::MsgBoxResult show_message_box(const platform::MessageBoxRequest& request) override;

private:
    std::optional<std::string> file_dialog(const platform::FileDialogRequest& request, bool save);
    // The system printer; the printer chosen in the set-up dialog lasts for
    // the run.
    QPrinter& system_printer();
    // The printer of the documents: the system printer, or a PDF printer
    // when a file is set.
    QPrinter& printer();
    // The printer of a job: on the desktop the print dialog lets the user
    // pick a printer or a PDF file and the copies; none when cancelled.
    QPrinter* job_printer(int orientation, int copies);

    Frontend& frontend_;
    std::unique_ptr<QPrinter> system_printer_;
    std::unique_ptr<QPrinter> pdf_printer_;
    std::optional<std::string> pdf_file_;
    platform::RandomNumbers random_;
};

}  // namespace qtfront
