#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QTextItem>
#include <QTransform>
#include <QWidget>
#include <climits>

// A paint device that keeps the texts painted on it, each with its font,
// its colour and its baseline's start in device coordinates; all else
// painted on it is let go. A widget rendered on it shows what its paint
// event draws as text: QWidget::render(&recorder).
class TextRecorder : public QPaintDevice {
public:
    struct Text {
        QString text;
        QFont font;
        QPointF baseline;
        QColor color;
    };

    TextRecorder(QSize size, int dpi) : size_(size), dpi_(dpi) {}
    QPaintEngine *paintEngine() const override { return &engine_; }
    const QList<Text> &texts() const { return engine_.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmWidthMM:
            return qRound(size_.width() * 25.4 / dpi_);
        case PdmHeightMM:
            return qRound(size_.height() * 25.4 / dpi_);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return dpi_;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &state) override
        {
            if (state.state() & DirtyTransform)
                transform_ = state.transform();
            if (state.state() & DirtyPen)
                pen_ = state.pen();
        }
        void drawTextItem(const QPointF &p, const QTextItem &item) override
        {
            texts.append({item.text(), item.font(), transform_.map(p), pen_.color()});
        }
        void drawPath(const QPainterPath &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawImage(const QRectF &, const QImage &, const QRectF &,
                       Qt::ImageConversionFlags) override
        {
        }
        Type type() const override { return User; }

        QList<Text> texts;

    private:
        QTransform transform_;
        QPen pen_;
    };

    QSize size_;
    int dpi_;
    mutable Engine engine_;
};

// The colours a widget's paint event draws its texts in, in order.
inline QList<QColor> paintedTextColors(QWidget *widget)
{
    TextRecorder painted(widget->size(), widget->logicalDpiY());
    widget->render(&painted);
    QList<QColor> colors;
    for (const TextRecorder::Text &t : painted.texts())
        colors << t.color;
    return colors;
}
