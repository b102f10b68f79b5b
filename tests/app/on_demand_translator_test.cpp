// Qt's own texts come out in Italian, and their file is read only once Qt asks for one.

#include "app/on_demand_translator.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

using namespace crepomante;

class OnDemandTranslatorTest : public QObject {
    Q_OBJECT

private slots:
    void qtTextsComeOutInItalianOnceAskedFor()
    {
        OnDemandTranslator texts(QStringLiteral("qtbase_it"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        QApplication::installTranslator(&texts);
        QVERIFY(texts.isEmpty());

        QLineEdit edit;
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList captions;
        for (const QAction* action : menu->actions())
            captions << action->text().section(u'\t', 0, 0);  // less the shortcut
        QVERIFY2(captions.contains(QStringLiteral("&Copia")), qPrintable(captions.join(u'|')));
        QVERIFY(!texts.isEmpty());
        QApplication::removeTranslator(&texts);
    }

    void aMissingFileLeavesQtTextsAsTheyAre()
    {
        OnDemandTranslator texts(QStringLiteral("qtbase_xx"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        QApplication::installTranslator(&texts);
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Undo"));
        QVERIFY(texts.isEmpty());
        QApplication::removeTranslator(&texts);
    }
};

QTEST_MAIN(OnDemandTranslatorTest)
#include "on_demand_translator_test.moc"
