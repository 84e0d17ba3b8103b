#include "windows/frmTechSupport.h"

#include "engine/text/helpers.h"
#include "platform/controls.h"
#include "platform/eventpump.h"
#include "windows/info.h"

using namespace plat;

frmTechSupport::frmTechSupport(QWidget* owner) : AuxWindow(owner, false) {
    setCaption(this, "Technical Support");
    setInnerTwips(5490, 3510);
    const auto centred = Qt::AlignHCenter | Qt::AlignTop;
    Label1[0] = aux::label(this, 480, 240, 4455, 735,
                           "For helpful hints and tips on using this program, please visit our technical support "
                           "web site:",
                           aux::sans(9.75));
    Label1[1] = aux::label(this, 840, 1200, 3615, 375, info::kSupportWebAddress, aux::sans(13.5), centred);
    setForeColor(Label1[1], colors::Blue);
    Label1[2] = aux::label(this, 480, 1800, 4335, 495,
                           "Alternatively, you can call our technical support telephone number:", aux::sans(9.75));
    Label1[3] = aux::label(this, 1200, 2400, 2895, 375, info::kSupportTelephone, aux::sans(13.5), centred);
    cmdOK = aux::button(this, 4320, 3000, 975, 375, "&OK", aux::sans(8.25, false));
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void frmTechSupport::Form_Load() { CenterForm(this); }

void frmTechSupport::cmdOK_Click() {
    unload();
    pumpEvents();
}
