#pragma once

#include <QString>
#include <QTranslator>
#include <atomic>
#include <mutex>

namespace crepomante {

// Qt's own texts in one language (the buttons of its dialogs, a line edit's context menu), read
// from their translation file only when Qt first asks for one of them: the main menu shows none,
// so the program starts without reading the file.
//
// Install it with QCoreApplication::installTranslator before any window exists. It reports
// itself empty until it has read its file, so installing it does not make Qt look for texts.
class OnDemandTranslator : public QTranslator {
    Q_OBJECT

public:
    OnDemandTranslator(QString fileName, QString directory);

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override;

private:
    QString fileName_;
    QString directory_;
    // Qt asks from whichever thread needs a text, holding its list of translators for reading;
    // the file is read once, into a translator of its own that is never installed.
    mutable std::once_flag read_;
    mutable std::atomic<bool> hasTexts_ = false;
    mutable QTranslator texts_;
};

}  // namespace crepomante
