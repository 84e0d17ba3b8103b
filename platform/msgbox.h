#pragma once
// Message and input boxes with the old platform's button sets and return
// values. Tests find the open box as the active modal widget.
#include <QString>
#include <optional>
#include <string>

namespace plat {

// Buttons (add one icon and one default-button value).
constexpr int vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5;
constexpr int vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64;
constexpr int vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512;
// Results.
constexpr int vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7;

// No title given: the program's title. Esc and the title-bar close answer
// Cancel where the set has one (OK for a lone OK) and do nothing otherwise.
int MsgBox(const std::string& prompt, int buttons = vbOKOnly, std::optional<std::string> title = {});

// The same with a prompt in Unicode, for texts that name characters outside
// the program's code page.
int MsgBoxUnicode(const QString& prompt, int buttons = vbOKOnly, std::optional<std::string> title = {});

// A file name or path as a message names it: however the message wraps,
// it stays whole on one line (a word joiner stands between each two of its
// characters, so no line break falls inside it).
QString Unbroken(const QString& name);

// Typed text, or "" when cancelled.
std::string InputBox(const std::string& prompt, std::optional<std::string> title = {},
                     const std::string& defaultText = "");

// Where an input box stands on the screen, in twips from its upper-left
// corner; without one the toolkit places it.
struct ScreenPosTwips {
    double x = 0, y = 0;
};
// Typed text, or nothing when cancelled (Cancel, Esc or the title-bar
// close), for callers that must tell an empty answer from a cancel.
std::optional<std::string> InputBoxOrCancel(const std::string& prompt, std::optional<std::string> title = {},
                                            const std::string& defaultText = "",
                                            std::optional<ScreenPosTwips> pos = {});

void Beep();

// The program's title for boxes without one (or with an empty one): no box
// shows without a title.
void setApplicationTitle(const std::string& title);
const std::string& applicationTitle();

}  // namespace plat
