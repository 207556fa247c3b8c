// The memo on Qt: what it shows and copies, and the lines it keeps when
// shown anew.
#include "support/guifixture.h"

#include "platform/application.h"
#include "platform/files.h"
#include "platform/qt/fonts.h"
#include "platform/qt/memo.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestMemo : public QObject {
    Q_OBJECT
private slots:
    // These tests build controls without the fixture; the window font and
    // the hint timing still come from the application's set-up.
    void initTestCase() { testing::initGuiTests(); }

    void memoShowsAndCopiesExactly_data();
    void memoShowsAndCopiesExactly();
    void memoShowLinesKeepsWhatIsThere_data();
    void memoShowLinesKeepsWhatIsThere();
};

namespace {

QString repeatTo(const QString &piece, qsizetype size)
{
    QString text;
    text.reserve(size);
    while (text.size() + piece.size() <= size)
        text += piece;
    return text;
}

} // namespace

// Texts of every shape up to the size of the largest data file: shown at
// once (the memo is not blank), and Ctrl+A Ctrl+C copies exactly the text,
// also a part of it chosen across the memo's own block cuts.
void TestMemo::memoShowsAndCopiesExactly_data()
{
    const qsizetype limit = qsizetype(plat::MaxTextFileSize);
    QTest::addColumn<QString>("text");
    QTest::newRow("listing") << u"var\n  Pole:array[0..10] of integer;"_s;
    QTest::newRow("final line end") << u"a\nb\n"_s;
    QTest::newRow("one line, no spaces") << QString(limit, u'x');
    QTest::newRow("one line with spaces") << repeatTo(u"slovo "_s, limit);
    QTest::newRow("Czech letters with accents, no spaces")
        << repeatTo(u"z\u030Cr\u030C\U0001D11E"_s, limit / 2);
    QTest::newRow("short lines") << repeatTo(u"Pole je řada proměnných stejného typu.\n"_s, limit);
    QTest::newRow("empty lines") << QString(limit, u'\n');
    QTest::newRow("line separators of the text's own") << repeatTo(u"a\u2028"_s, limit / 4);
    QString mix;
    while (mix.size() < limit / 4)
        mix += repeatTo(u"krátký řádek\n"_s, 5000) + QString(30000, u'y') + QString(3000, u'\n')
               + repeatTo(u"slovo "_s, 20000) + u'\n';
    QTest::newRow("a mix") << mix;
}

