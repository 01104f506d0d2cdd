#pragma once
// The Qt front end: a window for every form model added, and the one way
// events run. dispatch() runs a model's event (the user's input already
// written into the model, or the start procedure), then brings every window
// up to date from the models; handlers that process pending events nest
// dispatches inside it.
//
// Starting the program:
//
//   QApplication app(argc, argv);
//   qtfront::Frontend frontend;
//   qtfront::QtHost host(frontend);
//   for (platform::Form* form : program.forms()) frontend.add(*form);
//   return frontend.run([&] { program::Main(program); });

#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "platform/form.h"
#include "qt/twips.h"

namespace qtfront {

class FormWindow;

class Frontend {
public:
    // A QApplication must exist; the twips scale follows the primary
    // screen's logical resolution.
    Frontend();
    ~Frontend();
    Frontend(const Frontend&) = delete;
    Frontend& operator=(const Frontend&) = delete;

    // Makes the form's window, hidden until the form is loaded and shown.
    void add(platform::Form& form);
    [[nodiscard]] FormWindow* window(const platform::Form& form) const;
    // The window of the active form, or the first visible one, for dialogs.
    [[nodiscard]] FormWindow* active_window() const;

    // Runs the event, then refreshes the windows. An exception that leaves
    // the event is shown in a message box; the program goes on.
    void dispatch(const std::function<void()>& event);
    // Brings every shown window up to date, shows the windows whose forms
    // are now visible and hides the others; a window that stays hidden is
    // brought up to date when it is shown.
    void refresh_all();
    void refresh(const platform::Form& form);
    // As refresh(), but a window that is hidden and stays hidden waits until
    // its form shows it.
    void refresh_if_shown(const platform::Form& form);

    // Handles the events that wait, the paints of the windows among them.
    void process_events();
    // Runs the start procedure as the first event, then the event loop until
    // the program ends; returns the exit code.
    int run(const std::function<void()>& start_procedure);
    // End: hides every window and leaves the event loop, also when it has not
    // started yet.
    void quit();
    [[nodiscard]] bool ended() const { return ended_; }

    [[nodiscard]] const Twips& twips() const { return twips_; }

private:
    Twips twips_;
    // Loads the image format plugins and reads the system's font set while
    // start-up goes on; the first text drawn waits for the font set.
    std::jthread font_set_;
    std::vector<std::unique_ptr<FormWindow>> windows_;
    bool refreshing_ = false;
    bool stale_ = false;  // an event ran while the windows were refreshed
    bool ended_ = false;
};

}  // namespace qtfront
