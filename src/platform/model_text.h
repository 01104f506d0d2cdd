#pragma once
// Text forms of the window models for golden tests: numbers, colours and
// quoted texts written the same way on every machine.

#include <string>
#include <string_view>

#include "platform/colour.h"

namespace platform {

class Form;

// A whole number without a point ("1827"), otherwise the shortest text that
// reads back as the same double ("0.01", "-1.570796").
[[nodiscard]] std::string number_text(double value);

// "&HBBGGRR" with six hex digits, or "&H8000000F" for a system colour.
[[nodiscard]] std::string colour_text(Colour colour);

// The text in double quotes; line feed, carriage return and tab written as
// \n, \r and \t, other control characters as \xNN.
[[nodiscard]] std::string quoted(std::string_view text);

// The form as its user sees it: the caption, the menu bar's visible items,
// then every visible control (those whose container is hidden left out),
// nested under its frame or picture box, with its caption or text, place and
// size, its list items with their selection, its value, and every colour and
// font that differs from its kind's default. A form that is not loaded or is
// hidden prints one line saying so.
[[nodiscard]] std::string describe(const Form& form);

}  // namespace platform