void TestMemo::memoShowsAndCopiesExactly()
{
    QFETCH(QString, text);
    QWidget form;
    form.resize(500, 300);
    plat::qt::MemoWidget memo(&form);
    memo.setGeometry(10, 10, 490, 209);
    memo.setVerticalScrollBar(true);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    memo.replaceText(text);
    QCOMPARE(memo.text(), text);

    // Something is drawn where the text starts, unless it starts with a line end.
    if (!text.startsWith(u'\n')) {
        const QImage shot = memo.viewport()->grab().toImage();
        const QColor base = memo.color();
        bool inked = false;
        for (int y = 0; y < 16 && !inked; ++y) {
            for (int x = 0; x < 60 && !inked; ++x)
                inked = shot.pixelColor(x, y) != base;
        }
        QVERIFY(inked);
    }

    memo.setFocus();
    QTest::keyClick(&memo, Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->clear();
    QTest::keyClick(&memo, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QApplication::clipboard()->text() == text);

    // A part from the middle of the text to near its end.
    const qsizetype from = text.size() / 3;
    const qsizetype to = text.size() - text.size() / 5;
    QTextCursor cursor = memo.textCursor();
    QTextCursor probe(memo.document());
    probe.movePosition(QTextCursor::End);
    const int documentEnd = probe.position();
    // Document positions run ahead of text positions by the cuts before them.
    const int extra = documentEnd - int(text.size());
    cursor.setPosition(int(from) + extra * 1 / 3);
    cursor.setPosition(int(to) + extra * 4 / 5, QTextCursor::KeepAnchor);
    memo.setTextCursor(cursor);
    QApplication::clipboard()->clear();
    QTest::keyClick(&memo, Qt::Key_C, Qt::ControlModifier);
    const QString part = QApplication::clipboard()->text();
    const qsizetype found = text.indexOf(part, std::max<qsizetype>(0, from - extra));
    QVERIFY(found >= from - extra && found <= from + extra);
    QVERIFY(part.size() >= to - from - extra && part.size() <= to - from + extra);

    // The end of the text is reachable, and the caret stands after its last character.
    memo.moveCursor(QTextCursor::End);
    QCOMPARE(memo.textCursor().position(), documentEnd);
}

void TestMemo::memoShowLinesKeepsWhatIsThere_data()
{
    QTest::addColumn<QString>("before"); // lines split at "|"
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("typed");    // the learner typed "before" in
    QTest::addColumn<bool>("scrolled"); // and scrolled to its end
    QTest::newRow("empty memo") << QString() << QStringLiteral("var|a|b") << false << false;
    QTest::newRow("the same lines")
        << QStringLiteral("var|a|b") << QStringLiteral("var|a|b") << false << false;
    QTest::newRow("fewer lines") << QStringLiteral("var|a|b|c") << QStringLiteral("var|a") << false
                                 << false;
    QTest::newRow("more lines") << QStringLiteral("var|a") << QStringLiteral("var|a|b|c") << false
                                << false;
    QTest::newRow("one line differs")
        << QStringLiteral("var|a|b") << QStringLiteral("var|x|b") << false << false;
    QTest::newRow("first line differs")
        << QStringLiteral("help|a|b") << QStringLiteral("var|a|b") << false << false;
    QTest::newRow("an empty line")
        << QStringLiteral("var||b") << QStringLiteral("var|||b") << false << false;
    QTest::newRow("typed text") << QStringLiteral("var|ab") << QStringLiteral("var|a|b") << true
                                << false;
    QTest::newRow("to a single line")
        << QStringLiteral("var|a") << QStringLiteral("var") << false << false;
    const QString many = QStringLiteral("var|a|b|c|d|e|f|g|h|i|j|k|l|m|n|o|p|q|r|s");
    QTest::newRow("scrolled down") << many << QStringLiteral("var|x") << false << true;
    QTest::newRow("scrolled, the same start")
        << many << QStringLiteral("var|a|b|x") << false << true;
    QTest::newRow("a new line holding a carriage return")
        << QStringLiteral("var|a") << QStringLiteral("var|a\rb|c") << false << false;
    QTest::newRow("a new line holding a paragraph separator")
        << QStringLiteral("var|a") << (QStringLiteral("var|a") + QChar::ParagraphSeparator + u'b')
        << false << false;
    QTest::newRow("a new line over a block's length")
        << QStringLiteral("var|a") << (QStringLiteral("var|") + QString(3000, u'w')) << false
        << false;
}

void TestMemo::memoShowLinesKeepsWhatIsThere()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, typed);
    QFETCH(bool, scrolled);
    const QStringList old = before.isNull() ? QStringList() : before.split(QLatin1Char('|'));
    const QStringList wanted = after.split(QLatin1Char('|'));

    QWidget window;
    window.setFont(plat::qt::qWindowFont());
    window.resize(400, 200);
    plat::qt::MemoWidget memo(&window);
    plat::qt::MemoWidget oracle(&window);
    for (plat::qt::MemoWidget *m : {&memo, &oracle})
        m->setGeometry(0, 0, 185, 150);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    memo.setLines(old);
    if (typed) {
        // The learner types a line break and a line at the end.
        memo.setLines({old.first()});
        memo.moveCursor(QTextCursor::End);
        memo.insertPlainText(QLatin1Char('\n') + old.mid(1).join(QLatin1Char('\n')));
        QCOMPARE(memo.lines(), old);
    }
    if (scrolled) {
        memo.moveCursor(QTextCursor::End);
        QVERIFY(memo.verticalScrollBar()->value() > 0);
    }
    memo.showLines(wanted);
    // The way every listing used to be shown: the first line, then the rest.
    oracle.setLines({wanted.first()});
    for (qsizetype n = 1; n < wanted.size(); ++n)
        oracle.addLine(wanted[n]);

    QCOMPARE(memo.lines(), wanted);
    QCOMPARE(memo.textCursor().position(), 0);
    QCOMPARE(memo.verticalScrollBar()->value(), 0);
    memo.clearFocus();
    oracle.hide();
    const QImage shown = memo.grab().toImage();
    oracle.show();
    memo.hide();
    QCOMPARE(shown, oracle.grab().toImage());
    memo.selectAll();
    memo.copy();
    QCOMPARE(QApplication::clipboard()->text(), wanted.join(QLatin1Char('\n')));
}

QTEST_MAIN(TestMemo)
#include "tst_memo.moc"
