// The register window's detail panel: the register under the pointer at a
// larger size, with its bit names and the colours its row shows.

#include "registers/frmRegisters.h"

#include "app/App.h"
#include "core/Conversions.h"
#include "platform/controls/CommandButton3D.h"
#include "registers/RowDisplay.h"

#include <QEnterEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

void frmRegisters::showDetail(qint16 Reg)
{
    const RegRecord &rec = app_.core.Regs[size_t(Reg)];
    lblRegBig->setText(RowDisplay::detailCaption(rec.Name, Reg));
    for (int k = 0; k < 8; ++k)
        RegBig[size_t(k)]->setText(rec.BitName[size_t(k)]);
    // The row's buttons, not the table: unwritten edits show here too.
    for (int k = 7; k >= 0; --k)
        RegBig[size_t(k)]->setBackColor(bitButtons(Reg)[size_t(k)]->backColor());
    for (int k = 0; k < 8; ++k)
        RegBig[size_t(k)]->setForeColor(RowDisplay::detailForeColor(RegBig[size_t(k)]->backColor()));
}

void frmRegisters::panReg_MouseMove(qint16 Index)
{
    if (validRow(Index))
        showDetail(Index);
}

// The pointer over a row panel's free area shows the row. Over the row's own
// controls the movement belongs to them; a disabled row shows nothing.
bool frmRegisters::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::Enter)
        return QWidget::eventFilter(watched, event);
    for (qint16 r = 0; r < 13; ++r) {
        QFrame *panel = panReg[size_t(r)];
        if (watched != panel)
            continue;
        const QPointF pos = type == QEvent::MouseMove ? static_cast<QMouseEvent *>(event)->position()
                                                      : static_cast<QEnterEvent *>(event)->position();
        if (panel->isEnabled() && panel->childAt(pos.toPoint()) == nullptr)
            panReg_MouseMove(r);
        break;
    }
    return QWidget::eventFilter(watched, event);
}
