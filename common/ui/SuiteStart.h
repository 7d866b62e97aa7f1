#pragma once
// What every program of the suite (the four calculation programs and the
// launcher) sets up before its first window.
//
// Colours: every window is drawn in the suite's own light colours, whatever
// colour scheme the desktop has. The windows' own colours (white input boxes,
// light yellow for the box with the focus, red and green verdicts, black
// sketches, blue frame titles) are chosen against a light background; under a
// dark desktop palette they would stand on a dark background, or the
// desktop's near-white text on a white box. The light palette sets every
// role of every colour group, background and text together, so that a
// desktop that changes its scheme while a program runs changes none of them.
//
// Scroll bars: a grey handle on a light track in every window, so that the
// handle is seen where the view is (the Fusion style's light handle on its
// darker track reads as the track at the other end: the bar seems to run
// backwards).
//
// Keys: Return and Enter press the push or tool button that has the
// keyboard, as Space does, in every window (a button of a window that is no
// dialog, or one whose dialog turns default buttons off, would otherwise
// take neither).
#include <QPalette>
#include <QString>

namespace common {

// The suite's light palette: black text on a white box or a light grey
// window, greyed text still dark enough to read on either.
QPalette SuiteLightPalette();

// Gives the application the suite's light palette and scroll bars and the
// Return key on a focused button. Once is enough; called again it changes nothing.
void UseSuiteLooksAndKeys();

// A program's start: its name and the maker's (the settings are kept under
// them), then UseSuiteLooksAndKeys. Called right after the QApplication is
// made, before any window.
void StartSuiteProgram(const QString& name);

}  // namespace common
