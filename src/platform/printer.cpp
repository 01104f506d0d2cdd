/*
 * Gathers drawing into pages and hands them over as one document. The first drawing on a page
 * opens it through before_drawing; new_page and end_doc close it, which moves the drawing into the
 * page.
 */
#include "platform/printer.h"

#include "platform/model_text.h"

namespace platform {

std::string PrintDocument::to_text() const {
    std::string out;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const PrintedPage& p = pages[i];
        out += "page " + std::to_string(i + 1) + (p.orientation == vbPRORLandscape ? " landscape " : " portrait ") +
               number_text(p.width) + "x" + number_text(p.height) + "\n" + p.drawing.to_text();
    }
    return out;
}

Printer::Printer() {
    fore_colour = vbBlack;
    back_colour = vbWhite;
}

double Printer::width() const { return orientation == vbPRORLandscape ? paper_height : paper_width; }

double Printer::height() const { return orientation == vbPRORLandscape ? paper_width : paper_height; }

void Printer::before_drawing() {
    if (!page_open_) open_page();
}

void Printer::open_page() {
    page_open_ = true;
    // Orientation and size are taken as the page opens, so a later change of orientation counts
    // from the next page on.
    current_ = PrintedPage{orientation, width(), height(), {}};
}

void Printer::close_page() {
    current_.drawing = take_drawing();
    pages_.push_back(std::move(current_));
    current_ = PrintedPage{};
    page_open_ = false;
}

void Printer::new_page() {
    // Without a drawing this still yields a blank page, whereas end_doc adds none.
    if (!page_open_) open_page();
    close_page();
    current_x = 0;
    current_y = 0;
}

PrintDocument Printer::end_doc() {
    if (page_open_) close_page();
    PrintDocument doc{std::move(pages_), copies};
    pages_.clear();
    current_x = 0;
    current_y = 0;
    return doc;
}

}  // namespace platform
