/*
 * Implements the display-setting warning window and its printout. The constructor builds the
 * controls and loads the alert picture. It also fills four hidden picture boxes, one per version 1
 * to 4, with the matching steps picture, and ties each option to optWinVersion_Click. Form_Load
 * must build the texts with InitStuff before it checks an option, because checking one fires the
 * handler that shows texts_. Choosing a version copies the matching hidden picture into
 * picInstructions and shows its text. Print builds the lines with DPIInstructionLines and prints
 * them on one page.
 */
#include "windows/frmDPIAlert.h"

#include "engine/text/helpers.h"
#include "platform/controls.h"
#include "platform/cp1252.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/units.h"
#include "windows/state.h"
#include "windows/artwork.h"

using namespace plat;

namespace {
// Q puts quotation marks round the names of settings, and CRLF2 leaves an empty line between
// paragraphs.
const std::string Q = "\"";
const std::string CRLF2 = "\r\n\r\n";
}  // namespace

frmDPIAlert::frmDPIAlert(QWidget* owner) : AuxWindow(owner, false) {
    setCaption(this, "Screen Display Warning");
    setInnerTwips(11820, 9255);

    // "Label1" shows only until an option is chosen and its text replaces it.
    lblTop = aux::label(this, 2040, 600, 9375, 3015, "Label1", aux::sans(9.75));

    picAlert = new PictureBox(this, 60, 63);
    picAlert->move(twipsToPixels(600), twipsToPixels(720));
    picAlert->canvas().setPicture(art::AlertPicture());
    picAlert->autoSizeToPicture();
    picAlert->canvas().cls();

    lblWinVersion =
        aux::label(this, 240, 4080, 1575, 615, "Windows Version", aux::sans(9.75), Qt::AlignHCenter | Qt::AlignTop);
    setForeColor(lblWinVersion, colors::Blue);

    frmWinVersion = aux::frame(this, 120, 4560, 1815, 2175, "", aux::sans(9.75));
    setForeColor(frmWinVersion, colors::Blue);
    optWinVersion[1] = aux::option(frmWinVersion, 120, 300, 975, 375, "XP", aux::sans(9.75));
    optWinVersion[2] = aux::option(frmWinVersion, 120, 780, 975, 375, "Vista", aux::sans(9.75));
    optWinVersion[3] = aux::option(frmWinVersion, 120, 1260, 1575, 375, "Windows 7", aux::sans(9.75));
    optWinVersion[4] = aux::option(frmWinVersion, 120, 1740, 1575, 375, "Linux", aux::sans(9.75));
    // Index 0 of optWinVersion stays unused, so option numbers match the version numbers used
    // everywhere else. toggled fires both for the button being cleared and for the one being
    // checked; the lambda reacts only to the checked one, so a change of choice runs the handler
    // once.
    for (int i = 1; i <= 4; ++i) {
        setForeColor(optWinVersion[size_t(i)], colors::Black);
        connect(optWinVersion[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) optWinVersion_Click(i);
        });
    }

    // Stays an empty grey box until an option copies a picture into it.
    picInstructions = new PictureBox(this, 620, 254);
    picInstructions->move(twipsToPixels(2160), twipsToPixels(3840));
    picInstructions->canvas().setBackColor(colors::DialogGrey);

    // These boxes are never shown; each only holds the picture that optWinVersion_Click copies
    // into picInstructions.
    auto hidden = [this](int version) {
        auto* p = new PictureBox(this, twipsToPixels(9240), twipsToPixels(3750));
        p->canvas().setPicture(art::DpiStepsPicture(version));
        p->hide();
        return p;
    };
    picWinXP = hidden(1);
    picWinVista = hidden(2);
    picWin7 = hidden(3);
    picLinux = hidden(4);

    cmdPrint = aux::button(this, 3750, 8100, 1935, 735, "Print These Instructions", aux::sans(12));
    cmdClose = aux::button(this, 7500, 8100, 1815, 735, "Close", aux::sans(12));
    setBackColor(cmdPrint, colors::Rose);
    setBackColor(cmdClose, colors::Rose);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

