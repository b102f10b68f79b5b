#pragma once

#include <QLabel>

class QPainter;

namespace crepomante {

// The program's label: plain text only (a text that looks like markup shows as typed and loads
// nothing), top-left aligned whatever the direction of its text, wrapped at word boundaries, on
// an opaque background.
//
// A label keeps its whole text, however long: text() and what assistive technology reads are
// exactly what was set. A text longer than kLongText characters — a pasted megabyte — is drawn
// only as far as the box shows it and asks for no more room than the box it has, so it costs a
// paint or a size hint about what a name does. Shorter texts are drawn by QLabel itself, except
// one holding U+009C, which QLabel would cut short, and one holding a direction control, which
// is drawn with its directions closed (text/closed_directions.h), so that "Ab\u202Ecd" never
// shows its end reversed.
class PlainLabel : public QLabel {
    Q_OBJECT

public:
    static constexpr qsizetype kLongText = 4096;

    explicit PlainLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool holdsLongText() const;
    QRect textBox() const;
    void drawOpening(QPainter& painter, const QRect& box) const;
};

}  // namespace crepomante
