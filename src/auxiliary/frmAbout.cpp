/*
 * Builds the about box from labels and buttons at fixed places given in twips, then fills in the
 * texts. The constructor creates the controls before it loads them, because LoadAbout() writes
 * straight into the labels. LoadAbout() can be called again with another title and other optional
 * parts, and works out the credit's place anew each time. Closing only hides the box, so its
 * controls and texts last as long as the dialog.
 */
#include "auxiliary/frmAbout.h"

#include "app/App.h"
#include "auxiliary/AboutText.h"
#include "auxiliary/frmDisclaimer.h"
#include "mainwindow/Artwork.h"
#include "platform/ScreenUnits.h"
#include "platform/controls/CommandButton3D.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>

namespace {

// Design size of the box, in twips.
constexpr double kWidth = 6000;
// The buttons are placed from this height: they start at 6240 and end at 6660, which leaves 240
// below them.
constexpr double kHeight = 6900;

QRect twips(double left, double top, double width, double height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

// The label belongs to its parent, which deletes it. The geometry is set here, so callers can rely
// on the label's size at once.
QLabel *label(QWidget *parent, const char *name, const QRect &place,
              Qt::Alignment align = Qt::AlignHCenter | Qt::AlignTop)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(place);
    l->setAlignment(align);
    return l;
}

// A sunken three-D panel with its caption centred.
QLabel *panel(QWidget *parent, const char *name, const QRect &place)
{
    QLabel *p = label(parent, name, place, Qt::AlignCenter);
    p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return p;
}

// Where the family is not installed, Qt substitutes another font, so the width of a text can
// differ between machines.
QFont boldFont(const QString &family, int points)
{
    QFont f(family, points);
    f.setBold(true);
    return f;
}

} // namespace

frmAbout::frmAbout(App &app, QWidget *parent)
    : QDialog(parent)
    , app_(app)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About"));
    setModal(false);
    resize(twipsToPixels(kWidth), twipsToPixels(kHeight));
    createControls();
    Form_Load();
}

void frmAbout::createControls()
{
    lblVersion = label(this, "lblVersion", twips(120, 120, 1800, 500),
                       Qt::AlignLeft | Qt::AlignTop);
    // Starts at 3880 and ends at 5880, which leaves the same margin of 120 on the right as the
    // version has on the left.
    lblDate = label(this, "lblDate", twips(kWidth - 2120, 120, 2000, 300),
                    Qt::AlignRight | Qt::AlignTop);
    Picture1 = label(this, "Picture1", twips(kWidth / 2 - 600, 120, 1200, 900), Qt::AlignCenter);
    // The picture is requested for the label's size and the screen's pixel ratio, so this has to
    // follow the label's geometry.
    Picture1->setPixmap(Artwork::logo(Picture1->size(), devicePixelRatioF()));

    lblTitle = label(this, "lblTitle", twips(0, 1140, kWidth, 500));
    lblTitle->setFont(boldFont(QStringLiteral("MS Sans Serif"), 18));
    lblBeta = label(this, "lblBeta", twips(0, 1640, kWidth, 900));
    lblBeta->setText(QStringLiteral("Beta Version"));
    lblBeta->setFont(boldFont(QStringLiteral("Times New Roman"), 36));
    lblBeta->setStyleSheet(QStringLiteral("color: #ff0000;"));
    Label2 = label(this, "Label2", twips(240, 2580, kWidth - 480, 700));
    Label2->setWordWrap(true);
    Label2->setText(AboutText::kInvitation);

    // Only the top edge given here lasts; placeCredit() replaces the left edge, width and height
    // once the text is known.
    lblCoding = label(this, "lblCoding", twips(0, 3360, kWidth, 300));
    lblTechnical = label(this, "lblTechnical", twips(0, 3780, kWidth, 300));
    lblTechnical->setText(QStringLiteral("Technical Assistance  provided by"));
    // Centred by hand: 3000 less half of 3600 starts the panel at 1200 and ends it at 4800.
    sspTechnical = panel(this, "sspTechnical", twips(kWidth / 2 - 1800, 4080, 3600, 600));
    lblAssistance = label(this, "lblAssistance", twips(0, 4800, kWidth, 300));
    lblAssistance->setText(QStringLiteral("Additional Assistance  provided by"));
    sspAssistance = panel(this, "sspAssistance", twips(kWidth / 2 - 1800, 5100, 3600, 600));

    cmdDisclaimer = new CommandButton3D(QStringLiteral("Disclaimer"), this);
    cmdDisclaimer->setObjectName(QStringLiteral("cmdDisclaimer"));
    cmdDisclaimer->setGeometry(twips(240, kHeight - 660, 1400, 420));
    // Capturing this is sound because the button is a child of the dialog and is destroyed with
    // it.
    cmdDisclaimer->setClickHandler([this] { cmdDisclaimer_Click(); });
    cbClose = new CommandButton3D(QStringLiteral("Return"), this);
    cbClose->setObjectName(QStringLiteral("cbClose"));
    cbClose->setGeometry(twips(kWidth - 1640, kHeight - 660, 1400, 420));
    cbClose->setClickHandler([this] { cbClose_Click(); });
}

