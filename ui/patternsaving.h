#pragma once

// Saving one pattern file where the user chooses, the one path of the development picture's context
// menu and of the parameters dialog: the save dialog in the working folder, the question before a
// template over the sheet limit, the template drawn off the window's thread with its progress, the
// whole file written at once by replaceFile, and the message box of a file that cannot be written.

#include "export/patternfiles.h"

#include <QString>

#include <string>

class QWidget;

namespace ui {

// The command that saves a file of the kind: "Сохранить развертку в DXF…", ….
QString saveCommandText(export_::PatternFile kind);

// Saves the file of `pattern` under the name the user chooses, `proposedName` proposed; `parent` gets
// the focus back after each box. A pattern no file can carry is refused before a file is asked for;
// nothing is written when the user cancels. The full path of the file written; empty where none was.
QString savePatternFile(QWidget *parent, export_::PatternFile kind, const pattern::Pattern &pattern,
    const std::string &proposedName, const export_::PatternFileOptions &options);

} // namespace ui
