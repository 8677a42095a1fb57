/*
 * Turns the current values of one wall tile into a single painted picture. setTile subscribes to
 * the values the tile lists for its panel, and their signals only request a repaint. paint then
 * reads text, colour and visibility afresh from the tile, so no copy of a value is kept here. It
 * works from top to bottom in unscaled layout units, and the painter's scale brings them to the
 * item's real size.
 */
#include "TilePanel.h"

#include "RoomItemGroup.h"

#include <QPainter>

namespace {
// What is shown for a value that has no text yet.
QString shown(const QString &text) { return text.isEmpty() ? QStringLiteral("—") : text; }

QColor colourOf(const QString &name, const QColor &fallback)
{
    const QColor c(name);
    // Plain black reads as the theme's text colour.
    return !c.isValid() || c == Qt::black ? fallback : c;
}

// Weighted brightness from 0 to 1: pure green gives 0.587 and counts as bright, pure red gives
// 0.299 and does not.
bool bright(const QColor &c) { return 0.299 * c.redF() + 0.587 * c.greenF() + 0.114 * c.blueF() > 0.55; }
} // namespace

TilePanel::TilePanel(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // The style properties share this one notify signal, so a single connection repaints for a
    // change to whichever of them.
    connect(this, &TilePanel::styleChanged, this, [this] { update(); });
}

void TilePanel::setTile(RoomItemGroup *tile)
{
    if (tile == tile_)
        return;
    if (tile_)
        disconnect(tile_, nullptr, this, nullptr);
    tile_ = tile;
    if (tile_) {
        const auto repaint = [this] { update(); };
        for (LabelValue *v : tile_->panelValues()) {
            connect(v, &LabelValue::changed, this, repaint);
            connect(v, &Value::visibleChanged, this, repaint);
            connect(v, &Value::labelChanged, this, repaint);
        }
    }
    // Needed for a null tile too: paint then draws nothing, and the former values leave the
    // screen.
    update();
    emit tileChanged();
}

void TilePanel::paint(QPainter *p)
{
    // The tile pointer turns null by itself when the tile is destroyed; a factor of zero would
    // break the division below.
    if (!tile_ || factor_ <= 0)
        return;
    p->setRenderHint(QPainter::Antialiasing);
    p->setRenderHint(QPainter::TextAntialiasing);
    p->scale(factor_, factor_);
    // Back to layout units: an item 940 wide at factor 2 is laid out as 470.
    const double width = this->width() / factor_;
    QFont font(fontFamily_);
    const auto setFont = [&](int px, bool bold) {
        font.setPixelSize(px);
        font.setBold(bold);
        p->setFont(font);
    };

    // The zone's state and control mode, bright words on dark chips.
    double x = 8;
    setFont(20, true);
    for (LabelValue *v : {tile_->lb_comm, tile_->lb_control}) {
        // An empty state takes no space, so the control chip moves to the left edge.
        if (v->text().isEmpty())
            continue;
        const double w = p->fontMetrics().horizontalAdvance(v->text()) + 28;
        const QRectF chip(x, chipsY_, w, 34);
        p->setPen(Qt::NoPen);
        p->setBrush(chipColor_);
        p->drawRoundedRect(chip, 17, 17);
        p->setPen(colourOf(v->color(), textColor_));
        p->drawText(chip, Qt::AlignCenter, v->text());
        x += w + 8;
    }

    // The readings beside the picture: caption left, value right.
    const bool torvane = tile_->torvane();
    const double rowHeight = torvane ? 32 : 34;
    const int valueSize = valueSize_ - (torvane ? 4 : 0);
    double y = 4;
    const double right = width - 10;
    for (LabelValue *v : {tile_->lb_temperature, tile_->lb_wet, tile_->lb_light, tile_->lb_radiation,
             tile_->lb_photosyn, tile_->lb_co2Density}) {
        // A hidden reading leaves no gap, because y advances only for painted rows.
        if (!v->visible())
            continue;
        setFont(valueSize, true);
        const QString text = shown(v->text());
        const double w = p->fontMetrics().horizontalAdvance(text);
        const QColor tone = colourOf(v->color(), textColor_);
        const bool onChip = bright(tone);
        // On a chip the text moves 8 left, so that the chip's padding still ends at the right
        // margin.
        const QRectF value(right - w - (onChip ? 8 : 0), y, w, rowHeight);
        if (onChip) {
            p->setPen(Qt::NoPen);
            p->setBrush(chipColor_);
            p->drawRoundedRect(value.adjusted(-8, 1, 8, -1), (rowHeight - 2) / 2, (rowHeight - 2) / 2);
        }
        p->setPen(tone);
        p->drawText(value, Qt::AlignVCenter | Qt::AlignLeft, text);
        setFont(18, false);
        p->setPen(mutedColor_);
        // The caption stops 6 short of the value or its chip. With right at 460, a chip text 60
        // wide starts at 392, which leaves 392 - 190 - 6 - 8 = 188.
        const double room = value.left() - readingsX_ - 6 - (onChip ? 8 : 0);
        p->drawText(QRectF(readingsX_, y, room, rowHeight), Qt::AlignVCenter | Qt::AlignLeft,
            p->fontMetrics().elidedText(v->label(), Qt::ElideRight, int(room)));
        y += rowHeight;
    }

    // The eight positions: four columns, the device's name above its value.
    const double gap = 8, cell = (width - 16 - 3 * gap) / 4;
    const QList<LabelValue *> positions = tile_->positions();
    for (int i = 0; i < positions.size(); ++i) {
        LabelValue *v = positions[i];
        // Position 5 falls in row 1, column 1; at width 470 a cell is 107.5 wide, so it starts at
        // x = 123.5.
        const int row = i / 4, column = i % 4;
        const double cx = 8 + column * (cell + gap), cy = positionsY_ + row * 46.0;
        setFont(14, false);
        p->setPen(mutedColor_);
        p->drawText(QRectF(cx, cy, cell, 20), Qt::AlignVCenter | Qt::AlignLeft,
            p->fontMetrics().elidedText(v->label(), Qt::ElideRight, int(cell)));
        setFont(18, true);
        p->setPen(colourOf(v->color(), textColor_));
        p->drawText(QRectF(cx, cy + 20, cell, 26), Qt::AlignVCenter | Qt::AlignLeft,
            p->fontMetrics().elidedText(shown(v->text()), Qt::ElideRight, int(cell)));
    }
}
