#pragma once
// The authoring reference lesson: a hidden lesson for the authors of lesson
// scripts. It runs in the lesson window like a lesson script, offers a menu
// of topics, and on each topic's screens documents a family of engine
// routines and then calls them live with the arguments just shown.
//
// The lesson frame (this file, docs.cpp) owns the prologue, the topic menu
// with its input box, the dispatch and leaving. Each topic is one function
// in its own file (topic00.cpp .. topic15.cpp), listed in the table of
// topics.cpp; a topic uses only the frame's helpers below for its screens
// and pauses.
#include <optional>
#include <string>

namespace Docs {

// How a topic hands back to the frame.
enum class TopicEnd {
    BackToMenu,   // the menu again (the mode code is set back to concept)
    LeaveLesson,  // the lesson ends; the runner brings back the menu window
};

// The helpers every topic uses. A request to leave or to restart the
// lesson made during a pause ends the topic at once (the pause throws; the
// topic does nothing about it).
class Frame {
public:
    // Starts a new screen: every overlay hidden, the lesson window cleared,
    // fonts and colours back to their defaults, print position row 2,
    // column 1, the caption "Scientific Notation".
    void NewScreen();
    // The pause between two steps: the screen-number strip with its
    // continue button, then the wait for the student.
    void Continue();
    // The wait alone (Continue without the strip).
    void WaitForStudent();
    // Locate at the frame's own row and column (rp, cp).
    void LocateRpCp();
    // A topic's title bar: Locate row, 1; isPrint text; the title's row
    // inverted from column 1 to column endCol.
    void TitleBar(const std::string& text, double endCol, double row = 3);

    double rp = 0, cp = 0;
};

// One character of the engine's set (codes 127 to 255 are its special
// characters), for texts built from character codes.
inline std::string Chr(int code) { return std::string(1, char(code)); }

// A topic: its screens, from a new screen of its own (topic 14 aside) to
// its last pause.
using Topic = TopicEnd (*)(Frame&);

// The topic of a menu entry 0..15 (topics.cpp).
Topic TopicFor(int entry);

// The whole lesson, one visit: prologue, then the topic menu until the
// student leaves. Called by the lesson runner for "OurDocumentation".
void RunLesson();

// The topic menu's text: the heading, an empty line and the 17 entries.
std::string MenuText();
// The entry an answer of the topic box chooses: a whole number 0 to 16,
// blanks around it allowed; nothing for any other text.
std::optional<int> TopicNumber(const std::string& answer);
// The input box's prompt (tests find the box by it).
inline constexpr const char* kTopicPrompt = "Enter a number from 0 to 16";
// New screens started by the lesson since the program started (the
// screen walk of the tests tells screens apart by it).
int ScreensStarted();

}  // namespace Docs
