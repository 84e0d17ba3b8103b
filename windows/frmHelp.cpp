/*
 * Builds the program overview window. The constructor creates four tab pages and places their
 * labels in twips, lifting each one by the height of the tab bar. Form_Load places the window
 * relative to the primary screen, writes the two overview labels from the program title and
 * subject, and selects the first tab. The other pages hold fixed text. Close unloads the window
 * and pumps events.
 */
#include "windows/frmHelp.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTabBar>

#include "platform/controls.h"
#include "platform/cp1252.h"
#include "platform/eventpump.h"
#include "platform/units.h"
#include "windows/info.h"

using namespace plat;

frmHelp::frmHelp(QWidget* owner) : AuxWindow(owner, false) {
    setCaption(this, "Program Overview");
    setInnerTwips(8010, 5085);
    setBackColor(this, 0xFFC0C0);

    sstabHelp = new QTabWidget(this);
    setTwipsGeometry(sstabHelp, 150, 240, 7695, 4215);
    plat::setFont(sstabHelp, aux::sans(9.75));
    const char* captions[] = {"&Overview", "Using the &Menu", "Using a &Lesson", "Student &Records"};
    std::array<QWidget*, 4> page{};
    // The pages are created without a parent; addTab gives them to the tab widget, which then owns
    // them.
    for (int i = 0; i < 4; ++i) {
        page[size_t(i)] = new QWidget;
        sstabHelp->addTab(page[size_t(i)], QString::fromLatin1(captions[i]));
    }
    // Places on a page count from the top of the tab control, tabs included.
    const double tabs = pixelsToTwips(sstabHelp->tabBar()->sizeHint().height());
    auto onPage = [&](int p, double left, double top, double width, double height, const std::string& text,
                      const FontSpec& font = aux::sans(9.75)) {
        // The default font is used by every label except the tip.
        return aux::label(page[size_t(p)], left, top - tabs, width, height, text, font);
    };

    lblOverview[0] = onPage(0, 480, 700, 6375, 255, "");
    setForeColor(lblOverview[0], colors::Blue);
    lblOverview[1] = onPage(0, 480, 1200, 6735, 1665, "");
    lblOverview[2] = onPage(0, 480, 3100, 6615, 850,
                            "The program also keeps records of each student's work, so that students, parents and "
                            "teachers can follow every student's use of the program.");

    lblMenu[0] = onPage(1, 480, 650, 6735, 975,
                        "The course is organized like a textbook.  Its main sections are the units, which are listed "
                        "on the left side of the menu under the heading \"Units\".");
    lblMenu[1] = onPage(1, 480, 1875, 6735, 1185,
                        "When you choose a unit, its lessons are listed on the right side of the menu.  Choose a "
                        "lesson, then click the \"Start Lesson\" button to begin it.");
    lblMenu[2] = onPage(1, 480, 3200, 6735, 870,
                        "The units, lessons and topics are meant to be worked in order, but you may work them in any "
                        "order you like.");

    lblLesson[0] = onPage(2, 400, 495, 6615, 500,
                          "Each lesson has 4 sections: CONCEPT, EXAMPLES, PRACTICE PROBLEMS and LESSON TEST.");
    lblLesson[1] = onPage(2, 400, 1100, 7020, 500,
                          "The CONCEPT section comes first.  Click the \"Continue\" button to move from one screen "
                          "to the next.");
    lblLesson[2] = onPage(2, 400, 1750, 7095, 975,
                          "The EXAMPLES section works problems out step by step.  The PRACTICE PROBLEMS section gives "
                          "you as many problems as you want to try, with an explanation of each one.");
    lblLesson[3] =
        onPage(2, 400, 2900, 7140, 555, "The LESSON TEST is a 5-problem test on the material of the lesson.");
    Line1 = new QFrame(page[2]);
    // Line1 is a frame rather than a label, so it gets the same tab-bar subtraction by hand.
    setTwipsGeometry(Line1, 240, 3480 - tabs, 7200, 30);
    setBackColor(Line1, colors::Black);
    Label1 = onPage(2, 480, 3600, 6855, 495,
                    "TIP: The navigation bar in the right margin of the lesson screen takes you directly to any of "
                    "the four sections.",
                    aux::sans(8.25));
    setBackColor(Label1, colors::White);
    setForeColor(Label1, colors::Blue);
    // The white background, blue text and plain box set the tip apart from the page text above the
    // line.
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);

    lblRecords[0] = onPage(3, 350, 600, 7000, 1200,
                           "The program has a record-keeping system.  Before it can keep records, the teacher "
                           "creates a list of students through the Records menu.");
    lblRecords[1] = onPage(3, 360, 2000, 6975, 1335,
                           "Through the Records menu you can see a summary of each student's performance (lesson, "
                           "date, minutes, and practice and test results) on the screen or print it.");
    lblRecords[2] = onPage(3, 405, 3405, 6975, 645,
                           "Session records show the performance of the current session.  You can see them through "
                           "the Records menu.");

    // The button is named cmdOK but is captioned Close; both lead to cmdOK_Click.
    cmdOK = aux::button(this, 6720, 4560, 1095, 375, "&Close", aux::sans(9.75));
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void frmHelp::Form_Load() {
    // Centred across, 275 twips below the centre.
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect screen = s->geometry();
        // Screen and window sizes are converted to whole twips. Integer halving then centres the
        // window: a 28800-twip screen and a 9000-twip window give a left edge of 14400 - 4500 =
        // 9900 twips.
        const long sw = std::lround(screen.width() * double(kTwipsPerPixel));
        const long sh = std::lround(screen.height() * double(kTwipsPerPixel));
        const long ww = std::lround(frameGeometry().width() * double(kTwipsPerPixel));
        const long wh = std::lround(frameGeometry().height() * double(kTwipsPerPixel));
        // The result is converted back to pixels and offset by the screen's own origin, so the
        // placement holds on a screen that does not start at 0,0.
        move(screen.left() + twipsToPixels(double(sw / 2 - ww / 2)),
             screen.top() + twipsToPixels(double(sh / 2 - wh / 2 + 275)));
    }
    const std::string& title = info::kProgramTitle;
    const std::string upper = plat::upperCase(title);
    aux::setLabelText(lblOverview[0], "Welcome to " + title + ".");
    // The program title appears in capitals here but as written in the welcome line above.
    aux::setLabelText(lblOverview[1], upper + " is a complete and self-contained " +
                                          "course designed for students and others engaged in self-study.  " +
                                          "The lessons in the course teach the fundamentals of " + info::kSubject +
                                          ".  The program provides a wealth of examples and practice problems for "
                                          "the student.  " +
                                          "Students can also measure their progress with lesson tests.");
    // Every load opens on the Overview tab, whichever tab was left selected before.
    sstabHelp->setCurrentIndex(0);
}

void frmHelp::cmdOK_Click() {
    unload();
    pumpEvents();
}