void frmDPIAlert::Form_Load() {
    CenterForm(this);
    InitStuff();
    // Upper-casing lets "Vista", "vista" and "VISTA" all select the same option.
    const std::string v = plat::upperCase(gWindowsVersion);
    // Any other version is this system: the steps for a Linux desktop.
    if (v == "XP")
        optWinVersion[1]->setChecked(true);
    else if (v == "VISTA")
        optWinVersion[2]->setChecked(true);
    else if (v == "7")
        optWinVersion[3]->setChecked(true);
    else
        optWinVersion[4]->setChecked(true);
}

void frmDPIAlert::InitStuff() {
    const std::string p1 =
        "It appears that your screen's DPI setting may cause the overlapping of characters in the lessons of this "
        "program.  This problem can be corrected quite easily by changing your screen's DPI setting.  NOTE - The DPI "
        "setting is different from the screen's resolution.  The DPI setting is a number such as 96, while screen "
        "resolution is something like 1024 x 768.";
    const std::string p2a =
        "Please follow the instructions below to change your screen's DPI setting.  The instructions ";
    const std::string p2b = "one of the choices in the box to the left.";
    const std::string p3 = "Click the button " + Q + "Print These Instructions" + Q + " to obtain a printed copy of " +
                           "the instructions that you can refer to when changing the DPI setting.";
    const std::string sentence[4] = {
        "",
        "are shown for Windows XP.  You can view the steps for Windows Vista or Windows 7 by selecting ",
        "are shown for Windows Vista.  You can view the steps for Windows XP or Windows 7 by selecting ",
        "are shown for Windows 7.  You can view the steps for Windows XP or Windows Vista by selecting ",
    };
    // Versions 1 to 3 share every paragraph except the middle sentence, taken from sentence[i].
    // sentence[0] and texts_[0] stay empty.
    for (int i = 1; i <= 3; ++i) texts_[size_t(i)] = p1 + CRLF2 + p2a + sentence[i] + p2b + CRLF2 + p3;
    // The Linux text names all three Windows versions as the other choices, so it does not use the
    // sentence array.
    texts_[4] = p1 + CRLF2 +
                "Please follow the instructions below to change your screen's display scale.  The instructions are "
                "shown for a Linux desktop.  You can view the steps for Windows XP, Windows Vista or Windows 7 by "
                "selecting " +
                p2b + CRLF2 + p3;
}

// Returns the first checked option. Before Form_Load checks one, none is checked, so the result is
// 0.
int frmDPIAlert::SelectedVersion() const {
    for (int i = 1; i <= 4; ++i)
        if (optWinVersion[size_t(i)]->isChecked()) return i;
    return 0;
}

// An index outside 1 to 4 finds no source, and the window is left unchanged.
void frmDPIAlert::optWinVersion_Click(int index) {
    const PictureBox* src = index == 1   ? picWinXP
                            : index == 2 ? picWinVista
                            : index == 3 ? picWin7
                            : index == 4 ? picLinux
                                         : nullptr;
    if (!src) return;
    // Copies the image out of the hidden box, so the hidden source keeps its own picture for later
    // choices.
    picInstructions->canvas().setPicture(src->canvas().image());
    picInstructions->autoSizeToPicture();
    picInstructions->canvas().cls();
    // Reads texts_, which InitStuff must already have filled.
    aux::setLabelText(lblTop, texts_[size_t(index)]);
}

void frmDPIAlert::cmdPrint_Click() {
    const int version = SelectedVersion();
    if (version == 0) return;  // nothing to print until a version is chosen
    // The message waits for OK before the print job starts.
    MsgBox("Turn printer on, then click OK", vbOKOnly, std::string("Change DPI Setting"));
    PrintDPIInstructions(version);
}

void frmDPIAlert::cmdClose_Click() { unload(); }

