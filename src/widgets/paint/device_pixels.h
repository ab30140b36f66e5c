#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QTransform>
#include <optional>
#include <vector>

class QPainter;

namespace quorx::widgets {

// The raster of device pixels under a painter. At a fractional scale Qt's
// logical pixels fall between device pixels: a line one logical pixel wide
// comes out one or two device pixels wide in turn, and cells of one logical
// size differ by a pixel. A widget that must show lines of one width lays
// them out on this raster and paints them in its pixels.
//
// Logical coordinates here are the widget's own, whatever world transform
// the painter has (it uses no window and viewport of its own); device coordinates are the pixels of
// the painter's device (the window's backing store, or the picture of a grab).
class DevicePixels {
public:
    explicit DevicePixels(const QPainter& painter);

    // Device pixels per logical pixel.
    qreal ratio() const { return ratio_; }
    // What one logical pixel is made of where a line must keep one width:
    // the ratio rounded, at least one device pixel.
    int lineWidth() const { return lineWidthAt(ratio_); }
    static int lineWidthAt(qreal ratio);
    // A logical length as whole device pixels, rounded to the nearest.
    int length(qreal logical) const;
    // Boundaries laid end to end on the raster: each of `logical` (from 0
    // up) rounded as length() rounds it. Whole pixels may give the span a
    // pixel or two more or less than the ratio gives its logical length;
    // with `end`, the last boundary goes on that device pixel, and the
    // difference is taken up a pixel at a time by the part between two
    // boundaries that falls furthest short of its logical length at the
    // ratio (or runs furthest over it), none made narrower than a line.
    std::vector<int> laidOut(const std::vector<int>& logical, std::optional<int> end) const;
    // The device pixels a logical rectangle covers: each edge rounded to
    // the nearest pixel boundary, as Qt rounds a widget's clip and fills.
    QRect map(const QRectF& logical) const;

    // Until the painter is restored or switched again, it paints in
    // device pixels.
    void paintInDevicePixels(QPainter& painter) const;
    // Until the painter is restored or switched again, it paints in logical
    // pixels at the ratio, with the logical point `logical` on the device
    // pixel `device`: text keeps its size, and what is drawn from `logical`
    // on starts exactly at that pixel.
    void paintLogicalAt(QPainter& painter, QPointF logical, QPoint device) const;

private:
    QTransform toDevice_;
    qreal ratio_;
};

}  // namespace quorx::widgets
