#pragma once
// The printer as the legacy Printer object: a drawing surface whose settings
// (font, orientation, copies) last for the program run, on which a program
// prints page after page. NewPage ends a page; EndDoc hands the finished
// document over, which the caller then sends to the host.

#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/display_list.h"

namespace platform {

struct PrintedPage {
    int orientation = vbPRORPortrait;
    double width = 0;  // twips, in the page's orientation
    double height = 0;
    DisplayList drawing;
};

struct PrintDocument {
    std::vector<PrintedPage> pages;
    int copies = 1;

    // "page 1 portrait 12240x15840" and the page's drawing, for every page.
    [[nodiscard]] std::string to_text() const;
};

class Printer : public Canvas {
public:
    Printer();

    int orientation = vbPRORPortrait;
    int copies = 1;
    // The paper upright, in twips; US Letter unless the host says otherwise.
    double paper_width = 12240;
    double paper_height = 15840;
    // Where the page's left edge lies in the printer's coordinates; printing
    // a form's image centres it with this.
    double scale_left = 0;

    // The page in the orientation in force.
    [[nodiscard]] double width() const;
    [[nodiscard]] double height() const;

    // Ends the current page (an empty one too) and starts the next; the
    // current point returns to 0, 0.
    void new_page();
    // Ends the document: the pages printed since the last end_doc, the last
    // page included when anything was drawn on it. Nothing printed gives no
    // page. The settings stay.
    [[nodiscard]] PrintDocument end_doc();
    // The number of the page being printed, from 1.
    [[nodiscard]] int page() const { return static_cast<int>(pages_.size()) + 1; }

protected:
    // A page takes the orientation in force when its first drawing starts it.
    void before_drawing() override;

private:
    void open_page();
    void close_page();

    std::vector<PrintedPage> pages_;
    bool page_open_ = false;
    PrintedPage current_;
};

}  // namespace platform
