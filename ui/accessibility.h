#pragma once

// What a screen reader meets beyond the toolkit's own: the window's pictures as pictures with a name, a
// description and their menu as an action, and the refusals as alerts that are read out as they appear.

class QLabel;
class QWidget;

namespace ui {

// The label is read as an alert: its accessible name, then its text.
void markAsAlert(QLabel *label);

// Tells a screen reader that the alert's text is new, so that it reads it out.
void announce(QLabel *label);

// The picture boxes of the window (pictures::PictureBox) are read as pictures, and one with a menu
// offers "showMenu", which opens it as a right click in its middle would. Called once, before the
// window is made.
void describePictures();

} // namespace ui
