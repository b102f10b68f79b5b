#pragma once

#include <QLabel>

namespace crepomante {

// The program's label: plain text only (a text that looks like markup shows as typed and loads
// nothing), top-left aligned, wrapped at word boundaries, on an opaque background.
class PlainLabel : public QLabel {
    Q_OBJECT

public:
    explicit PlainLabel(QWidget* parent = nullptr);
};

}  // namespace crepomante
