// A help notes file, opened as the Help notes menu opens it; the notes read
// save, reopen and save again to the same bytes.
#include "harness.h"
#include "platform/scripted_host.h"
#include "ui/help_notes.h"

namespace {

// Opens `file`.hlp in the folder in a window of its own and saves its notes
// to `saved`; gives the bytes saved. `quoted` tells whether a field read
// holds a double quote, which a help file has no way to write: the save then
// refuses with a message of its own and writes nothing.
std::string open_and_save(const std::string& file, const std::string& saved, bool& quoted) {
    platform::ScriptedHost host;
    ui::frmwiz_form wiz;
    ui::openhelp(wiz, host, fuzz::folder(), file);
    quoted = false;
    for (const auto& step : wiz.helpnotes)
        for (const auto& field : step) quoted = quoted || field.find('"') != std::string::npos;
    for (int s = 0; s < ui::help_steps + 1; ++s) ui::Command1_Click(wiz);
    fuzz::check(host.message_boxes.size() <= 1, "more than one message for one file");
    const std::size_t read_messages = host.message_boxes.size();
    host.file_answers.push_back(fuzz::folder() + saved);
    ui::Command4_Click(wiz, host);
    fuzz::check(host.message_boxes.size() == read_messages + (quoted ? 1 : 0),
                quoted ? "a note with a double quote was saved" : "a save of notes read gave a message");
    std::ifstream in(fuzz::folder() + saved, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::write("notes.hlp", fuzz::text(data, size));
    fuzz::guarded([&] {
        bool quoted = false;
        const std::string first = open_and_save("notes", "first.hlp", quoted);
        if (quoted) return;
        const std::string second = open_and_save("first", "second.hlp", quoted);
        fuzz::check(first == second, "a second save of the help notes differs from the first");
    });
    return 0;
}
