/*
 * Builds a modeless dialog that stacks a picture label, the program's title, a fixed legal text
 * and a Return button in one column. The constructor does nearly all the work: it creates the
 * widgets, names them and hands them to the layout. The one action afterwards is the button's
 * handler, which hides the window without destroying it, so the same object can be shown again.
 */
#include "auxiliary/frmDisclaimer.h"

#include "app/App.h"
#include "platform/ScreenUnits.h"
#include "platform/controls/CommandButton3D.h"

#include <QFont>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The doubled newlines part the text into three paragraphs; within a paragraph the label breaks
// the lines itself.
const QString kNoWarranty = QStringLiteral(
    "This software and the evaluation module it controls are provided \"as is\", for "
    "evaluation in the laboratory only, without warranty of any kind, express or implied, "
    "including the implied warranties of merchantability, fitness for a particular purpose "
    "and non-infringement.\n\n"
    "The whole risk of using them lies with the user. In no event shall the maker be liable "
    "for any damages whatsoever, including damage to equipment connected to the evaluation "
    "module, loss of data or loss of business, arising out of the use of or the inability to "
    "use this software or the evaluation module.\n\n"
    "The evaluation module is not a finished product and must not be built into production "
    "equipment.");

} // namespace

frmDisclaimer::frmDisclaimer(App &app, QWidget *parent)
    : QDialog(parent)
    , app_(app)
{
    setObjectName(QStringLiteral("frmDisclaimer"));
    setWindowTitle(QStringLiteral("Disclaimer"));
    setModal(false);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedSize(twipsToPixels(1200), twipsToPixels(600));

    // Sized to its text: the layout gives it its natural width, centred.
    lblTitle = new QLabel(app_.core.AppTitle, this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont title(QStringLiteral("MS Sans Serif"), 18);
    title.setBold(true);
    lblTitle->setFont(title);

    lblDisclaimer = new QLabel(kNoWarranty, this);
    lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    lblDisclaimer->setWordWrap(true);
    // Word wrap needs a width to break at; with it fixed, the label's height follows from the
    // text.
    lblDisclaimer->setFixedWidth(twipsToPixels(6000));

    cbClose = new CommandButton3D(QStringLiteral("Return"), this);
    cbClose->setObjectName(QStringLiteral("cbClose"));
    cbClose->setFixedSize(twipsToPixels(1400), twipsToPixels(420));
    cbClose->setClickHandler([this] { cbClose_Click(); });

    // Passing the dialog to the constructor installs the layout on it, so no setLayout call is
    // needed.
    auto *column = new QVBoxLayout(this);
    column->addWidget(Picture1, 0, Qt::AlignHCenter);
    column->addWidget(lblTitle, 0, Qt::AlignHCenter);
    column->addWidget(lblDisclaimer);
    column->addWidget(cbClose, 0, Qt::AlignHCenter);
}

void frmDisclaimer::cbClose_Click()
{
    hide();
}
