#pragma once

namespace qtfront {

// Reading the system's font configuration (its rule files and the font
// caches) is the longest single step before a window can draw its first
// text, and it needs no application object. The program starts it on a
// thread of its own first of all, so that it runs while the libraries and
// the toolkit start; the front end's font thread waits for it.
void start_reading_font_configuration();

// Returns once the reading started above is done; at once when none was
// started.
void wait_for_font_configuration();

}  // namespace qtfront