// Version 4 returns a fixed list, and versions 1 to 3 are assembled from shared lines plus steps
// of their own. For version 1 that gives 14 entries: heading, empty, two intro lines, empty, two
// lines for step 1, five for steps 2 to 4 with a trailing empty, then the two notes.
std::vector<std::string> DPIInstructionLines(int version) {
    if (version == 4)
        return {"Linux - Steps to Change the Display Scale",
                "",
                "Close this program before you perform these steps.",
                "",
                "1. Open the display settings of your desktop:",
                "   GNOME: Settings, " + Q + "Displays" + Q + ";",
                "   KDE Plasma: System Settings, " + Q + "Display Configuration" + Q + ";",
                "   Xfce: Settings, " + Q + "Appearance" + Q + ", the " + Q + "Fonts" + Q + " tab.",
                "2. Set " + Q + "Scale" + Q + " to 100 % (Xfce: set " + Q + "Custom DPI setting" + Q + " to 96).",
                "3. Click " + Q + "Apply" + Q + ", then log out and log in again.",
                "",
                "NOTE - After you have logged in again,  please try running the",
                "       program again.  It should run successfully."};
    // Any number other than 1 to 4 gets an empty list, which PrintDPIInstructions takes as nothing
    // to print.
    if (version < 1 || version > 3) return {};
    const std::string name = version == 1 ? "Windows XP" : version == 2 ? "Windows Vista" : "Windows 7";
    std::vector<std::string> l;
    l.push_back(name + " - Steps to Change DPI Setting");
    l.push_back("");
    l.push_back("You don't want to be running one of the Quorlin programs when you");
    l.push_back("perform these steps.  You should be looking at the Windows Desktop.");
    l.push_back("");
    // The first step differs only in the name of the desktop menu choice: "Properties" for XP,
    // "Personalize" for Vista and "Screen Resolution" for Windows 7.
    const std::string choice = version == 1 ? "Properties" : version == 2 ? "Personalize" : "Screen Resolution";
    l.push_back("1. Right click on the Desktop, and select " + Q + choice + Q + " from the");
    l.push_back("   choices shown.");
    const std::string note1 = "NOTE - After you have re-started your PC,  please try running the";
    const std::string note2 = "       Quorlin program again.  It should run successfully.";
    if (version == 1) {
        l.push_back("2. In the window that appears, click the " + Q + "Settings" + Q + " tab.  Then");
        l.push_back("   click " + Q + "Advanced" + Q + ".");
        l.push_back("3. Look for " + Q + "DPI Setting" + Q + ".  Change the DPI setting to Normal size (96 DPI).");
        l.push_back("4. Click " + Q + "OK" + Q + ".  You should then re-start your PC.");
        l.push_back("");
    } else if (version == 2) {
        l.push_back("2. In the Personalization window, go to the left pane and");
        l.push_back("   click on " + Q + "Adjust font size (DPI)" + Q + ".");
        l.push_back("3. Click " + Q + "Default size (96 DPI)" + Q + ".");
        l.push_back("4. Click " + Q + "OK" + Q + ".  You should then re-start your PC.");
        l.push_back("");
    } else {
        l.push_back("2. In the window that appears, click the choice that says " + Q + "Make text");
        l.push_back("   and other items larger or smaller" + Q + ".  Then, click the choice " + Q + "Smaller" + Q +
                    ",");
        l.push_back("   and then click " + Q + "Apply" + Q + ".  You should then re-start your PC.");
        l.push_back("");
    }
    l.push_back(note1);
    l.push_back(note2);
    return l;
}

bool PrintDPIInstructions(int version) {
    const std::vector<std::string> lines = DPIInstructionLines(version);
    if (lines.empty()) return false;  // nothing to print: no job
    Printer& p = printer();
    p.setOrientation(kPortrait);
    p.font.name = "Courier New";
    p.font.bold = true;
    // The scale makes one unit an inch on an 8.5 x 11 inch page, so the heading starts 1 inch down
    // and half an inch in.
    p.setScale(0, 0, 8.5, 11);
    p.currentY = 1.0;
    p.currentX = 0.5;
    p.font.size = 14;
    // Only the heading is printed at 14 points; every later line uses 12.
    p.print(lines[0]);
    p.font.size = 12;
    for (size_t i = 1; i < lines.size(); ++i) {
        // The left margin is reset before every line, so each printed line starts half an inch in.
        p.currentX = 0.5;
        p.print(lines[i]);
    }
    // The page is closed before endDoc finishes the job.
    p.newPage();
    if (p.endDoc()) return true;
    // The error is taken before killDoc discards the job. A cancelled print dialog ends quietly,
    // while every other failure shows its text.
    const PrinterError e = p.error();
    p.killDoc();
    if (e != PrinterError::Cancelled)
        MsgBox("The instructions could not be printed.\n" + p.errorText(), vbExclamation,
               std::string("Change DPI Setting"));
    return false;
}
