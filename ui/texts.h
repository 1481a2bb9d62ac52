#pragma once

// The fixed texts of the window and its message boxes. Multi-line texts separate their lines by a
// single carriage return, with none after the last line.

#include <QString>

namespace ui {

// The window's caption, the program's title.
QString windowCaption();

// The About text: 14 lines.
QString aboutText();

// The help text, the program's manual: 43 lines of at most 96 characters, items 1. to 6. with their
// sub-items а) to д). The notice about a missing settings file refers to item 4 а).
QString helpText();

// The notice shown once in a run when the settings file is missing.
QString settingsNotice();

} // namespace ui
