// The window with a FIFO named Fyr_ini.txt in its working folder. Each activation reads the settings
// file; opening a FIFO used to wait for a writer, so the window froze at its first activation and at
// every one after a box. A FIFO is a settings file that exists but cannot be read: Calculate stays
// enabled, no notice about a missing file, and the script gives back an empty snap mode.

#include "tests/ui/openwindow.h"

#include "export/script.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Should the window wait in the open of the FIFO, a writer is let in after a few seconds, and again
// each time a reader waits, until the test is done: the test then fails instead of hanging.
class FifoWatchdog
{
public:
    explicit FifoWatchdog(QString fifo)
        : m_fifo(std::move(fifo))
        , m_thread([this] { watch(); })
    { }
    ~FifoWatchdog()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

    bool readerWaited() const { return m_readerWaited; }

private:
    void watch()
    {
        std::unique_lock lock(m_mutex);
        if (m_wake.wait_for(lock, std::chrono::seconds(5), [this] { return m_done; }))
            return;
        while (!m_wake.wait_for(lock, std::chrono::milliseconds(50), [this] { return m_done; })) {
            // Succeeds only while a reader has the FIFO open, which outside the open is never long.
            const int fd = ::open(QFile::encodeName(m_fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                m_readerWaited = true;
                ::close(fd);
            }
        }
    }

    const QString m_fifo;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::atomic<bool> m_readerWaited = false;
    std::thread m_thread;
};

QList<QByteArray> scriptLines(const QString &file)
{
    QFile script(file);
    if (!script.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = script.readAll().split('\n');
    lines.removeLast(); // after the last line end
    for (QByteArray &line : lines)
        line.chop(1); // its CR
    return lines;
}

} // namespace

class SettingsFifoWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void fifoIsAnUnreadableFile();
};

void SettingsFifoWindowTest::fifoIsAnUnreadableFile()
{
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString fifo = folder.filePath(QStringLiteral("Fyr_ini.txt"));
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0666) == 0);
    const QString previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    const auto restoreFolder = qScopeGuard([&] { QDir::setCurrent(previousFolder); });
    const FifoWatchdog watchdog(fifo);

    TForm1 form;
    const QList<ShownBox> atStart = answerBoxes(&form, [&] {
        form.show();
        form.activateWindow();
    });
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY2(!watchdog.readerWaited(), "the window waited for a writer of the settings FIFO");
    QCOMPARE(atStart.size(), 0);
    QVERIFY(form.ButtonRaschetRazv->isEnabled());
    QCOMPARE(form.OsmodeRestore, std::string());

    // Calculate and the script, each followed by an activation that reads the FIFO again.
    QCOMPARE(calculate(form).size(), 0);
    const QList<ShownBox> scriptBoxes
        = answerBoxes(&form, [&] { QTest::mouseClick(form.ButtonFileSCR, Qt::LeftButton); });
    QCOMPARE(scriptBoxes.size(), 0);
    const calc::DimensionTexts texts { form.EditS->text().toStdString(), form.EditDv->text().toStdString(),
        form.EditH->text().toStdString(), form.EditL1->text().toStdString(),
        form.EditL2->text().toStdString() };
    const QList<QByteArray> lines
        = scriptLines(folder.filePath(QString::fromStdString(export_::scriptFileName(texts))));
    QVERIFY(lines.size() >= 2);
    QCOMPARE(lines[lines.size() - 2], QByteArray("_osmode"));
    QCOMPARE(lines.last(), QByteArray());
    QVERIFY2(!watchdog.readerWaited(), "the window waited for a writer of the settings FIFO");
}

#include "settings_fifo_window_test.moc"
QTEST_MAIN(SettingsFifoWindowTest)