void frmAbout::Form_Load()
{
    LoadAbout(QStringLiteral("About QMX8134x Control Software..."), false, false);
}

void frmAbout::LoadAbout(const QString &Title, bool ShowAssistance, bool ShowBeta)
{
    lblCoding->setText(QStringLiteral("Coding by ") + AboutText::kProgrammer);
    // Has to follow the text above, because it measures what the label holds.
    placeCredit();

    setWindowTitle(Title);
    lblTitle->setText(app_.core.AppTitle);
    lblVersion->setText(QStringLiteral("Ver. ") + AppVersion + QLatin1Char('\n')
                        + QStringLiteral("Build ") + AppBuild);
    lblDate->setText(AppDate);

    sspTechnical->setText(AboutText::namesToLines(AboutText::kTechnicalAssistance));
    sspAssistance->setText(AboutText::namesToLines(AboutText::kAdditionalAssistance));

    // The flags are applied on every call, so parts shown by an earlier call disappear again when
    // their flag is false.
    lblBeta->setVisible(ShowBeta);
    lblAssistance->setVisible(ShowAssistance);
    sspAssistance->setVisible(ShowAssistance);
}

void frmAbout::placeCredit()
{
    // The credit is as wide as its text, unless that does not fit.
    const int textWidth = QFontMetrics(lblCoding->font()).horizontalAdvance(lblCoding->text())
                          + 2 * lblCoding->margin() + 2;
    // The rule works in twips and the font metrics in pixels, so both widths are converted on the
    // way in and the result on the way out.
    const AboutText::Placement credit = AboutText::placeCredit(pixelsToTwips(width()),
                                                               pixelsToTwips(textWidth));
    // In a box of 6000, narrowing sets in above 5900 and gives 5800, so a narrowed credit is
    // narrower than its text and has to wrap. The height then comes from the wrapped lines instead
    // of a single one.
    const bool narrowed = twipsToPixels(credit.width) < textWidth;
    lblCoding->setWordWrap(narrowed);
    const int height = narrowed ? lblCoding->heightForWidth(twipsToPixels(credit.width))
                                : QFontMetrics(lblCoding->font()).height();
    // Keeps the top edge and never goes below the height of 300 twips that the label was created
    // with.
    lblCoding->setGeometry(twipsToPixels(credit.left), lblCoding->y(), twipsToPixels(credit.width),
                           std::max(height, twipsToPixels(300)));
}

void frmAbout::cbClose_Click()
{
    // Hidden and not deleted, so the pointer that App holds stays valid and the box can be shown
    // again.
    hide();
}

void frmAbout::cmdDisclaimer_Click()
{
    // Without a disclaimer window the button does nothing.
    if (!app_.frmDisclaimer)
        return;
    app_.frmDisclaimer->show();
    // show() alone does not bring forward a window that is already open behind others.
    app_.frmDisclaimer->raise();
    app_.frmDisclaimer->activateWindow();
}
