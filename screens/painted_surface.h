#pragma once

#include "control_tables.h"

#include <QFrame>
#include <QPixmap>
#include <vector>

namespace crepomante {

// A window's or container's surface: a background colour, a picture drawn unscaled from the
// top-left corner, and the lines and rectangles that lie beneath the controls.
class PaintedSurface : public QFrame {
    Q_OBJECT

public:
    explicit PaintedSurface(QWidget* parent = nullptr);

    void setBackground(Colour colour);
    void setPicture(const QString& resourcePath);
    // Picture controls drawn on the surface itself, beneath its lines and rectangles.
    void addPictureBoxes(std::span<const PictureRow> rows);
    void addLines(std::span<const LineRow> rows);
    void addRects(std::span<const RectRow> rows);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct PictureBox {
        QPixmap picture;
        QRect box;
    };
    QPixmap picture_;
    std::vector<PictureBox> pictureBoxes_;
    std::vector<LineRow> lines_;
    std::vector<RectRow> rects_;
};

}  // namespace crepomante
